#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// The balances of the accounts in the login's entities, one cost center at a time.
Response showCostCenterSummary(Context& context);

} // namespace vanto
