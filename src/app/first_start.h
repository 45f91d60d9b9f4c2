#pragma once

#include "suite/context.h"

namespace app {

/// Asks for the first supervisor and the company, and writes both or neither into the books, which are asked
/// for only once the user has confirmed: so books that do not exist yet can be made then. Returns the
/// supervisor's login.
std::optional<QString> firstStart(suite::Context& context, const std::function<db::Database&()>& books);

} // namespace app
