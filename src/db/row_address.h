#pragma once

#include "db/database.h"

// How later statements of a transaction go back to rows of a table that an earlier one chose. SQLite can keep
// each row's rowid and go straight to the row by it, which costs less than a search of any index; a server
// keeps no such address and finds the rows by their key.

namespace db {

/// What a statement that chooses rows of a table selects as each row's address: its rowid, or on a server
/// NULL.
Sql rowAddress(const Database& database);

/// The condition on the table for the rows whose addresses the query gives; on a server, `byKey` instead,
/// which must choose the same rows.
Sql addressIn(const Database& database, const Sql& addresses, const Sql& byKey);

} // namespace db
