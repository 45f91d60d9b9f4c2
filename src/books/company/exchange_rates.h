#pragma once

// Keeping rate periods and their rates. Each function refuses by throwing core::Error.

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

} // namespace books
