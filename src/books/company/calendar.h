#pragma once

// Keeping the list of accounting periods. Each function refuses by throwing core::Error.

#include "books/records/periods.h"
#include "db/database.h"

namespace books {

/// Appends monthly periods: open for the ledger, allowing transfer, and December marked for year end. The
/// first begins on `start`. The other applications are closed permanently, except cash in a company that has
/// cash types.
std::vector<KXPeriod> addPeriods(db::Database& db, QDate start, int months);
/// Appends the twelve periods that follow the last one; without any, those of this year. Their standard rate
/// periods follow them, with the last month's rates.
std::vector<KXPeriod> addYearOfPeriods(db::Database& db);

/// Periods stay in order and apart, and keep their journals inside. The ledger's status is not changed here.
void changePeriod(db::Database& db, const KXPeriod& before, const KXPeriod& after);
/// Only the last period can go, so that ids stay consecutive.
void removePeriod(db::Database& db, const KXPeriod& period);

/// Closed, for now or for good. A period that does not exist is not.
bool isPeriodClosed(db::Database& db, int period);
/// "Open", "Closed" or "Closed Permanently".
QString statusName(PeriodStatus status);

} // namespace books
