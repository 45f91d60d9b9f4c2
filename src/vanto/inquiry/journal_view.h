#pragma once

#include "books/records/journals.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Shows the header as it is given, with the stored lines and approvals of that journal.
Response viewJournal(Context& context, const GLTRHdr& journal);

} // namespace vanto
