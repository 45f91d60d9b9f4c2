#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

// Two small corrections that need no form. Their callers decide who may make them.

namespace vanto {

Response changeJournalNumber(Context& context, const JournalKey& journal);

/// In any state of the journal.
Response editLineDescription(Context& context, const GLTRDtl& line);

} // namespace vanto
