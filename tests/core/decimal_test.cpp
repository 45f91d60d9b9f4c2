#include "core/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace core {
namespace {

const Decimal largest = Decimal::of("922337203685477.5807");
const Decimal smallest = Decimal::of("0.0001");

TEST(Decimal, ArithmeticIsExactAndRoundsHalfAwayFromZeroOnce)
{
    const std::pair<Decimal, QString> cases[] = {
        {Decimal::of("0.1") + Decimal::of("0.2"), "0.3"},
        {Decimal::of("900000000000000") + smallest, "900000000000000.0001"},
        {smallest - smallest, "0"},
        {smallest / 2, "0.0001"},
        {smallest / -2, "-0.0001"},
        {smallest / 3, "0"},
        {Decimal(-200) / 3, "-66.6667"},
        {Decimal::of("-1.5") * Decimal::of("-0.0003"), "0.0005"},
        {largest.scaled(largest, largest), "922337203685477.5807"},
        {Decimal(100).percent(Decimal::of("33.3333")), "33.3333"},
        {Decimal::of("-2.345").rounded(2), "-2.35"},
        {Decimal::of("2.4999").rounded(0), "2"},
        {Decimal::of("0.00005"), "0.0001"},
        {Decimal::of("900000000000000.001").timesRate(0.1), "90000000000000.0001"},
        {Decimal::of("0.01").timesRate(1.005), "0.0101"},
        {Decimal(1'000'000'000).timesRate(6.5e-11), "0.065"},
        {Decimal(100).dividedByRate(15'500), "0.0065"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result.toString(), expected);
}

TEST(Decimal, OverflowAndDivisionByZeroAreErrors)
{
    EXPECT_THROW(largest + smallest, ArithmeticError);
    EXPECT_THROW(-largest - smallest, ArithmeticError);
    EXPECT_THROW(largest * 2, ArithmeticError);
    EXPECT_THROW(largest.rounded(0), ArithmeticError);
    EXPECT_THROW(smallest / 0, ArithmeticError);
    EXPECT_THROW(smallest.dividedByRate(0), ArithmeticError);
    EXPECT_THROW(smallest.timesRate(1e300), ArithmeticError);
    EXPECT_THROW(smallest.timesRate(NAN), ArithmeticError);
}

TEST(Decimal, ReadsOnlyPlainNotationWithinRange)
{
    for (const char* text : {"", "-", ".", "1.2.3", "1,000", "1e3", "--1", "922337203685477.5808"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
    EXPECT_EQ(Decimal::parse(" +010.50 "), Decimal::fromUnits(105'000));
}

TEST(Decimal, FixedDecimalsAreRoundedOrPadded)
{
    EXPECT_EQ(Decimal::of("-99.995").toString(2), "-100.00");
    EXPECT_EQ(Decimal::of("-0.004").toString(2), "0.00");
    EXPECT_EQ(Decimal::of("0.5").toString(0), "1");
    EXPECT_EQ(Decimal::of("0.5").toString(6), "0.500000");
}

} // namespace
} // namespace core
