#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The current period's journals of one kind, with all that can be done to them.
std::optional<GLTRHdr> browseJournals(Context& context, Request request, JournalKind kind);

} // namespace vanto
