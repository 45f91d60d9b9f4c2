#pragma once

#include "books/records/journals.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Shows how a line is split over the cost centers of each of its account's groups.
Response viewAllocation(Context& context, const GLTRDtl& line);

} // namespace vanto
