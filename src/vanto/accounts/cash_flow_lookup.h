/*
 * Declares the window in which a cash flow record is looked up.
 */
#pragma once

#include "books/records/cash_flow.h"
#include "vanto/frame/frame.h"

namespace vanto {

std::optional<GLCashFlow> selectCashFlow(Context& context, Request request = Request::Select);

} // namespace vanto
