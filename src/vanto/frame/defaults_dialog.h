#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// "GL Set Default": OK stores the six module defaults and puts them in force.
Response changeDefaults(Context& context);

} // namespace vanto
