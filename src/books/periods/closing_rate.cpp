/*
 * Finds a rate period for closing an accounting period, tells whether the period before must get
 * its rate first, and stores the choice.
 */
#include "books/periods/closing_rate.h"

#include "books/journals/gate.h"

namespace books {

std::optional<KXXRPeriod> findClosingRate(db::Database& db, const KXPeriod& period, int ratePeriod)
{
    return db.first<KXXRPeriod>(
        db::Sql("XRPeriod = ? AND Date1 <= ? AND Date2 >= ?", ratePeriod, period.EndDate, period.EndDate));
}

bool waitsForPreviousClosingRate(db::Database& db, const KXPeriod& period)
{
    const auto previous = db.find<KXPeriod>(period.PeriodID - 1);
    // An ID of 0 means no rate yet. A period marked ClosingRateStart_, or one with no predecessor,
    // need not wait.
    return !period.ClosingRateStart_ && previous && previous->ClosingRateID == 0;
}

bool setClosingRate(db::Database& db, int period, int ratePeriod)
{
    return db.transact([&] {
        const KXPeriod stored = lockPeriod(db, period, db::Lock::Exclusive);
        // Tested under the exclusive lock, so of two callers at once the second gets false.
        if (stored.ClosingRateID != 0)
            return false;
        KXPeriod rated = stored;
        rated.ClosingRateID = ratePeriod;
        db.update(stored, rated);
        return true;
    });
}

} // namespace books
