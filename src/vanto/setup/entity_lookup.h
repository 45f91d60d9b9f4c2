#pragma once

#include "books/records/company.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Lists every entity, also those outside the login's range.
std::optional<KXEntity> selectEntity(Context& context);

/// The ids of the entities in the login's range but for one, for a drop list.
Choices otherEntities(Context& context, const QString& entity);

} // namespace vanto
