#pragma once

// Keeping rate periods and their rates. Each function refuses by throwing core::Error.

#include "books/records/periods.h"
#include "books/records/rates.h"
#include "db/database.h"

namespace books {

/// Gives the period its id and the row in which the first working currency is worth 1.
KXXRPeriod addRatePeriod(db::Database& db, KXXRPeriod period);
void changeRatePeriod(db::Database& db, const KXXRPeriod& before, const KXXRPeriod& after);

/// A rate is positive. That of the first working currency against itself is 1, and stays.
void addRate(db::Database& db, const KXXRate& rate);
void changeRate(db::Database& db, const KXXRate& before, const KXXRate& after);
void removeRate(db::Database& db, const KXXRate& rate);

/// The rate type of a new company's journal types.
inline const QString standardRateType = "STD";

/// Gives each accounting period a standard rate period over its days, with the rates of the last standard
/// rate period that begins before the first of them. Days that a standard rate period already covers keep it,
/// and without an earlier standard rate period nothing is added.
void carryStandardRates(db::Database& db, const std::vector<KXPeriod>& periods);

} // namespace books
