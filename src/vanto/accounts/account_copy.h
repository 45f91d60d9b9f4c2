#pragma once

#include "books/records/accounts.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Copies a range of the current entity's accounts into another entity.
Response copyAccounts(Context& context);
/// Copies the account's cost-center groups and templates to a range of accounts.
Response copyCostCenterSettings(Context& context, const GLCOA& source);

} // namespace vanto
