#pragma once

#include "db/driver.h"

#include <deque>
#include <exception>
#include <unordered_map>

// For db/ alone: what stands behind Database and Cursor.

namespace db {

/// A statement that has run. It has its prepared query to itself, and hands it back when it ends.
class Statement {
public:
    Statement(Connection& connection, Spelling spelling);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool next();
    Value value(int column, Type type) const;
    /// As value(), for an integer, a flag (0 for false) or an amount in ten-thousandths.
    qint64 number(int column, Type type) const
    {
        // Here, where Cursor finds it, since a long read asks for millions.
        qint64 number = 0;
        if (rows_ && rows_->number(column, type, number))
            return number;
        return numberOfValue(column, type);
    }
    QByteArrayView utf8(int column) const
    {
        QByteArrayView text;
        if (rows_ && rows_->utf8(column, text))
            return text;
        return utf8OfValue(column);
    }
    int rowsChanged() const { return rows_ ? rows_->rowsChanged() : query_.numRowsAffected(); }

private:
    friend class Connection;

    qint64 numberOfValue(int column, Type type) const;
    QByteArrayView utf8OfValue(int column) const;

    Connection& connection_;
    Spelling spelling_;
    QSqlQuery query_;
    /// A read's rows as the engine holds them: all of the read, or a view of the query's rows.
    std::unique_ptr<Rows> rows_;
    /// The connection's generation if the query is prepared and can be used again, else 0.
    int preparedIn_ = 0;
    /// Sent to the server with others, and its rows not yet taken.
    bool pending_ = false;
    /// Where the rows tell a failure: one for the whole read, since Qt allocates each.
    QSqlError failure_;
    /// The texts of the row, for the columns that the engine's rows cannot lend.
    mutable std::vector<QByteArray> texts_;
};

class Connection {
public:
    Connection(Location location, std::vector<const Table*> tables);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const Location& location() const { return location_; }
    const std::vector<const Table*>& tables() const { return tables_; }
    void observe(std::function<void(const Sql&)> observer) { observer_ = std::move(observer); }

    /// The record that is being written, if any, lets a failure name it.
    std::unique_ptr<Statement> run(const Sql& sql, const Table* table = nullptr,
                                   const void* record = nullptr);
    /// See Database::queries().
    std::vector<std::unique_ptr<Statement>> runAll(const std::vector<Sql>& queries);
    /// See Database::defer().
    void defer(const Sql& sql);
    void transact(const std::function<void()>& work);
    bool inTransaction() const { return inTransaction_; }

private:
    friend class Statement;

    void open();
    void close();
    void reopenIfLost();
    Spelling spell(const Sql& sql) const;
    bool prepare(Statement& statement);
    void keep(Statement& statement);
    /// Runs a statement that has been spelled and shown to the observer.
    std::unique_ptr<Statement> execute(std::unique_ptr<Statement> statement, const Table* table,
                                       const void* record);
    /// Takes the rows of the queries sent before this one, and of this one, in their order; of all sent, if
    /// none is given.
    void fetch(const Statement* statement);
    /// Collects the rows of the queries sent and the outcome of the deferred statement, or runs that
    /// statement if it has not been sent yet.
    void settle();
    /// Drops the deferred statement, as the transaction ends without it.
    void discard();
    void control(const QString& command);
    void attempt(const std::function<void()>& work);
    void commit();
    void doom(std::exception_ptr failure);
    [[noreturn]] void fail(const QSqlError& error, const Spelling& statement, const Table* table = nullptr,
                           const void* record = nullptr);

    const Location location_;
    const std::vector<const Table*> tables_;
    const Driver& driver_;
    QSqlDatabase handle_;
    /// Counts the times that the handle was opened.
    int generation_ = 0;
    bool lost_ = false;
    std::unordered_multimap<QString, QSqlQuery> prepared_;
    std::unique_ptr<Reads> reads_;
    std::unique_ptr<Pipeline> pipeline_;
    /// The statement to run after the next query, until it is sent; then what was sent, until its outcome is
    /// collected.
    std::optional<Spelling> deferred_;
    bool deferredSent_ = false;
    /// The queries sent whose rows are yet to be taken, in the order sent; none for one that has ended.
    std::deque<Statement*> pending_;
    std::function<void(const Sql&)> observer_;
    bool inTransaction_ = false;
    /// The first failure inside the open transaction.
    std::exception_ptr doom_;
};

} // namespace db
