#include "core/clock.h"
#include "core/error.h"
#include "core/picture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace core {
namespace {

const QDate day(2017, 8, 9);
const Decimal loss = Decimal::of("-1234567.895");

TEST(Picture, ShowsValues)
{
    const std::tuple<Picture, Value, QString> cases[] = {
        {"@n-25.2", loss, "-1,234,567.90"},
        {"@n(25.4)", loss, "(1,234,567.8950)"},
        {"@n3", loss, "-1,234,568"},
        {"@n-25.2", Decimal::of("-0.004"), "0.00"},
        {"@n-25.2", Decimal::of("999.995"), "1,000.00"},
        {"@n10.2", 1.005, "1.01"},
        {"@n15.6", 0.0000645, "0.000065"},
        {"@n_4", 2017, "2017"},
        {"@N05", 42, "00042"},
        {"@N0", 42, "42"},
        {"@d6-", day, "09-08-2017"},
        {"D10-", day, "2017-08-09"},
        {"@d10", day, "2017/08/09"},
        {"@d6-", QDate(), ""},
        {"@t7", QTime(13, 5, 9), "13:05"},
        {"@T4", QTime(13, 5, 9), "13:05:09"},
    };
    for (const auto& [picture, value, shown] : cases)
        EXPECT_EQ(picture.format(value), shown);
}

TEST(Picture, ReadsWhatIsTyped)
{
    setClock(day.startOfDay());
    const std::tuple<Picture, QString, Value> cases[] = {
        {"@n-25.2", " -1,234,567.895 ", loss},
        {"@n(25.2)", "(1234567.89500)", loss},
        {"@n25.2", ".5", Decimal::of("0.5")},
        {"@n25.2", "", Decimal()},
        {"@n25.4", "0.0000645", 0.0000645},
        {"@n3", "100", 100},
        {"@d6-", "9/8/17", day},
        {"@d6-", "09082017", day},
        {"@d10-", "170809", day},
        {"@d6-", "1.1.38", QDate(1938, 1, 1)},
        {"@d6-", "1 1 37", QDate(2037, 1, 1)},
        {"@t7", "930", QTime(9, 30)},
        {"@t4", "0:00", QTime(0, 0)},
        {"@s3", "a😀c  ", "a😀c"},
        {"@K??.???.????K", "011002000", "01.100.2000"},
        {"K??.???.????K", "01.100", "01.100"},
        {"@K??.???K", "1.100", "1.100"},
        {"@K?..?K", "12", "1..2"},
    };
    for (const auto& [picture, typed, value] : cases)
        EXPECT_EQ(picture.parse(typed, value.type()), value) << typed.toStdString();
    setClock(std::nullopt);
}

TEST(Picture, RefusesWhatItWouldHaveToGuessOrCut)
{
    const std::tuple<Picture, QString, Type> cases[] = {
        {"@n25.2", "-1", Type::Amount},         {"@n-25.2", "1,5", Type::Amount},
        {"@n-25.2", "1.00001", Type::Amount},   {"@n-25.2", "922337203685478", Type::Amount},
        {"@n-25.2", "-", Type::Amount},         {"@n25.4", "1e3", Type::Rate},
        {"@n3", "1000", Type::Integer},         {"@n3", "1.5", Type::Integer},
        {"@n-14", "2147483648", Type::Integer}, {"@d6-", "29-02-2017", Type::Date},
        {"@d6-", "1-1-201", Type::Date},        {"@d6-", "1-1", Type::Date},
        {"@t7", "24:00", Type::Time},           {"@s3", "abcd", Type::Text},
        {"@K??.?K", "1234", Type::Text},
    };
    for (const auto& [picture, typed, type] : cases)
        EXPECT_EQ(picture.parse(typed, type), std::nullopt) << typed.toStdString();
    for (const char* notation : {"", "@x1", "@n(25.2", "@K??", "@d99"})
        EXPECT_THROW(Picture{notation}, Error) << notation;
}

TEST(Picture, SaysWhyATypedDateIsRefused)
{
    const Picture picture("@d6-");
    const std::pair<QString, QString> cases[] = {
        {"31-02-2027", "The date 31-02-2027 does not exist."},
        {"29-02-2017", "The date 29-02-2017 does not exist."},
        {" 1-13-2027 ", "The date 1-13-2027 does not exist."},
        {"31022027", "The date 31022027 does not exist."},
        {"1-1", "Type a date as dd-mm-yyyy."},
        {"1-1-201", "Type a date as dd-mm-yyyy."},
        {"today", "Type a date as dd-mm-yyyy."},
        {"", "Type a date as dd-mm-yyyy."},
    };
    for (const auto& [typed, told] : cases)
        EXPECT_EQ(picture.expectation(typed), told) << typed.toStdString();
    EXPECT_EQ(Picture("@n6").expectation("x"), Picture("@n6").expectation());
}

TEST(Picture, TypingBackWhatAnEntryHoldsLosesNothing)
{
    for (const Value& value : std::vector<Value>{loss, 1.0 / 3, -2'000'000'000, true, day, QTime(1, 2, 3),
                                                 QDateTime(day, {1, 2, 3}), " text"}) {
        const Picture picture = Picture::of(value.type());
        EXPECT_EQ(picture.parse(picture.formatForTyping(value), value.type()), value);
    }
    const Picture local("@d17");
    EXPECT_EQ(local.parse(local.formatForTyping(day), Type::Date), Value(day));
}

} // namespace
} // namespace core
