#pragma once

#include "db/error.h"
#include "db/sql.h"

#include <functional>
#include <memory>
#include <optional>

namespace db {

enum class Engine { SQLite, PostgreSQL };

/// Where the books are: the path of a file, or a postgresql:// address.
struct Location {
    QString address;
    /// The server's password, when the PostgreSQL client does not find it by itself. Held in memory only.
    QString password;

    Engine engine() const;
    /// The address without any password, fit to be shown.
    QString displayName() const;
};

/// How a read holds its rows until the transaction ends. SQLite has one writer at a time and needs none.
enum class Lock { None, Shared, Exclusive };

class Connection;
class Database;
class Statement;

/// The rows of a query, read forward once. It must not outlive its database.
class Cursor {
public:
    Cursor(Cursor&&) noexcept;
    ~Cursor();

    bool next();
    /// NULL reads as the type's none.
    Value value(int column, Type type) const;
    template <class T>
    T get(int column) const
    {
        // Numbers and amounts are read without a Value between, since a long read asks for millions.
        if constexpr (std::is_same_v<T, Decimal>)
            return Decimal::fromUnits(number(column, Type::Amount));
        else if constexpr (std::is_same_v<T, bool>)
            return number(column, Type::Flag) != 0;
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(number(column, Type::Integer));
        else
            return value(column, core::typeOf<T>()).template as<T>();
    }
    /// A text's UTF-8 bytes, without a copy: as get<QString>() would read it, valid until the next row.
    QByteArrayView utf8(int column) const;
    /// Fills a record from a row that has the table's columns first.
    void read(const Table& table, void* record) const;

private:
    friend class Database;
    friend class Pages;
    /// An integer, a flag as 0 for false and any other number for true, or an amount in ten-thousandths.
    qint64 number(int column, Type type) const;
    explicit Cursor(std::unique_ptr<Statement> statement);
    std::unique_ptr<Statement> statement_;
};

/// A query read forward a page at a time, so that neither engine holds more than a page of its rows however
/// many it has: a server would otherwise send them all before the first could be read. Each page is ordered
/// by a unique key and begins after the last row of the one before. Pages are read by statements of their
/// own, so other statements may run between the rows; in a transaction on a server each page sees what was
/// committed before it was read, unless the rows are locked.
class Pages {
public:
    /// One column of the key, as the query names it, and its type.
    struct KeyColumn {
        QString name;
        Type type;
        /// Where the query selects it; by default the key's columns come first, in their order.
        int at = -1;
    };

    /// The query must not end in ORDER BY or LIMIT.
    Pages(Database& database, Sql select, std::vector<KeyColumn> key, int rowsPerPage = 10'000);
    /// The rows of a table that the condition selects, in the order of these of its columns and then of
    /// its key, as ORDER BY would give them. Its columns come first in each row.
    Pages(Database& database, const Table& table, const Sql& where, const std::vector<const Column*>& order,
          int rowsPerPage = 10'000);
    Pages(Pages&&) noexcept;
    ~Pages();

    /// The columns that an ORDER BY of plain names of the table's columns ("Code, ID") names, or nothing if
    /// the table has no key or the order is anything else.
    static std::optional<std::vector<const Column*>> orderOf(const Table& table, const Sql& order);

    bool next();
    /// NULL reads as the type's none.
    Value value(int column, Type type) const;
    template <class T>
    T get(int column) const
    {
        return page_->get<T>(column);
    }
    /// Fills a record from a row that has the table's columns first.
    void read(const Table& table, void* record) const;

private:
    Sql nextPage() const;

    Database& database_;
    Sql select_;
    std::vector<KeyColumn> key_;
    int rowsPerPage_;
    std::unique_ptr<Cursor> page_;
    int rowsInPage_ = 0;
    /// The key of the last row read; empty before the first.
    std::vector<Value> last_;
};

/// Which rows of a table, in which order.
struct Selection {
    Sql where;
    /// What follows ORDER BY; empty for the key.
    Sql order;
    /// 0 for all.
    int limit = 0;
    Lock lock = Lock::None;
};

/// One connection. It belongs to the thread that opened it. Every failure is thrown as db::Error.
class Database {
public:
    /// Connects to a database that exists; open() also creates and migrates one. The tables lend their
    /// words to messages.
    explicit Database(Location location, std::vector<const Table*> tables = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const Location& location() const;
    Engine engine() const;
    const std::vector<const Table*>& tables() const;

    // Statements

    /// Returns the number of rows changed.
    int execute(const Sql& statement);
    Cursor query(const Sql& statement);
    /// The rows of these queries, to be read in their order. Inside a transaction a server is sent them all
    /// at once, and after them the statement deferred, if any: it runs each while the rows of those before
    /// are read. A query left unread still runs.
    std::vector<Cursor> queries(const std::vector<Sql>& selects);
    bool exists(const Sql& select);
    /// Runs a statement that changes rows, by the next statement of the transaction at the latest: a server
    /// is sent it right after the next query, and runs it while that query's rows are read. Its failure is
    /// thrown by the next statement or by the commit, and dooms the transaction as any failure does. That
    /// query may not see what it changes; every statement after does. Outside a transaction, and on SQLite,
    /// it runs at once.
    void defer(const Sql& statement);

    /// The first column of the first row; none when there is no row.
    template <class T>
    T value(const Sql& select)
    {
        Cursor rows = query(select);
        return rows.next() ? rows.get<T>(0) : T{};
    }

    /// The first column of every row.
    template <class T>
    std::vector<T> values(const Sql& select)
    {
        std::vector<T> result;
        for (Cursor rows = query(select); rows.next();)
            result.push_back(rows.get<T>(0));
        return result;
    }

    /// The database's clock, to the millisecond: the server's, or for a file the workstation's.
    QDateTime now();
    /// The next id of the named counter, which no one is given again. Draw it in the transaction that uses
    /// it.
    int nextId(const QString& counter) { return nextIds(counter, 1); }
    /// The first of so many consecutive ids.
    int nextIds(const QString& counter, int count);

    /// The observer sees each statement before it runs, and the COMMIT of each transaction, but neither BEGIN
    /// nor ROLLBACK. What it throws is that statement's failure. An empty function ends the observing.
    void observe(std::function<void(const Sql&)> observer);

    // Transactions

    /// Runs the work as one transaction and returns its result; an exception rolls it back. Inside another
    /// transaction it joins that one. The outermost is run again after a deadlock or a busy database, so the
    /// work must start from its arguments each time and must not wait for the user. A failed
    /// statement or inner transaction dooms the whole, even if the work catches the exception.
    template <class Work>
    auto transact(Work&& work)
    {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            runTransaction(work);
        } else {
            std::optional<Result> result;
            runTransaction([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }
    bool inTransaction() const;

    // Records

    template <Record R>
    std::vector<R> select(const Selection& selection)
    {
        std::vector<R> result;
        for (Cursor rows = query(R::table(), selection); rows.next();)
            rows.read(R::table(), &result.emplace_back());
        return result;
    }

    template <Record R>
    std::vector<R> all(const Sql& where = {}, const Sql& order = {})
    {
        return select<R>({where, order});
    }

    template <Record R>
    std::optional<R> first(const Sql& where = {}, const Sql& order = {}, Lock lock = Lock::None)
    {
        R record;
        return readFirst(R::table(), {where, order, 1, lock}, &record) ? std::optional(std::move(record))
                                                                       : std::nullopt;
    }

    /// The row with this key, its parts in the order of the record.
    template <Record R, class... Key>
    std::optional<R> find(const Key&... key)
    {
        return first<R>(hasKey(R::table(), {Value(key)...}));
    }

    /// As find(), but a missing row is an error.
    template <Record R, class... Key>
    R get(const Key&... key)
    {
        R record;
        readByKey(R::table(), {Value(key)...}, Lock::None, &record);
        return record;
    }

    /// The stored state of this record's row; a missing row is an error.
    template <Record R>
    R reread(const R& record, Lock lock = Lock::None)
    {
        R stored;
        readByKey(R::table(), R::table().keyOf(&record), lock, &stored);
        return stored;
    }

    template <Record R>
    int count(const Sql& where = {})
    {
        return count(R::table(), where);
    }

    template <Record R>
    bool any(const Sql& where = {})
    {
        return any(R::table(), where);
    }

    template <Record R>
    void insert(const R& record)
    {
        insert(R::table(), &record);
    }

    /// Writes the columns in which `after` differs from `before` to the row with `before`'s key.
    template <Record R>
    void update(const R& before, const R& after)
    {
        update(R::table(), &before, &after);
    }

    /// Inserts the record, or overwrites the row that has its key.
    template <Record R>
    void put(const R& record)
    {
        put(R::table(), &record);
    }

    template <Record R>
    void remove(const R& record)
    {
        remove(R::table(), &record);
    }

    template <Record R>
    int removeAll(const Sql& where)
    {
        return removeAll(R::table(), where);
    }

    // The same for code that knows a record only by its table.

    static Sql hasKey(const Table& table, const std::vector<Value>& key);
    Cursor query(const Table& table, const Selection& selection);
    bool readFirst(const Table& table, const Selection& selection, void* record);
    void readByKey(const Table& table, const std::vector<Value>& key, Lock lock, void* record);
    int count(const Table& table, const Sql& where);
    bool any(const Table& table, const Sql& where);
    void insert(const Table& table, const void* record);
    void update(const Table& table, const void* before, const void* after);
    void put(const Table& table, const void* record);
    void remove(const Table& table, const void* record);
    int removeAll(const Table& table, const Sql& where);

    /// What ends a SELECT that takes this lock.
    Sql lockClause(Lock lock) const;
    /// Waits for a turn at each row of the table whose integer key lies in the range, in the order of the
    /// key, and holds it until the transaction ends. Shared turns go together and an exclusive one alone,
    /// each granted in the order of asking, which a server's row locks are not: they grant a shared lock
    /// even while someone waits for the exclusive one. SQLite, with one writer at a time, has no turns.
    void awaitTurns(const QString& table, const QString& key, int first, int last, Lock lock);
    /// The rows that the query selects, for the caller to sum their measures by their keys: the keys come
    /// first, then the measures, by these names. The server sums them itself by hashing, which costs less
    /// than handing every row over; SQLite would sort them, so it hands them over as they are.
    Sql toSum(const Sql& rows, const QStringList& keys, const QStringList& measures) const;
    /// Brings what the engine knows of the spread of these columns' values up to date, before queries that
    /// select by them after a change to many of the table's rows. A server plans by those figures, and until
    /// it counts again on its own it would take the rows just changed for a few; SQLite plans without them.
    /// Each column must hold few distinct values, which the server finds in a small sample of any table.
    void countValuesOf(const QString& table, const QStringList& columns);
    /// What follows FROM in a query of the first rows of a table in the order of an index, from where a
    /// condition on the index's columns begins them: at most `limit` rows, which keep the table's name. The
    /// query's columns may hold any other condition, but the query adds no WHERE, ORDER BY or LIMIT of its
    /// own. A server that saw the other conditions in the WHERE could weigh them and read the rows another
    /// way, sorting all of them for each page, so it is given the seek alone; SQLite follows the index that
    /// the seek and the order name, and would only copy each row once more.
    Sql firstRows(const QString& table, const Sql& seek, const QString& order, int limit) const;

private:
    void runTransaction(const std::function<void()>& work);

    int write(const Sql& statement, const Table* table, const void* record);

    std::unique_ptr<Connection> connection_;
};

} // namespace db
