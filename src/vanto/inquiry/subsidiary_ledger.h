#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// The lines of an account, by its COAID, in one period. Nothing opens for an account that does not exist.
Response showSubsidiaryLedger(Context& context, int account, int period);

} // namespace vanto
