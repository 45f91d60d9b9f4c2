#pragma once

#include "books/rates/amounts.h"
#include "db/database.h"

#include <map>

namespace books {

struct WorkingCurrencies {
    QString first;
    QString second;
};

WorkingCurrencies workingCurrencies(db::Database& db);

/// The lowest rate period of the type that holds the date, or 0.
int ratePeriodFor(db::Database& db, const QString& rateType, QDate date);

/// The rates of one rate period against the first working currency. Period 0 has none.
class RateTable {
public:
    RateTable(db::Database& db, int ratePeriod);

    int ratePeriod() const { return ratePeriod_; }
    const WorkingCurrencies& currencies() const { return currencies_; }

    /// Whether the currency has a rate row. The first working currency needs its own too.
    bool has(const QString& currency) const { return rates_.contains(currency); }
    /// Units of the first working currency for one of this currency: 1 for itself, 0 without a row.
    double rate(const QString& currency) const;
    /// The rate of the second working currency.
    double standardRate() const { return rate(currencies_.second); }
    LineRates lineRates(const QString& currency) const { return {rate(currency), standardRate()}; }

    /// Through the first working currency, rounding at each step. A missing rate gives 0.
    Decimal convert(const QString& from, const QString& to, Decimal amount) const;

private:
    int ratePeriod_;
    WorkingCurrencies currencies_;
    std::map<QString, double> rates_;
};

/// RateTable::convert() for a single amount.
Decimal GETCONVCURR(db::Database& db, int ratePeriod, const QString& from, const QString& to, Decimal amount);

/// The cash module's name for the same conversion.
inline constexpr auto& Curr_Conv = GETCONVCURR;

} // namespace books
