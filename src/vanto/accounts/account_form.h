#pragma once

#include "vanto/accounts/account_segments.h"

namespace vanto {

/// The form with lookups also keeps the history of the account's code.
std::optional<GLCOA> editAccountWith(Context& context, Request request, const GLCOA& account,
                                     SegmentStyle style);
/// In the form that the module defaults name.
std::optional<GLCOA> editAccount(Context& context, Request request, const GLCOA& account);

} // namespace vanto
