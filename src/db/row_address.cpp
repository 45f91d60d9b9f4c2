/*
 * Picks SQL by engine, so both functions agree on how rows are found again.
 */
#include "db/row_address.h"

namespace db {

Sql rowAddress(const Database& database)
{
    return database.engine() == Engine::SQLite ? "rowid" : "NULL";
}

Sql addressIn(const Database& database, const Sql& addresses, const Sql& byKey)
{
    // On a server, `addresses` and its bound values are dropped.
    return database.engine() == Engine::SQLite ? Sql("rowid IN (?)", addresses) : byKey;
}

} // namespace db
