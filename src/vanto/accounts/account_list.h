#pragma once

#include "books/records/accounts.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// "Chart of Accounts": the accounts that the login may use, blocked ones included.
std::optional<GLCOA> browseAccounts(Context& context, Request request);

} // namespace vanto
