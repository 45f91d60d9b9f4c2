/*
 * Stores rate periods and their rates, checking each before it is written. A new rate period at
 * once receives the first working currency's rate against itself, and refuseOwnRate() guards such
 * rows from change and removal. carryStandardRates() goes through addRatePeriod() and addRate(),
 * so copied rates meet the same checks.
 */
#include "books/company/exchange_rates.h"

#include "books/records/company.h"

#include <cmath>

namespace books {
namespace {

void check(const KXXRPeriod& period)
{
    if (period.XRType.isEmpty())
        throw core::Error("A rate period needs a rate type.");
    if (!period.Date1.isValid() || period.Date2 < period.Date1)
        throw core::Error("A rate period needs a first day, and a last day that is not before it.");
}

void check(const KXXRate& rate)
{
    if (rate.Ccy1.isEmpty() || rate.Ccy2.isEmpty())
        throw core::Error("A rate needs its currency.");
    // NaN is not <= 0, so without isfinite() it would pass.
    if (!std::isfinite(rate.Rate) || rate.Rate <= 0)
        throw core::Error("A rate must be greater than 0.");
    if (rate.Ccy1 == rate.Ccy2 && rate.Rate != 1)
        throw core::Error("The rate of a currency against itself is 1.");
}

void refuseOwnRate(const KXXRate& rate)
{
    if (rate.Ccy1 == rate.Ccy2)
        throw core::Error("Every rate period keeps the rate of " + rate.Ccy1 +
                          " against itself, which is 1.");
}

} // namespace

KXXRPeriod addRatePeriod(db::Database& db, KXXRPeriod period)
{
    check(period);
    db.transact([&] {
        period.XRPeriod = db.nextId("KXXRPeriod");
        db.insert(period);
        const QString currency = db.get<KXSetup>(1).Currency1;
        // Shares the transaction with the period, so that no period is left without this rate.
        addRate(db, {period.XRPeriod, currency, currency, 1});
    });
    return period;
}

void changeRatePeriod(db::Database& db, const KXXRPeriod& before, const KXXRPeriod& after)
{
    check(after);
    db.update(before, after);
}

void addRate(db::Database& db, const KXXRate& rate)
{
    check(rate);
    db.insert(rate);
}

void changeRate(db::Database& db, const KXXRate& before, const KXXRate& after)
{
    // Saving such a rate unchanged is allowed.
    if (after != before)
        refuseOwnRate(before);
    check(after);
    db.update(before, after);
}

void removeRate(db::Database& db, const KXXRate& rate)
{
    refuseOwnRate(rate);
    db.remove(rate);
}

void carryStandardRates(db::Database& db, const std::vector<KXPeriod>& periods)
{
    if (periods.empty())
        return;
    db.transact([&] {
        // Of the periods that begin early enough, the one that ends last is taken, and the higher
        // id decides a tie.
        const auto last = db.first<KXXRPeriod>(db::is(&KXXRPeriod::XRType, standardRateType) &&
                                                   db::Sql("Date1 < ?", periods.front().StartDate),
                                               "Date2 DESC, XRPeriod DESC");
        if (!last)
            return;
        const QString own = db.get<KXSetup>(1).Currency1;
        std::vector<KXXRate> rates = db.all<KXXRate>(db::is(&KXXRate::XRPeriod, last->XRPeriod));
        // addRatePeriod() stores this rate for each new period, so copying it would add it twice.
        std::erase_if(rates, [&](const KXXRate& rate) { return rate.Ccy1 == own && rate.Ccy2 == own; });
        for (const KXPeriod& period : periods) {
            // One shared day is enough to skip: a standard rate period from 15 to 31 January
            // leaves 1 to 14 January without one.
            if (db.exists(db::Sql("SELECT 1 FROM KXXRPeriod WHERE XRType = ? AND Date1 <= ? AND Date2 >= ?",
                                  standardRateType, period.EndDate, period.StartDate)))
                continue;
            const int carried =
                addRatePeriod(db, {0, period.StartDate, period.EndDate, standardRateType}).XRPeriod;
            for (KXXRate rate : rates) {
                rate.XRPeriod = carried;
                addRate(db, rate);
            }
        }
    });
}

} // namespace books
