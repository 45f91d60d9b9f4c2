#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// "Set Closing Rate", for the current period.
Response chooseClosingRate(Context& context);

} // namespace vanto
