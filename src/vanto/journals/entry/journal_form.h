#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The entry form of that kind of journal. Except for an insert, only the key of `journal` counts. Returns
/// the header as it was saved or deleted; nothing when cancelled.
std::optional<GLTRHdr> editJournal(Context& context, Request request, const GLTRHdr& journal,
                                   JournalKind kind);

/// Opens a journal for change in the form of its kind, as the inquiries do. One that has gone, or has no
/// type, opens none.
void openJournal(Context& context, const JournalKey& journal);

} // namespace vanto
