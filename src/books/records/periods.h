#pragma once

// Accounting periods.

#include "books/records/record.h"

namespace books {

enum class PeriodStatus { Open = 0, Closed = 1, ClosedPermanently = 2 };

/// Ids are consecutive: the period after p is p + 1.
struct KXPeriod {
    int PeriodID = 0;
    QString Description;
    QDate StartDate;
    QDate EndDate;
    /// The ledger's. The other statuses are those of the suite's other applications.
    PeriodStatus GLStatus = PeriodStatus::Open;
    PeriodStatus CAStatus = PeriodStatus::Open;
    PeriodStatus OtherStatus1 = PeriodStatus::Open;
    PeriodStatus OtherStatus2 = PeriodStatus::Open;
    PeriodStatus OtherStatus3 = PeriodStatus::Open;
    /// Its balances may be transferred to the next period.
    bool GLTransfer_ = false;
    int PeriodYear = 0;
    int PeriodMonth = 0;
    /// It may get a closing rate although the period before has none.
    bool ClosingRateStart_ = false;
    int ClosingRateID = 0;
    /// The year-end closing may run in it.
    bool YearEnd_ = false;
    PeriodStatus FAStatus = PeriodStatus::Open;
    /// The year-end closing has run, so every transfer out of it rolls the year.
    bool YearClosed_ = false;

    static const db::Table& table();
    bool operator==(const KXPeriod&) const = default;
};

std::vector<const db::Table*> periodTables();

} // namespace books
