#pragma once

#include "books/records/rates.h"
#include "vanto/frame/frame.h"

namespace vanto {

class CurrencyForm : public Form<KXCurrency> {
public:
    CurrencyForm(Context& context, Request request, const KXCurrency& currency);
};

/// The list that can be searched and sorted.
std::optional<KXCurrency> browseCurrencies(Context& context, Request request);
/// The plain list, which prints.
std::optional<KXCurrency> listCurrencies(Context& context, Request request);
std::optional<KXCurrency> selectCurrency(Context& context);

} // namespace vanto
