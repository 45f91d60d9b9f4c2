#pragma once

#include "books/records/vouchers.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The editor of a receipt of checks that spreads one customer's payment over ten fixed lines.
std::optional<CATRHdr> WZ_ReceiveCheck2Form(Context& context, Request request, const CATRHdr& header);

} // namespace vanto
