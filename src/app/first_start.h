#pragma once

#include "suite/context.h"

namespace app {

/// Asks for the first supervisor and the company, and writes both or neither. Returns the supervisor's login.
std::optional<QString> firstStart(suite::Context& context);

} // namespace app
