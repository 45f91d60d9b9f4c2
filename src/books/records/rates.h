#pragma once

// Currencies and exchange rates.

#include "books/records/record.h"

namespace books {

struct KXCurrency {
    QString CurrencyID;
    QString Description;
    /// Stored and shown as typed.
    QString FormatType;
    QString LocalSymbol;

    static const db::Table& table();
    bool operator==(const KXCurrency&) const = default;
};

struct KXXRType {
    QString XRType;
    QString Description;

    static const db::Table& table();
    bool operator==(const KXXRType&) const = default;
};

/// The days on which a set of rates holds, both ends included.
struct KXXRPeriod {
    int XRPeriod = 0;
    QDate Date1;
    QDate Date2;
    QString XRType;

    static const db::Table& table();
    bool operator==(const KXXRPeriod&) const = default;
};

struct KXXRate {
    int XRPeriod = 0;
    QString Ccy1;
    QString Ccy2;
    /// Units of Ccy1 for one unit of Ccy2.
    double Rate = 0;

    static const db::Table& table();
    bool operator==(const KXXRate&) const = default;
};

std::vector<const db::Table*> rateTables();

} // namespace books
