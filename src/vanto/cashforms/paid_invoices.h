#pragma once

#include "books/records/vouchers.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// "Invoices Paid": what a stored line pays of its party's invoices. Where the suite is set up for it, the
/// line of a cash or bank voucher takes the allocated total; the answer is whether that has changed it.
bool WZ_Allocation(Context& context, const CATRDtl& line, bool onlyShown);

} // namespace vanto
