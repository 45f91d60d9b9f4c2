#include "vanto/setup/exports.h"

#include "suite/calling.h"
#include "vanto/setup/currencies.h"

namespace vanto {

using namespace suite::calling;

// clang-format off
void TKXCURRENCY() { exportBrowse(browseCurrencies); }
void CURRENCIES() { exportBrowse(listCurrencies); }
void FKXCURRENCY() { exportForm<CurrencyForm>(); }
void SELECTKXCURRENCY() { exportLookup(selectCurrency); }
// clang-format on

} // namespace vanto
