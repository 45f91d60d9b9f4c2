/*
 * Supplies the rows of a list in two ways behind one interface. One reads a database table page by
 * page, each further page starting from the row at the edge of those already read. The other
 * fetches all rows at once, then filters and sorts them here. Searches therefore exist twice, as
 * SQL and as a test on a row in memory. After a change of query the rows must be read anew before
 * more pages are added, since a page's condition comes from both the query and the rows at hand.
 */
#include "ui/lists/row_source.h"

#include "ui/list.h"
#include "ui/widgets/metrics.h"

namespace ui {
namespace {

using core::Type;
using db::Sql;

constexpr int pageSize = 100;

// Stamps are searched by day, so their text is read as a date too. Text that does not parse gives
// no value, which matches no row.
std::optional<Value> parseSearch(const ListColumn& column, const QString& text)
{
    if (column.type != Type::Date && column.type != Type::Stamp)
        return Picture::of(column.type).parse(text, column.type);
    const auto asShown = Picture::of(Type::Date).parse(text, Type::Date);
    return asShown ? asShown : Picture("@D10-").parse(text, Type::Date);
}

/// Whatever begins with the text in any mix of cases lies between its capitals and its small letters,
/// which lets an index find the place.
Sql beginsWith(const db::Column& column, const QString& text)
{
    const QString last = text.toLower() + QChar(0xFFFD);
    // Outside ASCII a capital can sort after its small letter: ÿ is U+00FF but Ÿ is U+0178. The
    // range would then lose matches, so the prefix test stands alone.
    const bool isAscii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    return db::startsWith(column, text) && (isAscii ? db::between(column, text.toUpper(), last) : Sql());
}

/// Descriptions and account codes are searched throughout, short codes from their start.
Sql searchIn(const ListColumn& column, const QString& text, bool fromStart)
{
    if (!column.stored)
        return db::never();
    if (column.type == Type::Text)
        return fromStart ? beginsWith(*column.stored, text) : db::contains(*column.stored, text);
    const std::optional<Value> value = parseSearch(column, text);
    if (!value)
        return db::never();
    if (column.type != Type::Stamp)
        return db::is(*column.stored, *value);
    // The value is a date but the column also holds a time, so the search spans the whole day.
    return db::between(*column.stored, value->as<QDate>().startOfDay(), value->as<QDate>().endOfDay());
}

// Mirrors searchIn() for a row in memory, but goes by the column's value and so needs no stored
// column.
bool isFoundIn(const ListColumn& column, const void* row, const QString& text, bool fromStart)
{
    const Value value = column.value(row);
    if (column.type != Type::Text)
        return parseSearch(column, text) == value.to(column.type == Type::Stamp ? Type::Date : column.type);
    const auto place = value.toString().indexOf(text, 0, Qt::CaseInsensitive);
    return fromStart ? place == 0 : place >= 0;
}

int positionOfKey(const db::Table* table, const Rows& rows, const std::vector<Value>& key)
{
    if (!table || key.empty())
        return -1;
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const RowPointer& row) { return table->keyOf(row.get()) == key; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

/// What stands in for NULL in an order, since the engines put NULL at opposite ends and it equals nothing.
QString leastValue(Type type)
{
    switch (type) {
    case Type::Text: return "''";
    case Type::Date: return "'0001-01-01'";
    case Type::Time: return "'00:00:00'";
    case Type::Stamp: return "'0001-01-01 00:00:00'";
    default: return "0";
    }
}

// Both expression() and beyond() ask this, so that sorting and comparing put in the same
// substitute for NULL.
bool canBeNull(const db::Column& column)
{
    const bool isMoment =
        column.type == Type::Date || column.type == Type::Time || column.type == Type::Stamp;
    return column.noneIsNull || (isMoment && !column.isKey);
}

// Bounds each page by the values of a row instead of an offset, so rows added or deleted elsewhere
// do not shift it. The database and the table are held by reference and must outlive this object.
class PagedRows : public RowSource {
public:
    PagedRows(db::Database& database, const db::Table& table, std::function<std::shared_ptr<void>()> newRow)
        : database_(database), table_(table), newRow_(std::move(newRow))
    {
    }

    int readStart() override
    {
        rows_ = page({}, true, reachesEnd_);
        reachesStart_ = true;
        return 0;
    }

    int readEnd() override
    {
        rows_ = page({}, false, reachesStart_);
        reachesEnd_ = true;
        return static_cast<int>(rows_.size()) - 1;
    }

    int readAround(const std::vector<Value>& key, int position) override
    {
        RowPointer anchor = position >= 0 && position < std::ssize(rows_) ? rows_[position] : nullptr;
        // Near the top, reading from the start again also brings in rows added before the first
        // one. If the key of row 30 of 250 is gone, the first 100 rows do not settle the matter;
        // the old row 30, kept alive by `anchor`, then marks the place, with 30 rows before it and
        // the position still 30.
        if (reachesStart_ && position < pageSize / 2) {
            readStart();
            if (const int found = positionOfKey(&table_, rows_, key); found >= 0 || reachesEnd_)
                return found >= 0 ? found : position;
        }
        // The stored row is preferred to the old copy, since an edit may have moved it in the
        // order. The query's conditions apply here too, so a row that no longer meets them counts
        // as gone.
        if (const Rows stored = key.empty() ? Rows() : read(db::Database::hasKey(table_, key), true, 1);
            !stored.empty())
            anchor = stored.front();
        return anchor ? readAround(anchor.get()) : readStart();
    }

    int readAt(const ListColumn& column, const QString& text) override
    {
        // Looks for a single row first, so that a miss leaves the rows and both flags untouched.
        const Rows found = read(searchIn(column, text, true), true, 1);
        return found.empty() ? -1 : readAround(found.front().get());
    }

    Rows readMore(bool forwards) override
    {
        // Needs at least one row already read, to serve as the boundary.
        if (forwards)
            return page(beyond(rows_.back().get(), true, false), true, reachesEnd_);
        return page(beyond(rows_.front().get(), false, false), false, reachesStart_);
    }

private:
    int readAround(const void* anchor)
    {
        // The anchor belongs to the second page, so the number of rows before it is its position.
        Rows before = page(beyond(anchor, false, false), false, reachesStart_);
        const Rows after = page(beyond(anchor, true, true), true, reachesEnd_);
        const auto position = static_cast<int>(before.size());
        rows_ = std::move(before);
        append(after);
        return position;
    }

    // The key columns come last to make the order total. Without them, a strict comparison at a
    // page's edge would skip rows that share the edge row's values.
    std::vector<const db::Column*> orderColumns() const
    {
        std::vector<const db::Column*> columns;
        const auto add = [&](const db::Column* column) {
            if (std::find(columns.begin(), columns.end(), column) == columns.end())
                columns.push_back(column);
        };
        if (query_.sorted)
            add(query_.sorted->stored);
        std::ranges::for_each(query_.order, add);
        std::ranges::for_each(table_.keyColumns(), add);
        return columns;
    }

    static QString expression(const db::Column& column)
    {
        return canBeNull(column) ? QString("COALESCE(%1, %2)").arg(column.sqlName(), leastValue(column.type))
                                 : column.sqlName();
    }

    /// The rows that come after this one in the list, or before it.
    Sql beyond(const void* row, bool forwards, bool inclusive) const
    {
        QStringList expressions;
        std::vector<Sql> values;
        for (const db::Column* column : orderColumns()) {
            const Value value = column->get(row);
            expressions << expression(*column);
            values.push_back(canBeNull(*column) && value.isNone() ? Sql(leastValue(column->type))
                                                                  : Sql("?", value));
        }
        // With columns name and id, reading forwards from ('B', 7) in ascending order asks for
        // (name, id) > ('B', 7): ('B', 8) follows, ('B', 6) does not. Reading backwards or sorting
        // descending turns the sign, and both together restore it.
        const QString comparison =
            QString(forwards != query_.descending ? ">" : "<") + (inclusive ? "=" : "");
        return Sql(QString("(%1) %2 (?)").arg(expressions.join(", "), comparison), Sql::join(values, ", "));
    }

    Rows read(const Sql& condition, bool forwards, int limit)
    {
        QStringList order;
        // All columns share one direction, because the comparison in beyond() has a single sign
        // for the whole tuple.
        for (const db::Column* column : orderColumns())
            order << expression(*column) + (forwards != query_.descending ? "" : " DESC");
        const db::Selection selection{query_.where && searchCondition(query_) && condition, order.join(", "),
                                      limit};
        Rows rows;
        for (db::Cursor cursor = database_.query(table_, selection); cursor.next();) {
            const std::shared_ptr<void> row = newRow_();
            cursor.read(table_, row.get());
            rows.push_back(row);
        }
        return rows;
    }

    /// In the list's order, whichever way it was read.
    Rows page(const Sql& condition, bool forwards, bool& isLast)
    {
        Rows rows = read(condition, forwards, pageSize);
        // If exactly 100 rows were left this stays false, and the next read comes back empty and
        // sets it.
        isLast = std::ssize(rows) < pageSize;
        // Backwards, SQL sorts in reverse so that the limit takes the rows nearest the boundary;
        // here they return to list order.
        if (!forwards)
            std::reverse(rows.begin(), rows.end());
        return rows;
    }

    db::Database& database_;
    const db::Table& table_;
    std::function<std::shared_ptr<void>()> newRow_;
};

// Holds everything after one read, so both flags keep their initial true and readMore() adds
// nothing. The query's `where` is not applied here: `read_` decides which rows there are to
// search.
class RowsInMemory : public RowSource {
public:
    RowsInMemory(const db::Table* table, std::function<Rows()> read) : table_(table), read_(std::move(read))
    {
    }

    int readStart() override
    {
        rows_ = read_();
        if (query_.searched) {
            std::erase_if(rows_, [this](const RowPointer& row) {
                return !isFoundIn(*query_.searched, row.get(), query_.search,
                                  !isLongText(query_.searched->picture));
            });
        }
        std::stable_sort(rows_.begin(), rows_.end(), [this](const RowPointer& a, const RowPointer& b) {
            // Swapping the arguments, instead of reversing the sorted rows, keeps equal rows in
            // the order that `read_` gave them.
            return query_.descending ? precedes(b.get(), a.get()) : precedes(a.get(), b.get());
        });
        return 0;
    }

    int readEnd() override { return readStart() + static_cast<int>(rows_.size()) - 1; }

    int readAround(const std::vector<Value>& key, int position) override
    {
        readStart();
        const int found = positionOfKey(table_, rows_, key);
        return found >= 0 ? found : position;
    }

    int readAt(const ListColumn& column, const QString& text) override
    {
        // Searches the rows already read, without calling `read_` again.
        const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const RowPointer& row) {
            return isFoundIn(column, row.get(), text, true);
        });
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }

    Rows readMore(bool) override { return {}; }

private:
    bool precedes(const void* a, const void* b) const
    {
        int order = query_.sorted ? compare(query_.sorted->value(a), query_.sorted->value(b)) : 0;
        for (const db::Column* column : query_.order)
            order = order != 0 ? order : compare(column->get(a), column->get(b));
        return order < 0;
    }

    const db::Table* table_;
    std::function<Rows()> read_;
};

} // namespace

std::unique_ptr<RowSource> pagedRows(db::Database& database, const db::Table& table,
                                     std::function<std::shared_ptr<void>()> newRow)
{
    // Without a key, rows with equal values could not be told apart at a page's edge.
    if (table.keyColumns().empty())
        throw std::logic_error(table.name.toStdString() + " has no key to read pages by.");
    return std::make_unique<PagedRows>(database, table, std::move(newRow));
}

std::unique_ptr<RowSource> rowsInMemory(const db::Table* table, std::function<Rows()> read)
{
    return std::make_unique<RowsInMemory>(table, std::move(read));
}

db::Sql searchCondition(const RowQuery& query)
{
    return query.searched ? searchIn(*query.searched, query.search, !isLongText(query.searched->picture))
                          : Sql();
}

} // namespace ui
