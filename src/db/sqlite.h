#pragma once

#include "db/error.h"

namespace db {

/// What SQLite's result code, extended or not, and its text mean for the user, about the file at the path.
Error sqliteError(int code, const QString& text, const QString& path);

} // namespace db
