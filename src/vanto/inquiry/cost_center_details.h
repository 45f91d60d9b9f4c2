#pragma once

#include "books/inquiry/figures.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The splits behind one row of the cost-center summary. Nothing opens for an account that does not exist.
std::optional<vGLTRCCDtl> browseCostCenterDetails(Context& context, Request request,
                                                  const vGLCCAccountSummary& row, AmountKind currency);

} // namespace vanto
