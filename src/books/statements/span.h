#pragma once

#include "books/records/periods.h"
#include "books/records/statements.h"

#include <optional>

namespace books {

/// The time that a period column covers.
struct ColumnSpan {
    int firstPeriod = 0;
    int lastPeriod = 0;
    /// The last period before the span that ends a year; 0 when there is none.
    int yearEndBefore = 0;
    /// Both are set for a span of days, which may begin and end inside its periods.
    QDate firstDay;
    QDate lastDay;

    bool isOfDays() const { return firstDay.isValid(); }
};

/// `calendar` has every period, in order. Nothing for a span that is reversed or holds none of them.
std::optional<ColumnSpan> spanOf(const GLRptCols& column, const KXPeriod& current,
                                 const std::vector<KXPeriod>& calendar);

} // namespace books
