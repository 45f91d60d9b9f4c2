#include "db/work_table.h"

namespace db {

int WorkTable::fill(Database& database, const Sql& select) const
{
    if (database.engine() == Engine::SQLite) {
        database.execute(QString("CREATE TEMP TABLE IF NOT EXISTS %1 (%2, PRIMARY KEY (%3)) WITHOUT ROWID")
                             .arg(name, columns, key));
        database.execute("DELETE FROM " + name);
        return database.execute(Sql("INSERT INTO " + name) + select);
    }
    // The server keeps a key far quicker by building it once over the rows than by adding each row to it,
    // so the key is dropped before the rows go in and made again after. Made again, it still refuses a
    // key twice, as the key kept all along would.
    const QString index = name + "_key";
    database.execute(QString("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)")
                         .arg(name, QString(columns).replace(" TEXT", " TEXT COLLATE \"C\"")));
    database.execute("DROP INDEX IF EXISTS " + index);
    database.execute("TRUNCATE " + name);
    const int rows = database.execute(Sql("INSERT INTO " + name) + select);
    database.execute(QString("CREATE UNIQUE INDEX %1 ON %2 (%3)").arg(index, name, key));
    // The server gathers no statistics on a private table, and one row wants another plan than a million.
    database.execute("ANALYZE " + name);
    return rows;
}

} // namespace db
