#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// The journals of the current period that wait for the login's approval.
Response browsePendingApprovals(Context& context);

} // namespace vanto
