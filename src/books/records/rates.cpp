#include "books/records/rates.h"

namespace books {

const db::Table& KXCurrency::table()
{
    using R = KXCurrency;
    static const db::Table table{"KXCurrency",
                                 "Currency",
                                 "currencies",
                                 {COLUMN(CurrencyID).key().width(3), COLUMN(Description).width(25),
                                  COLUMN(FormatType).width(10), COLUMN(LocalSymbol).width(5)}};
    return table;
}

const db::Table& KXXRType::table()
{
    using R = KXXRType;
    static const db::Table table{"KXXRType",
                                 "Rate type",
                                 "rate types",
                                 {COLUMN(XRType).key().width(5), COLUMN(Description).width(25)}};
    return table;
}

const db::Table& KXXRPeriod::table()
{
    using R = KXXRPeriod;
    static const db::Table table{
        "KXXRPeriod",
        "Rate period",
        "rate periods",
        {COLUMN(XRPeriod).key(), COLUMN(Date1), COLUMN(Date2), COLUMN(XRType).width(5)}};
    return table;
}

const db::Table& KXXRate::table()
{
    using R = KXXRate;
    static const db::Table table{
        "KXXRate",
        "Exchange rate",
        "exchange rates",
        {COLUMN(XRPeriod).key(), COLUMN(Ccy1).key().width(3), COLUMN(Ccy2).key().width(3), COLUMN(Rate)}};
    return table;
}

std::vector<const db::Table*> rateTables()
{
    return {&KXCurrency::table(), &KXXRType::table(), &KXXRPeriod::table(), &KXXRate::table()};
}

} // namespace books
