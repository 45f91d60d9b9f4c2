#pragma once

#include "db/database.h"

// Unrealized forex gain and loss: what the auto-adjusted assets and liabilities of all entities hold is
// valued at a period's closing rate, and the difference to their book value is posted.

namespace books {

/// The currencies that the computation needs and that have no positive rate in the rate period, as
/// "EUR, USD"; empty when all have one. It needs the second working currency, and every currency of which an
/// auto-adjusted account holds an amount at the end of the period.
QString fUFX_CurrencyList(db::Database& db, int period, int closingRateId);

/// Whether an entity has no journal type or no batch for its forex journal.
bool anEntityLacksForexSettings(db::Database& db);

/// Whether a close must compute the period's forex first: an entity has never been computed, its books have
/// changed since, one of the ledger's system journals was posted after its forex journal, or an open period's
/// holdings are no longer booked at its closing rates.
bool forexIsOutOfDate(db::Database& db, int period);

/// In one transaction, replaces each entity's forex journal of the period by a new posted one, dated at the
/// period's end, at the period's closing rate as it is now. Returns the number of journals, 0 when there is
/// nothing to book. In a closed period it books nothing and only notes every entity as computed. A missing
/// rate, setting or account throws core::Error and leaves the books as they were.
int Create_UFXAllEntity(db::Database& db, const QString& site, int period, const QString& login);

/// Makes the posted forex journals of later periods the period's rows of GLUFXPostList, and says whether
/// there are any.
bool GLUFX_InsertPostList(db::Database& db, int period);

} // namespace books
