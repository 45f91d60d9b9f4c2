#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// Asks for a range of days and lists the ledger's entries of them.
Response showExceptionLog(Context& context);
/// The entries that KX_InsertTempExceptionLog() has copied under this id.
Response browseExceptionLog(Context& context, int copy);

} // namespace vanto
