#include "books/records/record.h"

namespace books {

db::Table renamedTable(db::Table table, const QString& name)
{
    table.name = name;
    return table;
}

std::vector<db::Table> numberedTables(const db::Table& table, const QString& stem, int count)
{
    std::vector<db::Table> tables;
    tables.reserve(count);
    for (int number = 1; number <= count; ++number)
        tables.push_back(renamedTable(table, stem + QString::number(number).rightJustified(2, '0')));
    return tables;
}

} // namespace books
