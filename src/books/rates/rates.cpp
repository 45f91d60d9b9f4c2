/*
 * Finds rate periods, loads the rates of one period into a map, and converts amounts through the
 * first working currency with deriveAmounts().
 */
#include "books/rates/rates.h"

#include "books/records/company.h"
#include "books/records/rates.h"

namespace books {

WorkingCurrencies workingCurrencies(db::Database& db)
{
    const KXSetup setup = db.find<KXSetup>(1).value_or(KXSetup{});
    return {setup.Currency1, setup.Currency2};
}

int ratePeriodFor(db::Database& db, const QString& rateType, QDate date)
{
    // Both end dates belong to the period.
    return db.value<int>(
        db::Sql("SELECT min(XRPeriod) FROM KXXRPeriod WHERE XRType = ? AND Date1 <= ? AND Date2 >= ?",
                rateType, date, date));
}

RateTable::RateTable(db::Database& db, int ratePeriod)
    : ratePeriod_(ratePeriod), currencies_(workingCurrencies(db))
{
    const db::Sql ofPeriod =
        db::is(&KXXRate::XRPeriod, ratePeriod) && db::is(&KXXRate::Ccy1, currencies_.first);
    for (const KXXRate& row : db.all<KXXRate>(ofPeriod))
        rates_[row.Ccy2] = row.Rate;
}

double RateTable::rate(const QString& currency) const
{
    if (currency == currencies_.first)
        return 1;
    const auto found = rates_.find(currency);
    return found == rates_.end() ? 0 : found->second;
}

Decimal RateTable::convert(const QString& from, const QString& to, Decimal amount) const
{
    // Returning here leaves the amount unrounded, and unchanged even when the currency has no
    // rate.
    if (from == to)
        return amount;
    // The target's rate takes the place of the standard rate: from rate 2 to rate 4, 100 becomes
    // 200 and then 50.
    return deriveAmounts(Side::Both, amount, {rate(from), rate(to)}).amount2;
}

Decimal GETCONVCURR(db::Database& db, int ratePeriod, const QString& from, const QString& to, Decimal amount)
{
    // Each call loads the period's rates anew, so a loop should keep a RateTable instead.
    return RateTable(db, ratePeriod).convert(from, to, amount);
}

} // namespace books
