#include "core/clock.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace core {
namespace {

const QDateTime moment({2017, 8, 8}, {1, 2, 3, 40});

TEST(Value, EveryTypeSurvivesItsPlainText)
{
    for (const Value& value :
         std::vector<Value>{true, -7, 5'000'000'000'000'000, 1.0 / 3, 1e-9, Decimal::of("-0.0001"), moment,
                            moment.date(), moment.time()}) {
        EXPECT_EQ(Value(value.toString()).to(value.type()), value);
        EXPECT_TRUE(Value("nonsense").to(value.type()).isNone());
        EXPECT_TRUE(Value().to(value.type()).isNone());
    }
    EXPECT_EQ(Value(Decimal::of("-2.5")).as<int>(), -3);
}

TEST(Value, NumbersCompareAcrossTypesAndTextsByCodePoint)
{
    const Decimal large = Decimal::of("900000000000000.0001");
    const std::vector<std::vector<Value>> ascending = {
        {Value(), -1, false, 0.00001, Decimal::of("0.5"), true, 900'000'000'000'000, large},
        {Value(), "", "B", "Ba", "a", "é", "\uFF21", "😀"},
        {QDate(), moment.date(), moment, moment.date().addDays(1)}};
    for (const auto& values : ascending) {
        for (std::size_t i = 1; i < values.size(); ++i) {
            EXPECT_LT(compare(values[i - 1], values[i]), 0) << values[i].toString().toStdString();
            EXPECT_GT(compare(values[i], values[i - 1]), 0) << values[i].toString().toStdString();
        }
    }
    EXPECT_EQ(Value(0.1), Value(Decimal::of("0.1")));
}

TEST(Clock, RunsOnFromWhereItWasSet)
{
    setClock(moment);
    EXPECT_EQ(today(), moment.date());
    EXPECT_GE(now(), moment);
    setClock(std::nullopt);
    EXPECT_LT(qAbs(now().secsTo(QDateTime::currentDateTime())), 60);
}

} // namespace
} // namespace core
