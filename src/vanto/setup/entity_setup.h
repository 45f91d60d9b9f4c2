#pragma once

// "Entity Setup": the settings of an entity that the suite's other modules read.

#include "vanto/frame/frame.h"

namespace vanto {

Response editEntitySetup(Context& context, const QString& entity);
/// Returns at once. The window may outlive its caller.
void openEntitySetupBeside(Context& context, const QString& entity);

} // namespace vanto
