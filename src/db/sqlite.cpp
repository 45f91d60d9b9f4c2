#include "db/sqlite.h"

#include "db/driver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

#include <unordered_map>
#include <unordered_set>

namespace db {
namespace {

using Cause = Failure::Cause;

/// How long one attempt waits for another connection.
constexpr int patienceMs = 3000;

enum ResultCode {
    Permission = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    InputOutput = 10,
    Corrupt = 11,
    Full = 13,
    CannotOpen = 14,
    NotADatabase = 26,
};

// The extended codes whose cause differs from their primary code's.
enum ExtendedCode {
    /// The side files cannot be made beside the file.
    FolderReadOnly = ReadOnly | 6 << 8,
    /// The shared-memory file cannot grow: on a disk with no room left.
    SharedMemoryCannotGrow = InputOutput | 19 << 8,
};

Cause causeOf(int code, const QString& text)
{
    if (code == SharedMemoryCannotGrow)
        return Cause::Full;
    // The low byte is the primary code.
    switch (code & 0xff) {
    case Busy:
    case Locked: return Cause::Busy;
    case Permission:
    case ReadOnly: return Cause::ReadOnly;
    case InputOutput:
    case CannotOpen: return Cause::Unavailable;
    case Corrupt: return Cause::Damaged;
    case Full: return Cause::Full;
    case NotADatabase: return Cause::Foreign;
    default: break;
    }
    static const std::pair<const char*, Cause> beginnings[] = {
        {"UNIQUE constraint", Cause::Duplicate}, {"FOREIGN KEY constraint", Cause::NoReference},
        {"NOT NULL constraint", Cause::Missing}, {"CHECK constraint failed: length(", Cause::TooLong},
        {"CHECK constraint", Cause::Check},      {"integer overflow", Cause::OutOfRange},
        {"cannot store REAL", Cause::OutOfRange}};
    for (const auto& [beginning, cause] : beginnings) {
        if (text.startsWith(beginning))
            return cause;
    }
    return Cause::Other;
}

QSqlQuery ask(const QSqlDatabase& handle, const QString& text, const QVariantList& values = {})
{
    QSqlQuery query(handle);
    query.prepare(text);
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.exec();
    return query;
}

QStringList firstColumn(QSqlQuery query)
{
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

/// Fills in the first row of this table that refers to nothing, if there is one.
bool findOrphan(const QSqlDatabase& handle, const QString& table, Failure& failure)
{
    QSqlQuery orphan =
        ask(handle, "SELECT \"rowid\", parent, fkid FROM pragma_foreign_key_check(?)", {table});
    if (!orphan.next())
        return false;
    const QStringList columns =
        firstColumn(ask(handle, R"(SELECT "from" FROM pragma_foreign_key_list(?) WHERE id = ? ORDER BY seq)",
                        {table, orphan.value(2)}));
    const QString key =
        QString(R"(SELECT "%1" FROM "%2" WHERE rowid = ?)").arg(columns.join(R"(" || ', ' || ")"), table);
    failure.table = orphan.value(1).toString();
    failure.key = firstColumn(ask(handle, key, {orphan.value(0)})).value(0);
    failure.usedBy = table;
    return true;
}

/// SQLite does not say which reference failed. So the statement is run again with the test put off, the
/// catalogue is asked what it broke, and all of that is undone.
void findBrokenReference(const QSqlDatabase& handle, const Spelling& statement, Failure& failure)
{
    const Intent intent(statement.text);
    const bool deletes = intent.verb == Intent::Verb::Delete;
    ask(handle, "SAVEPOINT diagnosis");
    ask(handle, "PRAGMA defer_foreign_keys = ON");
    ask(handle, statement.text, statement.values);

    // The likeliest come first, since each costs a pass over its rows.
    QStringList suspects = firstColumn(ask(handle, R"(
        SELECT name FROM sqlite_schema t WHERE type = 'table'
        ORDER BY NOT EXISTS (SELECT 1 FROM pragma_foreign_key_list(t.name) WHERE "table" = ? COLLATE NOCASE),
                 t.rowid)",
                                           {intent.table}));
    if (!deletes)
        suspects.prepend(intent.table);
    for (const QString& table : suspects) {
        if (findOrphan(handle, table, failure))
            break;
    }
    if (deletes || (!failure.usedBy.isEmpty() && failure.usedBy != intent.table))
        failure.cause = Cause::InUse;

    ask(handle, "ROLLBACK TO diagnosis");
    ask(handle, "PRAGMA defer_foreign_keys = OFF");
    ask(handle, "RELEASE diagnosis");
}

/// What the file or its folder needs, in words that name them.
QString fileMessage(int code, const QFileInfo& file)
{
    if (code == FolderReadOnly)
        return QString("The folder %1 cannot be written. The books' side files must go there, beside %2.")
            .arg(QDir::toNativeSeparators(file.absolutePath()), file.fileName());
    if (code == SharedMemoryCannotGrow)
        return QString("The disk that holds %1 is full. Make room on it, and open the books again.")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    if ((code & 0xff) == NotADatabase)
        return QString("%1 is not a Tarne database.").arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    if ((code & 0xff) == Corrupt)
        return QString("The file %1 is damaged. It needs to be restored from a backup.")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    return {};
}

Failure failureOf(int code, const QString& text, const QString& path)
{
    return {.cause = causeOf(code, text), .detail = text, .message = fileMessage(code, QFileInfo(path))};
}

// Reads beneath Qt

/// The statements of one connection's reads: those at rest, to be run again, and those being read.
struct Statements {
    /// Not owned; null once the connection has closed.
    sqlite3* handle = nullptr;
    std::unordered_multimap<QString, sqlite3_stmt*> kept;
    std::unordered_set<sqlite3_stmt*> running;

    void finalizeKept()
    {
        for (const auto& [text, statement] : kept)
            sqlite3_finalize(statement);
        kept.clear();
    }

    /// The error as Qt would report it, from the code that the engine gave.
    QSqlError error(int code) const
    {
        return {QString(), QString::fromUtf8(sqlite3_errmsg(handle)), QSqlError::StatementError,
                QString::number(code)};
    }
};

/// How many prepared reads a connection keeps.
constexpr std::size_t mostKept = 500;

/// The rows of a read, stepped through with the engine's own calls. Its values are read from the engine as
/// they are asked for.
class SqliteRows : public Rows {
public:
    SqliteRows(std::shared_ptr<Statements> statements, QString text, sqlite3_stmt* statement)
        : statements_(std::move(statements)), text_(std::move(text)), statement_(statement)
    {
        statements_->running.insert(statement_);
    }

    ~SqliteRows() override
    {
        // After the connection closed, the statement is no more.
        if (!statements_->handle || !statements_->running.erase(statement_))
            return;
        // An unfinished statement would hold on to its snapshot, and hide what others write later.
        sqlite3_reset(statement_);
        if (statements_->kept.size() >= mostKept)
            statements_->finalizeKept();
        statements_->kept.emplace(std::move(text_), statement_);
    }

    /// Takes the first step, as Qt does when it runs a statement, so that what fails fails here.
    bool start(QSqlError& error)
    {
        step(error);
        pending_ = true;
        return !error.isValid();
    }

    bool next(QSqlError& error) override
    {
        if (pending_) {
            pending_ = false;
            return onRow_;
        }
        if (!onRow_)
            return false;
        if (!statements_->handle) {
            // As if the file had gone: the connection that ran it was lost, and opened again.
            error = QSqlError(QString(), "The connection was opened again.", QSqlError::ConnectionError,
                              QString::number(SQLITE_CANTOPEN));
            onRow_ = false;
            return false;
        }
        step(error);
        return onRow_;
    }

    std::optional<Value> value(int column, Type type) const override
    {
        requireStatement();
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL: return Value::none(type);
        case SQLITE_INTEGER: {
            const qint64 number = sqlite3_column_int64(statement_, column);
            switch (type) {
            case Type::Integer: return Value(number);
            case Type::Amount: return Value(Decimal::fromUnits(number));
            case Type::Flag: return Value(number != 0);
            default: return std::nullopt;
            }
        }
        case SQLITE_TEXT:
            if (type == Type::Date) {
                if (const auto date =
                        plainDate(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                                  sqlite3_column_bytes(statement_, column)))
                    return Value(*date);
                return std::nullopt;
            }
            if (type != Type::Text)
                return std::nullopt;
            return Value(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                                  sqlite3_column_bytes(statement_, column)));
        default: return std::nullopt;
        }
    }

    // These two read the column's value itself, which a connection used by one thread alone may: each of
    // the engine's calls by column takes the connection's lock, and a long read asks for millions of values.

    bool number(int column, Type, qint64& number) const override
    {
        requireStatement();
        sqlite3_value* value = sqlite3_column_value(statement_, column);
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: number = 0; return true;
        case SQLITE_INTEGER: number = sqlite3_value_int64(value); return true;
        default: return false;
        }
    }

    bool utf8(int column, QByteArrayView& text) const override
    {
        requireStatement();
        sqlite3_value* value = sqlite3_column_value(statement_, column);
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: text = QByteArrayView(); return true;
        case SQLITE_TEXT:
            text = QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                  sqlite3_value_bytes(value));
            return true;
        default: return false;
        }
    }

    QVariant field(int column) const override
    {
        requireStatement();
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        case SQLITE_INTEGER: return qint64(sqlite3_column_int64(statement_, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                              sqlite3_column_bytes(statement_, column));
        default:
            return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(statement_, column)),
                           sqlite3_column_bytes16(statement_, column) / qsizetype(sizeof(QChar)));
        }
    }

    int rowsChanged() const override { return sqlite3_changes(statements_->handle); }

private:
    /// A connection that was lost and opened again has ended its statements.
    void requireStatement() const
    {
        if (!statements_->handle)
            throw explain({Cause::Unavailable}, {});
    }

    void step(QSqlError& error)
    {
        const int result = sqlite3_step(statement_);
        onRow_ = result == SQLITE_ROW;
        if (!onRow_ && result != SQLITE_DONE) {
            error = statements_->error(result);
            sqlite3_reset(statement_);
        }
    }

    std::shared_ptr<Statements> statements_;
    QString text_;
    sqlite3_stmt* statement_;
    bool onRow_ = false;
    /// The first step has been taken, and next() has not yet seen it.
    bool pending_ = false;
};

class SqliteReads : public Reads {
public:
    explicit SqliteReads(sqlite3* handle) : statements_(std::make_shared<Statements>())
    {
        statements_->handle = handle;
    }
    ~SqliteReads() override { close(); }

    std::unique_ptr<Rows> run(const Spelling& spelling, QSqlError& error) override
    {
        sqlite3_stmt* statement = nullptr;
        if (auto kept = statements_->kept.extract(spelling.text)) {
            statement = kept.mapped();
        } else {
            const QByteArray text = spelling.text.toUtf8();
            const char* rest = nullptr;
            const int result = sqlite3_prepare_v3(statements_->handle, text.constData(), int(text.size()),
                                                  SQLITE_PREPARE_PERSISTENT, &statement, &rest);
            if (result != SQLITE_OK ||
                !QByteArrayView(rest, text.constData() + text.size()).trimmed().isEmpty()) {
                // As Qt does, one statement at a time.
                error = result != SQLITE_OK
                            ? statements_->error(result)
                            : QSqlError(QString(), "Unable to execute multiple statements at a time",
                                        QSqlError::StatementError, QString::number(SQLITE_MISUSE));
                sqlite3_finalize(statement);
                return nullptr;
            }
        }
        auto rows = std::make_unique<SqliteRows>(statements_, spelling.text, statement);
        for (int i = 0; i < spelling.values.size(); ++i) {
            if (const int result = bind(statement, i + 1, spelling.values[i]); result != SQLITE_OK) {
                error = statements_->error(result);
                return nullptr;
            }
        }
        return rows->start(error) ? std::move(rows) : nullptr;
    }

    void close() override
    {
        if (!statements_->handle)
            return;
        statements_->finalizeKept();
        for (sqlite3_stmt* statement : statements_->running)
            sqlite3_finalize(statement);
        statements_->running.clear();
        statements_->handle = nullptr;
    }

private:
    static int bind(sqlite3_stmt* statement, int index, const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.toLongLong());
        case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
        default: {
            const QString text = value.toString();
            return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)),
                                       SQLITE_TRANSIENT);
        }
        }
    }

    std::shared_ptr<Statements> statements_;
};

class SQLite : public Driver {
public:
    QString qtName() const override { return "QSQLITE"; }

    void configure(QSqlDatabase& handle, const Location& location) const override
    {
        if (location.address == ":memory:") {
            handle.setDatabaseName(location.address);
            return;
        }
        const QFileInfo file(location.address);
        if (!file.isFile())
            throw Error(Error::Kind::Unavailable,
                        QString("There is no database at %1.").arg(location.address));
        // SQLite would take a file of one byte for an empty database, and overwrite it.
        if (file.size() == 1)
            throw explain({.cause = Cause::Foreign, .message = fileMessage(NotADatabase, file)}, {});
        // Reading a read-only file leaves read-only side files, which would outlast the file's own
        // protection.
        const QString path = file.canonicalFilePath();
        for (const QString& side : QStringList{path + "-wal", path + "-shm"}) {
            if (QFile::exists(side) && !QFileInfo(side).isWritable())
                QFile::setPermissions(side, file.permissions());
        }
        handle.setDatabaseName(file.absoluteFilePath());
        handle.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(patienceMs));
    }

    QStringList settings() const override
    {
        return {"PRAGMA foreign_keys = ON", "PRAGMA synchronous = FULL", "PRAGMA cache_size = -65536"};
    }

    // A deferred transaction would fail at its first write, without waiting, when another has written.
    //
    // SQLite's own waiting looks ever more seldom, until a writer loses to everyone who came after it. So
    // here all who wait look equally often.
    QSqlError begin(const QSqlDatabase& handle) const override
    {
        ask(handle, "PRAGMA busy_timeout = 0");
        const QDeadlineTimer deadline(patienceMs);
        QSqlError error = ask(handle, "BEGIN IMMEDIATE").lastError();
        while (causeOf(error.nativeErrorCode().toInt(), error.databaseText()) == Cause::Busy &&
               !deadline.hasExpired()) {
            QThread::msleep(2);
            error = ask(handle, "BEGIN IMMEDIATE").lastError();
        }
        ask(handle, QString("PRAGMA busy_timeout = %1").arg(patienceMs));
        return error;
    }

    bool canStream() const override { return true; }

    void bind(const Value& value, Spelling& statement) const override
    {
        statement.text += '?';
        switch (value.type()) {
        case Type::Flag: statement.values << int(value.as<bool>()); break;
        case Type::Integer: statement.values << value.as<qint64>(); break;
        case Type::Rate: statement.values << value.as<double>(); break;
        case Type::Amount: statement.values << qint64(value.as<Decimal>().units()); break;
        default: statement.values << value.toString();
        }
    }

    Decimal amountOf(const QVariant& field) const override
    {
        // Where a sum of two integers overflows, SQLite goes on with a float.
        if (field.typeId() != QMetaType::LongLong)
            throw explain({Cause::OutOfRange, field.toString() + " is not a count of ten-thousandths"}, {});
        return Decimal::fromUnits(field.toLongLong());
    }

    std::unique_ptr<Reads> reads(const QSqlDatabase& handle) const override
    {
        const QVariant engine = handle.driver()->handle();
        if (qstrcmp(engine.typeName(), "sqlite3*") != 0)
            return nullptr;
        return std::make_unique<SqliteReads>(*static_cast<sqlite3* const*>(engine.constData()));
    }

    std::unique_ptr<Rows> rowsOf(const QSqlQuery&) const override { return nullptr; }
    std::unique_ptr<Pipeline> pipeline(const QSqlDatabase&) const override { return nullptr; }

    Failure diagnose(const QSqlError& error, const Spelling& statement, QSqlDatabase& handle) const override
    {
        Failure failure =
            failureOf(error.nativeErrorCode().toInt(), error.databaseText(), handle.databaseName());
        if (failure.detail.isEmpty())
            failure.detail = error.text();
        if (failure.cause == Cause::NoReference)
            findBrokenReference(handle, statement, failure);
        if (failure.cause == Cause::Duplicate) {
            static const QRegularExpression column(R"(\w+\.(\w+))");
            failure.table = Intent(statement.text).table;
            for (const auto& match : column.globalMatch(failure.detail))
                failure.columns << match.captured(1);
        }
        return failure;
    }
};

} // namespace

Error sqliteError(int code, const QString& text, const QString& path)
{
    return explain(failureOf(code, text, path), {});
}

const Driver& sqliteDriver()
{
    static const SQLite driver;
    return driver;
}

} // namespace db
