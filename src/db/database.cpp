/*
 * Turns records described by a Table into SQL and runs it, with plain statements beside it, over
 * the one Connection that a Database owns. Record calls build an Sql from the table's columns and
 * end in query(), execute() or write(); a statement that changes rows gets a transaction of its
 * own if none is open. Rows come back through a Cursor, or through Pages, which runs one limited
 * query after another. Column order ties the two directions together: columnList() writes it into
 * the SELECT and Cursor::read() counts on it. Where SQLite and PostgreSQL need different SQL, the
 * code branches on engine().
 */
#include "db/database.h"

#include "core/clock.h"
#include "core/text.h"
#include "db/connection.h"

#include <QUrl>
#include <QUrlQuery>

namespace db {
namespace {

QString columnList(const Table& table)
{
    QStringList names;
    for (const Column& column : table.columns)
        names << column.sqlName();
    return names.join(", ");
}

QString keyList(const Table& table)
{
    QStringList names;
    for (const Column* column : table.keyColumns())
        names << column->sqlName();
    return names.join(", ");
}

// An empty body drops the keyword too, so callers can append an optional part without a test. It
// also means that an empty condition selects every row.
Sql clause(const char* keyword, const Sql& body)
{
    return body.isEmpty() ? Sql() : keyword + body;
}

// Checks and converts one field on its way into a statement; what a caller passes as a condition
// or key does not come through here.
Value toStore(const Table& table, const Column& column, const void* record)
{
    Value value = column.get(record);
    if (column.type == Type::Text) {
        const QString text = core::clipped(value.toString());
        // size() counts UTF-16 units and costs nothing, so lengthOf() runs only for a text that
        // exceeds the limit by that count.
        if (column.maxLength > 0 && text.size() > column.maxLength &&
            core::lengthOf(text) > column.maxLength) {
            throw Error(Error::Kind::Invalid,
                        QString("%1: %2 can hold at most %3 characters.")
                            .arg(table.singular, column.name, QString::number(column.maxLength)));
        }
        value = text;
    }
    // Dates are kept with four-figure years, which a day after the last of 9999 would not have.
    const QDate date = column.type == Type::Date    ? value.as<QDate>()
                       : column.type == Type::Stamp ? value.as<QDateTime>().date()
                                                    : QDate();
    // A column of another type, or an empty date, leaves an invalid QDate here and passes.
    if (date.isValid() && date.year() > 9999) {
        throw Error(Error::Kind::Invalid,
                    QString("%1: %2 cannot lie past the year 9999.").arg(table.singular, column.name));
    }
    // What the column regards as its null is written as an empty Value, not as the type's none.
    return column.isNull(value) ? Value() : value;
}

// The values are gathered in the order of table.columns, the same in which columnList() names
// them; the single ? takes the whole list.
Sql insertion(const Table& table, const void* record)
{
    std::vector<Value> values;
    values.reserve(table.columns.size());
    for (const Column& column : table.columns)
        values.push_back(toStore(table, column, record));
    return Sql("INSERT INTO " + table.name + " (" + columnList(table) + ") VALUES (?)", Sql::list(values));
}

Error gone(const Table& table, const std::vector<Value>& key)
{
    return {Error::Kind::Gone, nameOfRow(table, key) + " no longer exists."};
}

} // namespace

Engine Location::engine() const
{
    // The comparison heeds case, and whatever has neither prefix is taken for the path of a file.
    const bool isServer = address.startsWith("postgresql://") || address.startsWith("postgres://");
    return isServer ? Engine::PostgreSQL : Engine::SQLite;
}

QString Location::displayName() const
{
    if (engine() == Engine::SQLite)
        return address;
    QUrl url(address);
    if (url.hasQuery()) {
        QUrlQuery options(url);
        // toDisplayString() leaves out a password that stands before the host, but not one given
        // as an option of the query, which is removed here.
        options.removeAllQueryItems("password");
        url.setQuery(options);
    }
    return url.toDisplayString();
}

Cursor::Cursor(std::unique_ptr<Statement> statement) : statement_(std::move(statement)) {}
// Defaulted here and not in the header, where Statement is only declared: destroying the
// unique_ptr needs the complete type.
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

bool Cursor::next()
{
    return statement_->next();
}

Value Cursor::value(int column, Type type) const
{
    return statement_->value(column, type);
}

qint64 Cursor::number(int column, Type type) const
{
    return statement_->number(column, type);
}

QByteArrayView Cursor::utf8(int column) const
{
    return statement_->utf8(column);
}

// Columns are matched by position alone, from 0 in the order of table.columns. Further columns in
// the row are ignored, which lets Pages append its own.
void Cursor::read(const Table& table, void* record) const
{
    int index = 0;
    for (const Column& column : table.columns)
        column.set(record, value(index++, column.type));
}

Pages::Pages(Database& database, Sql select, std::vector<KeyColumn> key, int rowsPerPage)
    : database_(database), select_(std::move(select)), key_(std::move(key)), rowsPerPage_(rowsPerPage)
{
    // With no rows per page, an empty page would count as a full one and next() would go on
    // fetching.
    if (rowsPerPage_ < 1)
        throw std::logic_error("Pages need at least one row each.");
    for (std::size_t column = 0; column < key_.size(); ++column) {
        if (key_[column].at < 0)
            key_[column].at = int(column);
    }
}

// Starts with an empty query and key, and fills in both below once the columns of the order are
// known.
Pages::Pages(Database& database, const Table& table, const Sql& where,
             const std::vector<const Column*>& order, int rowsPerPage)
    : Pages(database, Sql(), {}, rowsPerPage)
{
    if (table.keyColumns().empty())
        throw std::logic_error("Pages of " + table.name.toStdString() + " need its key.");
    // The key's columns go last, unless the order has them already, so that no two rows compare
    // equal: an order of Code with the key ID gives (Code, ID). Otherwise rows that share a Code
    // could be lost at the edge of a page.
    std::vector<const Column*> columns = order;
    for (const Column* column : table.keyColumns()) {
        if (std::ranges::find(columns, column) == columns.end())
            columns.push_back(column);
    }
    // A column that may be NULL is compared as two that cannot: whether it is NULL, which puts those
    // rows where the engine's ORDER BY puts them, and its value with NULL as the type's least.
    const bool nullsFirst = database.engine() == Engine::SQLite;
    QStringList extras;
    // The extra columns follow the table's own: with 5 columns, the first pair is read at 5 and 6.
    int at = int(table.columns.size());
    for (const Column* column : columns) {
        if (!column->isNull(Value::none(column->type))) {
            // The position comes from the pointer's distance to the first column, so the pointers
            // in the order must lead into this table's own columns.
            key_.push_back({column->sqlName(), column->type, int(column - table.columns.data())});
            continue;
        }
        const QString least = column->type == Type::Date    ? "'0001-01-01'"
                              : column->type == Type::Time  ? "'00:00:00'"
                              : column->type == Type::Stamp ? "'0001-01-01 00:00:00'"
                              : column->type == Type::Text  ? "''"
                                                            : "0";
        // The size of the key grows with each column, so the names stay distinct: a pair made
        // first is page_key_0_null and page_key_0, and one right after it uses page_key_2.
        const QString name = QString("page_key_%1").arg(key_.size());
        // A row comparison that meets a NULL is not true, so without these two columns the rows
        // with NULL would drop out of later pages.
        extras << QString("CASE WHEN %1 IS NULL THEN %2 ELSE %3 END AS %4_null")
                      .arg(column->sqlName(), nullsFirst ? "0" : "1", nullsFirst ? "1" : "0", name)
               << QString("coalesce(%1, %2) AS %3").arg(column->sqlName(), least, name);
        key_.push_back({name + "_null", Type::Integer, at++});
        key_.push_back({name, column->type, at++});
    }
    extras.prepend(columnList(table));
    select_ = Sql("SELECT " + extras.join(", ") + " FROM " + table.source()) + clause("WHERE", where);
}

// Each part must be a bare column name, so "Code DESC" or an expression gives nothing. An empty
// order gives an empty list instead, which Pages completes with the key. The pointers returned
// lead into the table, which must outlive them.
std::optional<std::vector<const Column*>> Pages::orderOf(const Table& table, const Sql& order)
{
    if (table.keyColumns().empty() || !order.values().empty())
        return std::nullopt;
    std::vector<const Column*> columns;
    for (const QString& part : order.text().split(',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        const auto column = std::ranges::find_if(table.columns, [&](const Column& column) {
            return name.compare(column.name, Qt::CaseInsensitive) == 0 || name == column.sqlName();
        });
        if (column == table.columns.end())
            return std::nullopt;
        columns.push_back(&*column);
    }
    return columns;
}

Pages::Pages(Pages&&) noexcept = default;
Pages::~Pages() = default;

// With 3 rows a page, 7 rows come as 3, 3 and 1, and the short page ends the reading without
// another query. 6 rows come as 3 and 3, and a third, empty page ends it. The call to itself goes
// one level deep, since a fresh page either has a row or is short.
bool Pages::next()
{
    if (page_ && page_->next()) {
        // Only the last row of a full page has a page after it.
        if (++rowsInPage_ == rowsPerPage_) {
            // The key is copied while its row is still current, since nextPage() needs it after
            // the cursor has moved on.
            last_.resize(key_.size());
            for (std::size_t column = 0; column < key_.size(); ++column)
                last_[column] = page_->value(key_[column].at, key_[column].type);
        }
        return true;
    }
    // A page that was not full was the last one.
    if (page_ && rowsInPage_ < rowsPerPage_)
        return false;
    // Without this, the old statement would stay open until the new one had run, because the
    // assignment frees it last.
    page_.reset();
    page_ = std::make_unique<Cursor>(database_.query(nextPage()));
    rowsInPage_ = 0;
    return next();
}

// Valid only after next() has returned true; before that there is no page to read from.
Value Pages::value(int column, Type type) const
{
    return page_->value(column, type);
}

void Pages::read(const Table& table, void* record) const
{
    page_->read(table, record);
}

Sql Pages::nextPage() const
{
    if (key_.empty())
        throw std::logic_error("Pages need a key.");
    QStringList names;
    for (const KeyColumn& column : key_)
        names << column.name;
    const QString key = names.join(", ");
    // Rows compare column by column from the left: after ('B', 7) come ('B', 8) and ('C', 1). The
    // first page has no last row and so no condition.
    const Sql after = last_.empty() ? Sql() : Sql("(" + key + ") > (?)", Sql::list(last_));
    // The query is nested because WHERE cannot use names given in the same SELECT, such as
    // page_key_0. The ORDER BY must name the same columns as the comparison, or pages would
    // overlap or skip rows.
    return Sql("SELECT * FROM (?) page", select_) + clause("WHERE", after) +
           Sql(QString("ORDER BY %1 LIMIT %2").arg(key).arg(rowsPerPage_));
}

Database::Database(Location location, std::vector<const Table*> tables)
    : connection_(std::make_unique<Connection>(std::move(location), std::move(tables)))
{
}

Database::~Database() = default;

const Location& Database::location() const
{
    return connection_->location();
}

Engine Database::engine() const
{
    return location().engine();
}

const std::vector<const Table*>& Database::tables() const
{
    return connection_->tables();
}

int Database::execute(const Sql& statement)
{
    // Not everything else can run inside a transaction.
    if (!inTransaction() && Intent(statement.text()).writes())
        return write(statement, nullptr, nullptr);
    return connection_->run(statement)->rowsChanged();
}

// Going through transact() lets a lone write be run again as an outermost transaction is, while
// one inside an open transaction joins it.
int Database::write(const Sql& statement, const Table* table, const void* record)
{
    return transact([&] { return connection_->run(statement, table, record)->rowsChanged(); });
}

void Database::defer(const Sql& statement)
{
    connection_->defer(statement);
}

Cursor Database::query(const Sql& statement)
{
    return Cursor(connection_->run(statement));
}

std::vector<Cursor> Database::queries(const std::vector<Sql>& selects)
{
    std::vector<Cursor> cursors;
    // Each Cursor is built here because its constructor is private: Database is a friend, but the
    // vector's emplace_back is not.
    for (std::unique_ptr<Statement>& statement : connection_->runAll(selects))
        cursors.push_back(Cursor(std::move(statement)));
    return cursors;
}

bool Database::exists(const Sql& select)
{
    return value<bool>(Sql("SELECT EXISTS (?)", select));
}

QDateTime Database::now()
{
    if (engine() == Engine::SQLite)
        return core::now();
    // clock_timestamp() moves on during a transaction, whereas the server's now() stays at its
    // start.
    return value<QDateTime>("SELECT CAST(clock_timestamp() AS timestamp(3))");
}

// Adds the count to the counter and works back to the first id: from 40, a draw of 5 stores 45 and
// returns 41. A counter not yet there is inserted with 5 and returns 1. The draw is a write that
// returns a row, so it runs through query(), which opens no transaction by itself; hence
// transact().
int Database::nextIds(const QString& counter, int count)
{
    const Sql draw("INSERT INTO TarneCounter (Name, LastID) VALUES (?, ?) ON CONFLICT (Name) "
                   "DO UPDATE SET LastID = TarneCounter.LastID + excluded.LastID RETURNING LastID",
                   counter, count);
    return transact([&] { return value<int>(draw) - count + 1; });
}

void Database::observe(std::function<void(const Sql&)> observer)
{
    connection_->observe(std::move(observer));
}

bool Database::inTransaction() const
{
    return connection_->inTransaction();
}

void Database::runTransaction(const std::function<void()>& work)
{
    connection_->transact(work);
}

// The values must come in the order of keyColumns(). A table without a key has to be refused,
// since no parts would leave no condition, and remove() would then reach every row.
Sql Database::hasKey(const Table& table, const std::vector<Value>& key)
{
    const auto columns = table.keyColumns();
    if (columns.empty() || columns.size() != key.size())
        throw std::logic_error("That is not the key of " + table.name.toStdString() + '.');
    std::vector<Sql> parts;
    parts.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i)
        parts.push_back(is(*columns[i], key[i]));
    return Sql::join(parts, " AND ");
}

Cursor Database::query(const Table& table, const Selection& selection)
{
    return query(Sql::join(
        {"SELECT " + columnList(table) + " FROM " + table.source(), clause("WHERE", selection.where),
         clause("ORDER BY", selection.order.isEmpty() ? Sql(keyList(table)) : selection.order),
         selection.limit > 0 ? Sql(QString("LIMIT %1").arg(selection.limit)) : Sql(),
         lockClause(selection.lock)},
        " "));
}

// The selection's own limit is disregarded, as one row is enough. Without a match the record is
// left as it was.
bool Database::readFirst(const Table& table, const Selection& selection, void* record)
{
    Cursor rows = query(table, {selection.where, selection.order, 1, selection.lock});
    if (!rows.next())
        return false;
    rows.read(table, record);
    return true;
}

void Database::readByKey(const Table& table, const std::vector<Value>& key, Lock lock, void* record)
{
    if (!readFirst(table, {.where = hasKey(table, key), .lock = lock}, record))
        throw gone(table, key);
}

int Database::count(const Table& table, const Sql& where)
{
    return value<int>(Sql("SELECT count(*) FROM " + table.source()) + clause("WHERE", where));
}

bool Database::any(const Table& table, const Sql& where)
{
    return exists(Sql("SELECT 1 FROM " + table.source()) + clause("WHERE", where));
}

void Database::insert(const Table& table, const void* record)
{
    write(insertion(table, record), &table, record);
}

// Only changed columns are checked and written, so another user's change to a different column
// survives. The row is sought by the old key, which allows the key itself to change: from 7 to 8
// it sets 8 where the key is 7.
void Database::update(const Table& table, const void* before, const void* after)
{
    std::vector<Sql> changes;
    for (const Column& column : table.columns) {
        if (column.get(before) != column.get(after))
            changes.emplace_back(column.sqlName() + " = ?", toStore(table, column, after));
    }
    const std::vector<Value> key = table.keyOf(before);
    const Sql row = hasKey(table, key);
    // With nothing changed there is no valid UPDATE to send, but a missing row must still be
    // reported, so its presence is asked for instead.
    const bool found =
        changes.empty() ? any(table, row)
                        : write(Sql("UPDATE " + table.name + " SET ? WHERE ?", Sql::join(changes, ", "), row),
                                &table, after) > 0;
    if (!found)
        throw gone(table, key);
}

void Database::put(const Table& table, const void* record)
{
    QStringList changes;
    for (const Column& column : table.columns) {
        if (!column.isKey)
            changes << column.sqlName() + " = excluded." + column.sqlName();
    }
    // A table whose columns all belong to the key has nothing to overwrite, and an UPDATE SET
    // without columns is no valid SQL.
    const QString action = changes.isEmpty() ? "NOTHING" : "UPDATE SET " + changes.join(", ");
    write(insertion(table, record) + Sql("ON CONFLICT (" + keyList(table) + ") DO " + action), &table,
          record);
}

void Database::remove(const Table& table, const void* record)
{
    const std::vector<Value> key = table.keyOf(record);
    if (removeAll(table, hasKey(table, key)) == 0)
        throw gone(table, key);
}

// An empty condition deletes every row of the table.
int Database::removeAll(const Table& table, const Sql& where)
{
    return execute(Sql("DELETE FROM " + table.name) + clause("WHERE", where));
}

Sql Database::lockClause(Lock lock) const
{
    // SQLite's grammar has no FOR SHARE or FOR UPDATE, so nothing may be appended there.
    if (lock == Lock::None || engine() == Engine::SQLite)
        return {};
    return lock == Lock::Shared ? "FOR SHARE" : "FOR UPDATE";
}

// Both ends of the range are included, and only keys of rows that exist get a lock. Call it inside
// a transaction, as these locks end with it. Asking in key order keeps two calls with overlapping
// ranges from each holding a key that the other awaits. Two names with the same hash would merely
// share turns.
void Database::awaitTurns(const QString& table, const QString& key, int first, int last, Lock lock)
{
    if (lock == Lock::None || engine() == Engine::SQLite)
        return;
    // The server's advisory locks take a pair of numbers: the table's name hashed, and the row's key.
    execute(Sql(QString("SELECT pg_advisory_xact_lock%1(hashtext('%2'), %3) FROM %2 WHERE %3 BETWEEN ? AND ? "
                        "ORDER BY %3")
                    .arg(lock == Lock::Shared ? "_shared" : "", table, key),
                first, last));
}

// The caller sums in either case: from the server each combination of keys arrives once, from
// SQLite perhaps many times. For the key Account and the measure Amount the server gets SELECT
// Account, sum(Amount) ... GROUP BY Account. At least one of each is needed, or a stray comma
// remains.
Sql Database::toSum(const Sql& rows, const QStringList& keys, const QStringList& measures) const
{
    if (engine() == Engine::SQLite)
        return Sql("SELECT * FROM (?) s", rows);
    QStringList sums;
    for (const QString& measure : measures)
        sums << "sum(" + measure + ")";
    return Sql(QString("SELECT %1, %2 FROM (?) s GROUP BY %1").arg(keys.join(", "), sums.join(", ")), rows);
}

void Database::countValuesOf(const QString& table, const QStringList& columns)
{
    if (engine() != Engine::PostgreSQL)
        return;
    // The server reads up to a page for each row of its sample, 30,000 rows by default, so that counting a
    // large table reads much of it. Columns of few values show as well in a tenth of that sample. A setting
    // made LOCAL lasts to the end of the outermost transaction, so the one that was in force is put back
    // after the count, and a later count in the same transaction takes the full sample again.
    transact([&] {
        const auto before = value<QString>("SELECT current_setting('default_statistics_target')");
        // The server samples 300 rows for each unit of this target, so 10 makes 3,000 rows. If the
        // count fails, the rollback restores the setting.
        execute("SELECT set_config('default_statistics_target', '10', true)");
        // The server lets only the owner of the table or the database, or a superuser, count it, and skips it
        // for any other login with a warning, which the connection does not show; the queries after are then
        // planned by the figures that the server last counted on its own.
        execute(QString("ANALYZE %1 (%2)").arg(table, columns.join(", ")));
        // set_config() is used because SET takes no bound values; its last argument, true, makes
        // the setting LOCAL.
        execute(Sql("SELECT set_config('default_statistics_target', ?, true)", before));
    });
}

// The seek must not be empty, as WHERE is written regardless. On the server the order is given
// twice: inside it decides which rows the limit keeps, and outside it sorts the result, since a
// subquery's order is not guaranteed to last.
Sql Database::firstRows(const QString& table, const Sql& seek, const QString& order, int limit) const
{
    const Sql first =
        Sql(table + " WHERE ?", seek) + Sql(QString("ORDER BY %1 LIMIT %2").arg(order).arg(limit));
    if (engine() == Engine::SQLite)
        return first;
    return Sql("(SELECT * FROM ?) " + table + " ORDER BY " + order, first);
}

} // namespace db
