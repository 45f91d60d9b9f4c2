#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Marks the journal for reversal on a date, or takes the mark off.
Response editReversalMark(Context& context, const JournalKey& journal);
Response reverseJournal(Context& context, const JournalKey& journal);
/// Every posted journal of the current period that has the mark.
Response reverseMarkedJournals(Context& context);

} // namespace vanto
