#pragma once

#include "books/records/periods.h"
#include "db/database.h"

// Closing and reopening a period. The checks only read; the routines are one transaction each and throw
// core::Error with a sentence when they refuse. What the close asks about forex is in forex/forex.h.

namespace books {

/// Whether a journal that is neither void nor a budget is still unposted. Here and below, a header that an
/// interrupted entry left with neither number nor lines does not count.
bool hasUnpostedJournals(db::Database& db, int period);
/// The same for the ledger's own system journals other than forex, void or not.
bool hasUnpostedSystemJournals(db::Database& db, int period);

/// The entities whose endings do not add up to 0 in both working currencies, as "01, 03"; empty when all do.
QString GL_CheckEndBalAllEntity(db::Database& db, int period);
/// 1 when the movements in GLBalance and GLCurrencyBalance equal the posted lines, and 0 when either does
/// NOT.
int GLCheckSumBal(db::Database& db, int period);
/// 0 when the movements in GLTransCCBalance equal the posted splits, and 1 when they do not.
int GL_CheckCCBal(db::Database& db, int period);

/// Transfers the balances, removes the headers left by interrupted entries, and raises the status; from
/// closed to permanently closed only the status changes. Refuses when the status would not rise, a journal is
/// unposted, the period before ends a year whose closing has not run, or GLCreate_TransferBalance() refuses.
/// The statuses of the period before and of the other applications are the caller's to check.
void GLCreate_ClosePeriod(db::Database& db, int period, PeriodStatus status);
/// The same, but refuses unless the period before is closed at least as firmly. Its lock is held meanwhile,
/// so nobody reopens it between the test and the close.
void closeInTurn(db::Database& db, int period, PeriodStatus status);

/// Changes only the status. The period must be closed, not permanently, and the next one open or missing.
void GLCreate_ReopenPeriod(db::Database& db, int period);

} // namespace books
