#pragma once

#include "db/database.h"

#include <string>
#include <tuple>

namespace db {

/// Rows made in memory and bound to a statement as one value, which the statement reads back as a table:
/// however many rows there are, they cost one statement and one bound value. Each engine reads the value its
/// own way. The columns take the types of the first row's values, and have no names.
///
///     BoundRows rows(db);
///     for (const auto& [site, id] : journals)
///         rows.row() << site << id;
///     db.execute(Sql("UPDATE GLTRHdr SET Printed = 1 WHERE (SiteID, GLTRSys) IN (?)", rows.query()));
class BoundRows {
public:
    explicit BoundRows(const Database& database);

    bool isEmpty() const { return rows_ == 0; }

    /// Begins the next row.
    BoundRows& row();

    BoundRows& operator<<(std::integral auto number)
    {
        // A server's INTEGER has 32 bits.
        separate(sizeof number > 4 ? "BIGINT" : "INTEGER");
        appendNumber(static_cast<std::int64_t>(number));
        return *this;
    }
    BoundRows& operator<<(Decimal amount);
    BoundRows& operator<<(const QString& text);
    template <class... Parts>
    BoundRows& operator<<(const std::tuple<Parts...>& parts)
    {
        std::apply([this](const auto&... part) { (*this << ... << part); }, parts);
        return *this;
    }

    /// A query that gives the rows. There must be one at least.
    Sql query() const;

private:
    void separate(const char* type);
    void appendNumber(std::int64_t number);

    Engine engine_;
    std::string text_;
    int rows_ = 0;
    int column_ = 0;
    std::vector<const char*> types_;
};

} // namespace db
