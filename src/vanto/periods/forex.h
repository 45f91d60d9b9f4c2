#pragma once

#include "books/records/logs.h"
#include "vanto/periods/process.h"

namespace vanto {

Response calculateForex(Context& context);
/// What must be unposted before the forex of the current period can be calculated again.
std::optional<GLUFXPostList> listTransactionsToUnpost(Context& context, Request request);

// The steps that a close takes too.

/// The currencies that the closing rate which the window opened with has no rate for.
QString currenciesWithoutRate(PeriodProcess& window, const FailureStyle& style);
/// Returns the number of journals. An entity without its forex settings ends the action with a warning.
int bookForex(PeriodProcess& window);

} // namespace vanto
