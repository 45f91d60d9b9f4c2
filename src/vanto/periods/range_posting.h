#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// Each asks for a range of the current period's journals and runs over it once.
Response postJournals(Context& context);
Response unpostJournals(Context& context);

} // namespace vanto
