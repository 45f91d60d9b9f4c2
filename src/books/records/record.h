#pragma once

#include "db/table.h"

namespace books {

using core::Decimal;

/// The description of another table or view that has the same columns.
db::Table renamedTable(db::Table table, const QString& name);

/// The same for a family whose names are the stem followed by 01, 02 and so on.
std::vector<db::Table> numberedTables(const db::Table& table, const QString& stem, int count);

} // namespace books
