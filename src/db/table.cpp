/*
 * Maps the members of a plain record to SQL columns and back, using the byte offset and type kept
 * in each column. Reading turns the bytes at an offset into a Value, and writing converts a Value
 * back into the member's own type. A table builds on this to pull key values out of a record, to
 * find a column from a member's offset and to extend its column list for a joined query. Records
 * arrive as untyped pointers, so the caller must pair each one with the table that describes its
 * type.
 */
#include "db/table.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace db {
namespace {

/// The words that either engine refuses as the name of a column.
bool isReserved(const QString& name)
{
    static const QStringList words =
        QString(
            "add all alter analyse analyze and any array as asc asymmetric authorization autoincrement "
            "between binary both case cast check collate collation column commit concurrently constraint "
            "create cross default deferrable delete desc distinct do drop else end escape except exists "
            "false fetch for foreign freeze from full grant group having ilike in index initially inner "
            "insert intersect into is isnull join lateral leading left like limit natural not nothing "
            "notnull null offset on only or order outer overlaps placing primary references returning "
            "right select set similar some symmetric table then to trailing transaction true union unique "
            "update user using values variadic verbose when where window with")
            .split(' ');
    // Built once, on the first call. The words are all in lower case, so the lookup lowers the
    // name first: "Order" and "ORDER" both match "order".
    static const QSet<QString> reserved(words.begin(), words.end());
    return reserved.contains(name.toLower());
}

template <class T>
Value load(const char* member)
{
    // Reads the member in place with no check, so T must be exactly the type the member was
    // declared with.
    return *reinterpret_cast<const T*>(member);
}

template <class T>
void store(char* member, const Value& value)
{
    *reinterpret_cast<T*>(member) = value.as<T>();
}

} // namespace

// Like the two methods below, it changes a copy and returns it, so calls chain on a temporary, as
// in COLUMN(CurrencyID).key().width(3). Dropping the result loses the change.
Column Column::key() const
{
    Column column = *this;
    column.isKey = true;
    return column;
}

Column Column::width(int characters) const
{
    Column column = *this;
    column.maxLength = characters;
    return column;
}

Column Column::nullable() const
{
    Column column = *this;
    column.noneIsNull = true;
    return column;
}

QString Column::sqlName() const
{
    // Only reserved words get quotes: a column named Order is spelled "Order" with them, while
    // Description stays bare.
    return isReserved(name) ? '"' + name + '"' : name;
}

bool Column::isNull(const Value& value) const
{
    return (noneIsNull || type == Type::Date || type == Type::Time || type == Type::Stamp) && value.isNone();
}

Value Column::get(const void* record) const
{
    const char* member = static_cast<const char*>(record) + offset;
    switch (type) {
    case Type::Null: break;
    case Type::Flag: return load<bool>(member);
    case Type::Integer: {
        // The member may be an enum, which must not be read through a pointer to int.
        int number = 0;
        std::memcpy(&number, member, sizeof number);
        return number;
    }
    case Type::Rate: return load<double>(member);
    case Type::Amount: return load<Decimal>(member);
    case Type::Text: return load<QString>(member);
    case Type::Date: return load<QDate>(member);
    case Type::Time: return load<QTime>(member);
    case Type::Stamp: return load<QDateTime>(member);
    }
    return {};
}

void Column::set(void* record, const Value& value) const
{
    char* member = static_cast<char*>(record) + offset;
    switch (type) {
    case Type::Null: break;
    case Type::Flag: return store<bool>(member, value);
    case Type::Integer: {
        // Converted to int first, then copied as bytes, for the same reason as in get(): the
        // member may be an enum.
        const int number = value.as<int>();
        std::memcpy(member, &number, sizeof number);
        break;
    }
    case Type::Rate: return store<double>(member, value);
    case Type::Amount: return store<Decimal>(member, value);
    case Type::Text: return store<QString>(member, value);
    case Type::Date: return store<QDate>(member, value);
    case Type::Time: return store<QTime>(member, value);
    case Type::Stamp: return store<QDateTime>(member, value);
    }
}

QString Table::source() const
{
    // A query becomes a subquery in brackets with the table's name as its alias, so conditions can
    // use that name either way.
    return query.isEmpty() ? name : '(' + query + ") AS " + name;
}

std::vector<const Column*> Table::keyColumns() const
{
    // The pointers lead into this table's own columns, so they hold only while the table lives and
    // its column list is unchanged.
    std::vector<const Column*> key;
    for (const Column& column : columns) {
        if (column.isKey)
            key.push_back(&column);
    }
    return key;
}

std::vector<Value> Table::keyOf(const void* record) const
{
    std::vector<Value> key;
    for (const Column* column : keyColumns())
        key.push_back(column->get(record));
    return key;
}

const Column& Table::columnAt(std::ptrdiff_t offset) const
{
    // The offset identifies the member, so a column is found whatever its name is.
    const auto found = std::ranges::find(columns, offset, &Column::offset);
    if (found == columns.end())
        throw std::logic_error("A member of " + name.toStdString() + " is not among its columns.");
    return *found;
}

Table Table::joined(QString name, QString query, std::vector<Column> more) const
{
    Table table{std::move(name), singular, plural, columns, std::move(query)};
    for (Column& column : more) {
        // A column at a known offset takes the inherited one's place in the order, and a new
        // offset goes to the end. The replacement is whole: key, width and nullable marks of the
        // old column are lost unless the new one sets them again.
        const auto inherited = std::ranges::find(table.columns, column.offset, &Column::offset);
        if (inherited == table.columns.end())
            table.columns.push_back(std::move(column));
        else
            *inherited = std::move(column);
    }
    return table;
}

} // namespace db
