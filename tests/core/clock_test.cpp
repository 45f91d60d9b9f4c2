#include "core/clock.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(Clock, TodayWithinGivesTheNearestDayOfTheSpan)
{
    setClock(QDateTime({2027, 2, 14}, {10, 0}));
    struct Case {
        QDate first, last, expected;
    };
    for (const auto& [first, last, expected] : std::vector<Case>{
             {{2027, 2, 1}, {2027, 2, 28}, {2027, 2, 14}},  // today lies in it
             {{2027, 1, 1}, {2027, 1, 31}, {2027, 1, 31}},  // last month: its last day
             {{2027, 3, 1}, {2027, 3, 31}, {2027, 3, 1}},   // next month: its first day
             {{2027, 2, 14}, {2027, 2, 14}, {2027, 2, 14}}, // a span of today alone
             {{}, {}, {2027, 2, 14}},                       // no span
         })
        EXPECT_EQ(todayWithin(first, last), expected)
            << first.toString().toStdString() << " " << last.toString().toStdString();
    setClock(std::nullopt);
}

} // namespace
} // namespace core
