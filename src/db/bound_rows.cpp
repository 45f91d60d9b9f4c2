#include "db/bound_rows.h"

#include "db/sqlite.h"

#include <charconv>
#include <cstdio>

namespace db {

// The rows go as one JSON array of arrays. A number is written as a number. An amount goes on SQLite as its
// ten-thousandths, as a file holds it, and on the server as its digits in a string, which the server reads
// exactly.

BoundRows::BoundRows(const Database& database) : engine_(database.engine()) {}

BoundRows& BoundRows::row()
{
    text_ += rows_++ == 0 ? "[[" : "],[";
    column_ = 0;
    return *this;
}

BoundRows& BoundRows::operator<<(Decimal amount)
{
    separate("NUMERIC");
    const std::int64_t units = amount.units();
    if (engine_ == Engine::SQLite) {
        appendNumber(units);
        return *this;
    }
    const std::uint64_t size = units < 0 ? 0 - static_cast<std::uint64_t>(units) : units;
    text_ += units < 0 ? "\"-" : "\"";
    appendNumber(static_cast<std::int64_t>(size / Decimal::unitsPerOne));
    char fraction[] = {'.', '0', '0', '0', '0', '"'};
    for (std::uint64_t rest = size % Decimal::unitsPerOne, place = 4; rest > 0; rest /= 10, --place)
        fraction[place] = static_cast<char>('0' + rest % 10);
    text_.append(fraction, sizeof fraction);
    return *this;
}

BoundRows& BoundRows::operator<<(const QString& text)
{
    separate("TEXT");
    text_ += '"';
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            text_ += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

Sql BoundRows::query() const
{
    const QString text = QString::fromStdString(text_ + "]]");
    QStringList columns;
    // A connection to a file reads the rows by a function of its own, which gives each value with the type
    // that its JSON gives it: through json_each and a cast of each column, the balances by cost center took
    // twice as long to write.
    if (engine_ == Engine::SQLite && types_.size() <= std::size_t(sqliteBoundColumns)) {
        for (std::size_t column = 0; column < types_.size(); ++column)
            columns << QString("c%1").arg(column);
        return Sql("SELECT " + columns.join(", ") + " FROM " + sqliteBoundRows + "(?)", text);
    }
    for (std::size_t column = 0; column < types_.size(); ++column)
        columns << QString("CAST(value ->> %1 AS %2)").arg(column).arg(types_[column]);
    // The server finds a column of plain json by reading its row from the start, and one of jsonb at once.
    // Rows of one or two columns read quicker as plain json, which need not be converted first. Wider rows
    // read quicker as jsonb: a quarter quicker for four columns, and the ten of a balance in less than half
    // the time.
    const QString rows = engine_ == Engine::SQLite ? "json_each(?)"
                         : types_.size() <= 2      ? "json_array_elements(CAST(? AS json))"
                                                   : "jsonb_array_elements(CAST(? AS jsonb))";
    return Sql("SELECT " + columns.join(", ") + " FROM " + rows, text);
}

void BoundRows::separate(const char* type)
{
    if (column_++ > 0)
        text_ += ',';
    if (rows_ == 1)
        types_.push_back(type);
}

void BoundRows::appendNumber(std::int64_t number)
{
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

} // namespace db
