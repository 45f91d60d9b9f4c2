#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// Closes the current period, for now or for good, once it passes every check.
Response closePeriod(Context& context);

} // namespace vanto
