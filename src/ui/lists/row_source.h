#pragma once

#include "db/database.h"

#include <memory>

namespace ui {

class ListColumn;

using RowPointer = std::shared_ptr<const void>;
using Rows = std::vector<RowPointer>;

/// Which rows a list shows, and in which order.
struct RowQuery {
    db::Sql where;
    /// The column that the user sorts by, if any, which comes before `order`.
    const ListColumn* sorted = nullptr;
    std::vector<const db::Column*> order;
    bool descending = false;
    const ListColumn* searched = nullptr;
    QString search;

    bool operator==(const RowQuery&) const = default;
};

/// The stretch of a list's rows that has been read so far.
class RowSource {
public:
    virtual ~RowSource() = default;

    const Rows& rows() const { return rows_; }
    const RowQuery& query() const { return query_; }
    void setQuery(RowQuery query) { query_ = std::move(query); }
    bool reachesStart() const { return reachesStart_; }
    bool reachesEnd() const { return reachesEnd_; }

    // These read anew and return the position to highlight.

    virtual int readStart() = 0;
    virtual int readEnd() = 0;
    /// Around the row with this key; if that is gone, around the place of the row at `position`.
    virtual int readAround(const std::vector<core::Value>& key, int position) = 0;
    /// Around the first row whose column begins with the text; -1, and nothing changed, if there is none.
    virtual int readAt(const ListColumn& column, const QString& text) = 0;

    /// The next page at one end, for append() or prepend().
    virtual Rows readMore(bool forwards) = 0;
    void append(const Rows& page) { rows_.insert(rows_.end(), page.begin(), page.end()); }
    void prepend(const Rows& page) { rows_.insert(rows_.begin(), page.begin(), page.end()); }

protected:
    RowQuery query_;
    Rows rows_;
    bool reachesStart_ = true;
    bool reachesEnd_ = true;
};

std::unique_ptr<RowSource> pagedRows(db::Database& database, const db::Table& table,
                                     std::function<std::shared_ptr<void>()> newRow);
/// `table` may be null; the rows then have no key, and the highlight keeps its position.
std::unique_ptr<RowSource> rowsInMemory(const db::Table* table, std::function<Rows()> read);

/// The condition that a search puts on the rows of a table.
db::Sql searchCondition(const RowQuery& query);

} // namespace ui
