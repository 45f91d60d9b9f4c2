#pragma once

#include "books/records/journals.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The current period's general journals that the login may see: in its sites and entities, of a batch and a
/// journal type that list it. The chosen one, or none.
std::optional<GLTRHdr> selectJournal(Context& context);

/// Leaves the chosen journal in the GLTRHdr buffer, for BROWSEJOURNAL.
void SELECTGLTRHDR();

} // namespace vanto
