#pragma once

#include "db/database.h"

// Carrying balances from one period into the next. Each routine is one transaction that locks both periods
// exclusively, gives the same books when run twice, and throws core::Error with a sentence when it refuses.

namespace books {

/// Sets the next period's beginnings, of accounts and cost centers, to this period's endings; out of a
/// period whose year end has run, the year is rolled again. Refuses when the period does not allow
/// transfers, when there is no next period, and when that is closed and a figure would change.
void GLCreate_TransferBalance(db::Database& db, int period);

/// The same, but does nothing unless the period allows transfers and the next one is open. A caller that
/// posts first must have locked both periods exclusively before it did.
void transferIfAllowed(db::Database& db, int period);

/// Marks the year as closed and transfers: revenue, expenses and the entity's RE_ACCOUNT begin the next
/// period at 0, and their net is added to the beginning of its LYRE_ACCOUNT. No journal is written. The
/// period must end a year, the next one be open, and every entity with figures have such an account of type
/// L.
void GL_YearEndClosing(db::Database& db, int period);

/// Unposts all the journals of an open period, zeroes its movements, and rebuilds its beginnings from the
/// period before, if there is one.
void GL_ResetBalance(db::Database& db, int period);

} // namespace books
