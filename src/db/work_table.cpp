#include "db/work_table.h"

namespace db {

int WorkTable::fill(Database& database, const Sql& select) const
{
    const bool server = database.engine() == Engine::PostgreSQL;
    const QString definition =
        QString("CREATE TEMP TABLE IF NOT EXISTS %1 (%2, PRIMARY KEY (%3))").arg(name, columns, key);
    database.execute(server ? QString(definition).replace(" TEXT", " TEXT COLLATE \"C\"")
                            : definition + " WITHOUT ROWID");
    database.execute((server ? "TRUNCATE " : "DELETE FROM ") + name);
    const int rows = database.execute(Sql("INSERT INTO " + name) + select);
    // The server gathers no statistics on a private table, and one row wants another plan than a million.
    if (server)
        database.execute("ANALYZE " + name);
    return rows;
}

} // namespace db
