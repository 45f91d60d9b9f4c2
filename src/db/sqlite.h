#pragma once

#include "db/error.h"

namespace db {

/// What SQLite's result code, extended or not, and its text mean for the user, about the file at the path.
Error sqliteError(int code, const QString& text, const QString& path);

/// Each connection reads bound rows through this function of a table, from their JSON text: an array of
/// rows, each an array of whole numbers and strings. Its columns are c0, c1 and so on, as many as these at
/// most; a number comes as an integer and a string as a text, just as the JSON gives them.
///
///     SELECT c0, c1 FROM bound_rows('[[1,"HQ"],[2,"HQ"]]')
inline constexpr const char* sqliteBoundRows = "bound_rows";
inline constexpr int sqliteBoundColumns = 32;

} // namespace db
