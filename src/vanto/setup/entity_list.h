#pragma once

#include "books/records/company.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The entities in the login's range.
std::optional<KXEntity> browseEntities(Context& context, Request request);

} // namespace vanto
