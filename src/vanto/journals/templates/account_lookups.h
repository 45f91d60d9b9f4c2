#pragma once

#include "books/records/templates.h"
#include "vanto/accounts/account_selector.h"

namespace vanto {

/// For a line, and for the header's first account. With `onlySplit`, only accounts that have cost centers.
AccountSelector accountsForTemplate(const GLTplHdr& header, bool onlySplit);
/// For the line form that takes the account by its number.
AccountSelector accountsForTemplateById(const GLTplHdr& header);
/// For the end of an account range: of any entity.
AccountSelector accountsForRangeEnd();

} // namespace vanto
