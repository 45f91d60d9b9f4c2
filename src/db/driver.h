#pragma once

#include "db/database.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// For db/ alone: all that differs between the engines. sqlite.cpp and postgresql.cpp have one side each.

namespace db {

/// A failure as an engine reported it, before it is put into words.
struct Failure {
    enum class Cause {
        Duplicate,
        InUse,
        NoReference,
        TooLong,
        OutOfRange,
        Missing,
        Check,
        Busy,
        Unavailable,
        Foreign,
        ReadOnly,
        Full,
        Damaged,
        Other,
    };

    Cause cause = Cause::Other;
    QString detail;
    /// Words of the engine's own, for a cause that needs more than the cause to be told.
    QString message;
    /// The row that exists already, is in use or does not exist, as far as the engine tells.
    QString table;
    QStringList columns;
    QString key;
    /// The table that still refers to it.
    QString usedBy;
};

/// What a statement does, and to which table.
struct Intent {
    enum class Verb { Select, Insert, Update, Delete, Other };

    explicit Intent(const QString& sql);
    bool writes() const { return verb != Verb::Select && verb != Verb::Other; }

    Verb verb = Verb::Other;
    QString table;
};

/// A statement in an engine's own spelling.
struct Spelling {
    QString text;
    QVariantList values;
};

/// The date that a text in the form 2017-01-31 holds, with anything after it, read as Value reads a date
/// from a text (an impossible day is the null date); nothing for any other text, which Value reads the long
/// way. Both engines hand dates as such texts, and a long read asks for many.
inline std::optional<QDate> plainDate(const char* text, qsizetype length)
{
    if (length < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    for (int at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        int& part = parts[at < 4 ? 0 : at < 7 ? 1 : 2];
        part = part * 10 + (text[at] - '0');
    }
    return QDate(parts[0], parts[1], parts[2]);
}

/// The rows of a read, taken from the engine's own handle beneath Qt, which would box each value of each row
/// in a QVariant first.
class Rows {
public:
    virtual ~Rows() = default;

    /// Moves to the next row; false at the end, or with the error set when the engine failed.
    virtual bool next(QSqlError& error) = 0;
    /// The value of the usual pairs of a column's type and the type wanted, read straight from the engine;
    /// nothing for the others.
    virtual std::optional<Value> value(int column, Type type) const = 0;
    /// Reads an integer, a flag or an amount in ten-thousandths, as value() reads it, from a column that
    /// holds it as the engine's own type; false for the others. These two hand their result through an
    /// argument, which the processor reads back at once, where a returned std::optional made it wait.
    virtual bool number(int column, Type type, qint64& number) const = 0;
    /// Lends the bytes of a text column, which stay until the next row; false for the other columns.
    virtual bool utf8(int column, QByteArrayView& text) const = 0;
    /// The field as Qt reads it, for the rest.
    virtual QVariant field(int column) const = 0;
    virtual int rowsChanged() const = 0;
};

/// The reads of one connection that run beneath Qt.
class Reads {
public:
    virtual ~Reads() = default;

    /// Runs a statement that only reads. On failure the error is set and there are no rows.
    virtual std::unique_ptr<Rows> run(const Spelling& statement, QSqlError& error) = 0;
    /// Ends every statement, before the connection closes.
    virtual void close() = 0;
};

/// Queries and, sent right after them, a statement whose outcome is collected later, so that the server runs
/// each while the rows of those before are read.
class Pipeline {
public:
    virtual ~Pipeline() = default;

    /// Sends them all, the statement if any last. On failure the error is set and nothing has run.
    virtual bool send(const std::vector<const Spelling*>& queries, const Spelling* then,
                      QSqlError& error) = 0;
    /// Waits for the rows of the next query sent. If it failed, the error is set, there are no rows, and
    /// nothing sent after it has run.
    virtual std::unique_ptr<Rows> next(QSqlError& error) = 0;
    /// Waits for all that was sent; the error is set if any of it failed.
    virtual QSqlError finish() = 0;
    /// Whether something has been sent whose outcome is yet to be collected.
    virtual bool isOpen() const = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual QString qtName() const = 0;
    virtual void configure(QSqlDatabase& handle, const Location& location) const = 0;
    /// What each new connection runs first. It changes nothing in the database.
    virtual QStringList settings() const = 0;
    /// Begins a transaction. The error is not valid if that succeeded.
    virtual QSqlError begin(const QSqlDatabase& handle) const = 0;
    /// Whether other statements can run while a query's rows are fetched one by one.
    virtual bool canStream() const = 0;

    /// Appends the placeholder and the value of something that is not NULL.
    virtual void bind(const Value& value, Spelling& statement) const = 0;
    virtual Decimal amountOf(const QVariant& field) const = 0;

    /// Reads of its own for this connection, or nothing where Qt runs them.
    virtual std::unique_ptr<Reads> reads(const QSqlDatabase& handle) const = 0;
    /// A reading beneath Qt of the rows of a query that Qt has run, or nothing where Qt reads them.
    virtual std::unique_ptr<Rows> rowsOf(const QSqlQuery& query) const = 0;
    /// Pipelines for this connection, or nothing where the engine runs one statement at a time.
    virtual std::unique_ptr<Pipeline> pipeline(const QSqlDatabase& handle) const = 0;

    /// May run statements to find out more, but leaves the database as it was.
    virtual Failure diagnose(const QSqlError& error, const Spelling& statement,
                             QSqlDatabase& handle) const = 0;
};

const Driver& sqliteDriver();
const Driver& postgresqlDriver();

/// The failure in the user's words. The record, if any, is the one of `table` that was being written.
Error explain(const Failure& failure, const std::vector<const Table*>& tables, const Table* table = nullptr,
              const void* record = nullptr);
/// "Currency USD"
QString nameOfRow(const Table& table, const std::vector<Value>& key);

} // namespace db
