#pragma once

#include "books/records/vouchers.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// "Browse Checks Records": the checks of a stored line. `editorRequest` is what the voucher was opened for.
void WZ_Check(Context& context, Request editorRequest, const CATRDtl& line);

} // namespace vanto
