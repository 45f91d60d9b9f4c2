#pragma once

#include "db/database.h"

namespace app {

/// Opens the books, or those in the user's data folder when the location is empty, and asks for a server's
/// password if it wants one. Null when the user gives up. Throws core::Error when they cannot be opened.
std::unique_ptr<db::Database> openBooks(db::Location location);

} // namespace app
