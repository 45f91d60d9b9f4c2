#pragma once

#include "books/records/balances.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The balances of an entity's accounts in one period.
std::optional<GLBalance> browseSummaryBalance(Context& context, Request request);

} // namespace vanto
