#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// The general and system journals of one batch in the current period, with their lines.
Response showJournalSummary(Context& context);

} // namespace vanto
