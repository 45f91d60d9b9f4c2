#pragma once

#include "books/records/periods.h"
#include "books/records/rates.h"
#include "db/database.h"

namespace books {

/// The rate period, if it exists and holds the period's last day. Its type does not matter.
std::optional<KXXRPeriod> findClosingRate(db::Database& db, const KXPeriod& period, int ratePeriod);

/// The period before has no closing rate, and this one may not be the first to get one.
bool waitsForPreviousClosingRate(db::Database& db, const KXPeriod& period);

/// A closing rate is set once: false, and nothing is written, when the period has one by now.
[[nodiscard]] bool setClosingRate(db::Database& db, int period, int ratePeriod);

} // namespace books
