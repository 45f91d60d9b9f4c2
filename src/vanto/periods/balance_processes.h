/*
 * Declares four period processes that take a Context and answer with a Response.
 */
#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

Response transferBalances(Context& context);
Response reopenPeriod(Context& context);
Response resetBalances(Context& context);
Response closeYear(Context& context);

} // namespace vanto
