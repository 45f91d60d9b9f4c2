/*
 * Turns a report column into the range of periods it covers, seen from the current period. spanOf
 * fixes the days of an "IP" column first, then walks the calendar once and asks covers about each
 * period. The calendar must be in order, since the first and last matches become the bounds.
 */
#include "books/statements/span.h"

namespace books {
namespace {

bool covers(const GLRptCols& column, const ColumnSpan& days, const KXPeriod& current, const KXPeriod& period)
{
    // In a "YR" column a YEARID from 1000 up is a calendar year, and a smaller one an offset. From
    // month 5 of 2024, -1 covers 2023 up to month 5, while 2023 covers that whole year.
    constexpr int firstYear = 1000;
    // A positive number is a PeriodID; 0 or less counts back from the current period, so from 120,
    // -2 gives 118.
    const auto idOrOffset = [&](int number) {
        return number > 0 ? number : qint64(current.PeriodID) + number;
    };

    if (column.ColType == "PR")
        return period.PeriodID - current.PeriodID == column.PeriodNo1;
    if (column.ColType == "PA")
        return period.PeriodID == column.PeriodNo1;
    if (column.ColType == "MP")
        return idOrOffset(column.PeriodNo1) <= period.PeriodID &&
               period.PeriodID <= idOrOffset(column.PeriodNo2);
    if (column.ColType == "YR" && column.YEARID >= firstYear)
        return period.PeriodYear == column.YEARID;
    if (column.ColType == "YR")
        return period.PeriodYear - current.PeriodYear == column.YEARID &&
               period.PeriodMonth <= current.PeriodMonth;
    return days.isOfDays() &&
           std::max(days.firstDay, period.StartDate) <= std::min(days.lastDay, period.EndDate);
}

} // namespace

std::optional<ColumnSpan> spanOf(const GLRptCols& column, const KXPeriod& current,
                                 const std::vector<KXPeriod>& calendar)
{
    ColumnSpan span;
    if (column.ColType == "IP") {
        span.firstDay = column.DATE1.isValid() ? column.DATE1 : current.StartDate;
        span.lastDay = column.DATE2.isValid() ? column.DATE2 : current.EndDate;
    }

    bool hasBegun = false;
    for (const KXPeriod& period : calendar) {
        if (covers(column, span, current, period)) {
            if (!std::exchange(hasBegun, true))
                span.firstPeriod = period.PeriodID;
            span.lastPeriod = period.PeriodID;
        } else if (!hasBegun && (period.YearEnd_ || period.YearClosed_)) {
            // Overwritten until the span begins, so the latest year end before it remains.
            span.yearEndBefore = period.PeriodID;
        }
    }
    return hasBegun ? std::optional(span) : std::nullopt;
}

} // namespace books
