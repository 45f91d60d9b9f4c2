#pragma once

#include "db/database.h"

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
