#pragma once

#include "books/records/company.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Changes the one setup row, or adds it when there is none.
std::optional<KXSetup> editSetup(Context& context);
std::optional<KXSetup> browseSetup(Context& context, Request request);

} // namespace vanto
