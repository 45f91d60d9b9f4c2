/*
 * Defines the printed list of currencies, which nothing calls by name: the Print button of
 * listCurrencies reaches it through the id 5510021, so the two ids must change together.
 */
#include "books/records/rates.h"
#include "suite/reports/report.h"

namespace vanto {
namespace {

using books::KXCurrency;

void printCurrencies(suite::Report& report)
{
    report.list<KXCurrency>({.columns = {{"Currency ID", &KXCurrency::CurrencyID},
                                         {"Description", &KXCurrency::Description},
                                         {"Format Type", &KXCurrency::FormatType},
                                         {"Local Symbol", &KXCurrency::LocalSymbol}}});
}

const suite::BuiltInReport currencies({.id = "5510021", .title = "Master Currency", .fill = printCurrencies});

} // namespace
} // namespace vanto
