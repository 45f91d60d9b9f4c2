#pragma once

#include "db/database.h"

namespace db {

/// A table private to one connection, which carries a set of rows from one statement of a transaction to
/// the next.
struct WorkTable {
    QString name;
    /// Column definitions. The types are TEXT, INTEGER, and NUMERIC for an amount.
    QString columns;
    QString key;

    /// Replaces its rows by those of the query and returns their number. Call it inside a transaction.
    int fill(Database& database, const Sql& select) const;
};

} // namespace db
