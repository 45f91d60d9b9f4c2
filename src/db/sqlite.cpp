#include "db/sqlite.h"

#include "db/driver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

#include <charconv>
#include <optional>
#include <string>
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
    // By _rowid_, since a table may have a column of its own called RowID, which then stands for rowid.
    const QString key =
        QString(R"(SELECT "%1" FROM "%2" WHERE _rowid_ = ?)").arg(columns.join(R"(" || ', ' || ")"), table);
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

// Bound rows

/// Reads the rows of the JSON text that BoundRows writes, a row at a time, without the engine's general
/// parse of JSON: json_each with a cast of each column read a balance row's text anew for every column.
class BoundRowsText {
public:
    explicit BoundRowsText(std::string text) : text_(std::move(text)) {}

    /// Moves to the next row; false at the end. A text in any other form fails.
    bool next(bool& ok)
    {
        ok = true;
        values_.clear();
        if (at_ == 0) {
            if (!take('['))
                return ok = false;
            skipSpace();
            if (peek() == ']')
                return false;
        } else if (!take(',')) {
            ok = take(']');
            skipSpace();
            ok = ok && at_ == text_.size();
            return false;
        }
        if (!take('['))
            return ok = false;
        skipSpace();
        if (peek() == ']') {
            ++at_;
            return true;
        }
        do {
            if (!value())
                return ok = false;
        } while (take(','));
        return ok = take(']');
    }

    /// Sets the statement's result to the value of the row's column; NULL past its last column.
    void result(sqlite3_context* context, int column) const
    {
        if (column >= int(values_.size())) {
            sqlite3_result_null(context);
            return;
        }
        const Value& value = values_[std::size_t(column)];
        if (value.isText)
            sqlite3_result_text(context, value.text.data(), int(value.text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_result_int64(context, value.number);
    }

private:
    struct Value {
        bool isText = false;
        sqlite3_int64 number = 0;
        std::string text;
    };

    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void skipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t'))
            ++at_;
    }

    bool take(char expected)
    {
        skipSpace();
        if (peek() != expected)
            return false;
        ++at_;
        return true;
    }

    bool value()
    {
        skipSpace();
        Value& value = values_.emplace_back();
        if (peek() != '"') {
            const char* first = text_.data() + at_;
            const auto [end, failure] = std::from_chars(first, text_.data() + text_.size(), value.number);
            at_ += std::size_t(end - first);
            return failure == std::errc();
        }
        value.isText = true;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c != '\\') {
                value.text += c;
                continue;
            }
            if (++at_ == text_.size())
                return false;
            switch (text_[at_]) {
            case '"':
            case '\\':
            case '/': value.text += text_[at_]; break;
            case 'n': value.text += '\n'; break;
            case 't': value.text += '\t'; break;
            case 'r': value.text += '\r'; break;
            case 'b': value.text += '\b'; break;
            case 'f': value.text += '\f'; break;
            case 'u': {
                // BoundRows escapes only the control characters, which are below 0x80.
                unsigned code = 0;
                const char* first = text_.data() + at_ + 1;
                if (text_.size() - at_ < 5 || std::from_chars(first, first + 4, code, 16).ptr != first + 4 ||
                    code >= 0x80)
                    return false;
                value.text += char(code);
                at_ += 4;
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    std::string text_;
    std::size_t at_ = 0;
    std::vector<Value> values_;
};

struct BoundRowsCursor : sqlite3_vtab_cursor {
    std::optional<BoundRowsText> rows;
    bool onRow = false;
    sqlite3_int64 row = 0;
};

/// The hidden column that takes the text.
constexpr int boundRowsArgument = sqliteBoundColumns;

int connectBoundRows(sqlite3* handle, void*, int, const char* const*, sqlite3_vtab** table, char**)
{
    QStringList columns;
    for (int column = 0; column < sqliteBoundColumns; ++column)
        columns << QString("c%1").arg(column);
    const QByteArray schema = QString("CREATE TABLE x(%1, rows HIDDEN)").arg(columns.join(", ")).toUtf8();
    if (const int result = sqlite3_declare_vtab(handle, schema.constData()); result != SQLITE_OK)
        return result;
    *table = new sqlite3_vtab{};
    return SQLITE_OK;
}

int disconnectBoundRows(sqlite3_vtab* table)
{
    delete table;
    return SQLITE_OK;
}

/// The rows must be given; they are read once, in their order.
int bestBoundRowsIndex(sqlite3_vtab*, sqlite3_index_info* index)
{
    for (int i = 0; i < index->nConstraint; ++i) {
        const auto& constraint = index->aConstraint[i];
        if (constraint.iColumn == boundRowsArgument && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            if (!constraint.usable)
                return SQLITE_CONSTRAINT;
            index->aConstraintUsage[i].argvIndex = 1;
            index->aConstraintUsage[i].omit = 1;
            index->estimatedCost = 1000;
            index->estimatedRows = 1000;
            return SQLITE_OK;
        }
    }
    return SQLITE_CONSTRAINT;
}

int openBoundRows(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    *cursor = new BoundRowsCursor{};
    return SQLITE_OK;
}

int closeBoundRows(sqlite3_vtab_cursor* cursor)
{
    delete static_cast<BoundRowsCursor*>(cursor);
    return SQLITE_OK;
}

int nextBoundRow(sqlite3_vtab_cursor* base)
{
    auto* cursor = static_cast<BoundRowsCursor*>(base);
    bool ok = true;
    cursor->onRow = cursor->rows->next(ok);
    ++cursor->row;
    if (ok)
        return SQLITE_OK;
    sqlite3_free(cursor->pVtab->zErrMsg);
    cursor->pVtab->zErrMsg = sqlite3_mprintf("The bound rows are not in their form.");
    return SQLITE_ERROR;
}

int filterBoundRows(sqlite3_vtab_cursor* base, int, const char*, int arguments, sqlite3_value** argument)
{
    auto* cursor = static_cast<BoundRowsCursor*>(base);
    const char* text =
        arguments == 1 ? reinterpret_cast<const char*>(sqlite3_value_text(argument[0])) : nullptr;
    cursor->rows.emplace(text ? std::string(text, std::size_t(sqlite3_value_bytes(argument[0]))) : "[]");
    cursor->row = -1;
    return nextBoundRow(base);
}

int boundRowsAtEnd(sqlite3_vtab_cursor* cursor)
{
    return !static_cast<BoundRowsCursor*>(cursor)->onRow;
}

int boundRowsColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    const auto* cursor = static_cast<BoundRowsCursor*>(base);
    if (column == boundRowsArgument)
        sqlite3_result_null(context);
    else
        cursor->rows->result(context, column);
    return SQLITE_OK;
}

int boundRowId(sqlite3_vtab_cursor* cursor, sqlite3_int64* id)
{
    *id = static_cast<BoundRowsCursor*>(cursor)->row;
    return SQLITE_OK;
}

const sqlite3_module boundRowsModule = {
    .iVersion = 0,
    .xCreate = nullptr,
    .xConnect = connectBoundRows,
    .xBestIndex = bestBoundRowsIndex,
    .xDisconnect = disconnectBoundRows,
    .xDestroy = disconnectBoundRows,
    .xOpen = openBoundRows,
    .xClose = closeBoundRows,
    .xFilter = filterBoundRows,
    .xNext = nextBoundRow,
    .xEof = boundRowsAtEnd,
    .xColumn = boundRowsColumn,
    .xRowid = boundRowId,
};

/// upper() as SQLite's own computes it, A to Z alone, without taking memory for each row: a run's condition
/// on the journal numbers asks it of every header it reads. A short text is folded on the stack, and the
/// result is copied into the value that the statement keeps from row to row.
void upperCase(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text)
        return;
    const int size = sqlite3_value_bytes(arguments[0]);
    constexpr int shortText = 256;
    char onStack[shortText];
    std::string onHeap;
    char* folded = onStack;
    if (size > shortText) {
        onHeap.resize(std::size_t(size));
        folded = onHeap.data();
    }
    for (int at = 0; at < size; ++at)
        folded[at] = text[at] >= 'a' && text[at] <= 'z' ? char(text[at] - 'a' + 'A') : text[at];
    sqlite3_result_text(context, folded, size, SQLITE_TRANSIENT);
}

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
            throw Error(Error::Kind::Unavailable, "The SQLite connection cannot be reached beneath Qt.");
        sqlite3* connection = *static_cast<sqlite3* const*>(engine.constData());
        if (const int result =
                sqlite3_create_module_v2(connection, sqliteBoundRows, &boundRowsModule, nullptr, nullptr);
            result != SQLITE_OK)
            throw sqliteError(result, QString::fromUtf8(sqlite3_errmsg(connection)), handle.databaseName());
        if (const int result = sqlite3_create_function_v2(
                connection, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                upperCase, nullptr, nullptr, nullptr);
            result != SQLITE_OK)
            throw sqliteError(result, QString::fromUtf8(sqlite3_errmsg(connection)), handle.databaseName());
        return std::make_unique<SqliteReads>(connection);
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
