/*
 * Carries SQL to one database, SQLite or PostgreSQL, and turns an engine's failure into a thrown
 * error. A statement is spelled for the engine, run through the engine's own reads, a pipeline or
 * a prepared Qt query, and then read row by row; when it ends, a reusable query goes back to the
 * cache. Inside a transaction, queries and one deferred statement can travel together, and their
 * outcomes are taken in the order sent. The first failure there is remembered, stops later
 * statements and prevents the commit. Statements refer to their connection and call it as they
 * end, so it must outlive them.
 */
#include "db/connection.h"

#include "core/text.h"
#include "db/scanning.h"

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace db {
namespace {

constexpr int mostAttempts = 5;
// Idle queries only: one in use has been taken out of the cache.
constexpr std::size_t mostPrepared = 500;

// Relies on the order of Type: Date, Time and Stamp follow Text, so an absent date is stored as
// NULL, while 0 and the empty text are stored as themselves.
bool bindsAsNull(const Value& value)
{
    return value.isNull() || (value.type() > Type::Text && value.isNone());
}

/// PostgreSQL's refusal of a prepared statement whose tables have changed their columns since.
bool isStalePlan(const QSqlError& error)
{
    // PostgreSQL gives this code for other unsupported features too, so execute() also asks that
    // the query came from the cache.
    return error.nativeErrorCode() == "0A000";
}

Value storable(const Value& value, bool keepBlanks)
{
    if (value.type() == Type::Rate && !std::isfinite(value.as<double>()))
        throw Error(Error::Kind::Invalid, "A rate is out of range.");
    if (value.type() != Type::Text)
        return value;
    const QString text = keepBlanks ? value.toString() : core::clipped(value.toString());
    // PostgreSQL's texts cannot hold the character zero, so it is refused here for either engine.
    if (text.contains(QChar::Null))
        throw Error(Error::Kind::Invalid, "A text holds a character that cannot be stored.");
    // Qt would bind a default QString as NULL.
    return text.isEmpty() ? QString("") : text;
}

// Gives the value in the field's own type, a flag as an integer; Statement::value() then converts
// it to the type asked for. Types not listed go by way of their text.
Value valueOf(const QVariant& field)
{
    switch (field.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return field.toLongLong();
    case QMetaType::Double: return field.value<double>();
    case QMetaType::QDate: return field.toDate();
    case QMetaType::QTime: return field.toTime();
    case QMetaType::QDateTime: return field.toDateTime();
    default: return field.toString();
    }
}

} // namespace

// Made from no result, the query stays empty until the connection gives it one; a default
// QSqlQuery would look up Qt's default connection.
Statement::Statement(Connection& connection, Spelling spelling)
    : connection_(connection), spelling_(std::move(spelling)), query_(nullptr)
{
}

Statement::~Statement()
{
    connection_.keep(*this);
}

bool Statement::next()
{
    // The rows of queries sent earlier come first, so this may also fill other statements.
    if (pending_)
        connection_.fetch(this);
    if (rows_) {
        if (rows_->next(failure_))
            return true;
        // The end of the rows and a failure both give false; only failure_ tells them apart.
        if (failure_.isValid())
            connection_.fail(failure_, spelling_);
        return false;
    }
    if (query_.next())
        return true;
    if (query_.lastError().isValid())
        connection_.fail(query_.lastError(), spelling_);
    return false;
}

Value Statement::value(int column, Type type) const
{
    if (rows_) {
        if (std::optional<Value> value = rows_->value(column, type))
            return std::move(*value);
    }
    const QVariant field = rows_ ? rows_->field(column) : query_.value(column);
    // A NULL in the database reads as 0, the empty text or no date, never as a null Value.
    if (field.isNull())
        return Value::none(type);
    // The engines hold amounts differently, so the driver reads them: 12.34 is the integer 123400
    // in an SQLite file.
    return type == Type::Amount ? connection_.driver_.amountOf(field) : valueOf(field).to(type);
}

qint64 Statement::numberOfValue(int column, Type type) const
{
    const Value read = value(column, type);
    switch (type) {
    case Type::Amount: return read.as<Decimal>().units();
    case Type::Flag: return read.as<bool>() ? 1 : 0;
    default: return read.as<qint64>();
    }
}

QByteArrayView Statement::utf8OfValue(int column) const
{
    if (texts_.size() <= std::size_t(column))
        texts_.resize(column + 1);
    // The view lasts until this column is read here again or the statement ends. Growing the list
    // moves the arrays but not their characters, so views of other columns stay valid.
    texts_[column] = value(column, Type::Text).as<QString>().toUtf8();
    return texts_[column];
}

Connection::Connection(Location location, std::vector<const Table*> tables)
    : location_(std::move(location)), tables_(std::move(tables)),
      driver_(location_.engine() == Engine::SQLite ? sqliteDriver() : postgresqlDriver())
{
    open();
}

Connection::~Connection()
{
    close();
}

void Connection::open()
{
    static std::atomic<int> connections = 0;
    // Qt's connection names are shared by the whole process, so each opening takes a new number, a
    // reopening too.
    handle_ = QSqlDatabase::addDatabase(driver_.qtName(), QString("tarne%1").arg(++connections));
    // Queries prepared on an earlier handle now carry an older number, and keep() drops them. The
    // first opening makes it 1, which leaves 0 to mean not reusable.
    ++generation_;
    try {
        driver_.configure(handle_, location_);
        // Numerics then arrive as text, without being rounded through a double.
        handle_.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!handle_.open()) {
            throw Error(Error::Kind::Unavailable,
                        QString("The database %1 cannot be opened.").arg(location_.displayName()),
                        handle_.lastError().text());
        }
        for (const QString& setting : driver_.settings())
            control(setting);
        reads_ = driver_.reads(handle_);
        pipeline_ = driver_.pipeline(handle_);
    } catch (...) {
        close();
        throw;
    }
    // Cleared last, so that a reopening that fails leaves it set and the next statement tries
    // again.
    lost_ = false;
}

void Connection::close()
{
    if (reads_)
        reads_->close();
    reads_.reset();
    // Needs the pipeline, to collect what was sent, and so comes before its reset.
    discard();
    pipeline_.reset();
    // Read before the handle is dropped, which must happen before removeDatabase(), or Qt warns
    // that the connection is still in use. A second close finds no name and removes nothing.
    const QString name = handle_.connectionName();
    handle_ = {};
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
    // Last, or each would take its leave of the server by a statement of its own.
    prepared_.clear();
}

void Connection::reopenIfLost()
{
    // Not inside a transaction: its earlier work went with the old connection, and the rest would
    // run without it.
    if (lost_ && !inTransaction_) {
        close();
        open();
    }
}

Spelling Connection::spell(const Sql& sql) const
{
    Spelling spelling;
    // Each ? takes the next value, so the text must not hold more of them than there are values.
    auto value = sql.values().begin();
    forEachToken(sql.text(), [&](QStringView token, QStringView rest) {
        if (token.front() == '"' && token != u"\"C\"") {
            // PostgreSQL lowers every name but a quoted one. "C" is its collation by byte.
            spelling.text += token.toString().toLower();
        } else if (token.startsWith(u"--")) {
            spelling.text += '\n';
        } else if (token.front() != '?') {
            spelling.text += token;
        } else if (const Value& next = *value++; bindsAsNull(next)) {
            // Written into the text, not bound: "VALUES (?, ?)" with 7 and no date binds the 7
            // alone. Other nulls thus make another text, with a prepared query of its own.
            spelling.text += "NULL";
        } else {
            driver_.bind(storable(next, rest.trimmed().startsWith(u"||")), spelling);
        }
    });
    return spelling;
}

bool Connection::prepare(Statement& statement)
{
    // Taken out of the cache, not shared, so that two open statements with the same text never
    // move each other's rows.
    if (auto kept = prepared_.extract(statement.spelling_.text)) {
        statement.query_ = std::move(kept.mapped());
    } else {
        if (prepared_.size() >= mostPrepared)
            prepared_.clear();
        statement.query_ = QSqlQuery(handle_);
        statement.query_.setForwardOnly(driver_.canStream());
        if (!statement.query_.prepare(statement.spelling_.text))
            return false;
    }
    // Set only once the query is prepared; after a failure it stays 0, and keep() discards the
    // query.
    statement.preparedIn_ = generation_;
    for (int i = 0; i < statement.spelling_.values.size(); ++i)
        statement.query_.bindValue(i, statement.spelling_.values[i]);
    return true;
}

void Connection::keep(Statement& statement)
{
    // The place in the queue stays, emptied, because the rows will still arrive and fetch() must
    // take them to reach those behind.
    if (statement.pending_)
        std::replace(pending_.begin(), pending_.end(), &statement, static_cast<Statement*>(nullptr));
    // A read of the engine's own goes back to its reads; a view ends before its query.
    statement.rows_.reset();
    if (statement.preparedIn_ != generation_ || !handle_.isValid())
        return;
    // An unfinished query would hold on to SQLite's snapshot, and hide what others write later.
    statement.query_.finish();
    prepared_.emplace(statement.spelling_.text, std::move(statement.query_));
}

std::unique_ptr<Statement> Connection::run(const Sql& sql, const Table* table, const void* record)
{
    if (doom_)
        std::rethrow_exception(doom_);
    reopenIfLost();
    try {
        if (observer_)
            observer_(sql);
        return execute(std::make_unique<Statement>(*this, spell(sql)), table, record);
    } catch (...) {
        // Also catches what fails before the engine is asked, such as a value that storable()
        // refuses.
        doom(std::current_exception());
        throw;
    }
}

// The statement waits for the next query and travels with it. A statement of another kind, a
// second deferral or the commit has settle() run it first. It is spelled now, so a bad value fails
// here.
void Connection::defer(const Sql& sql)
{
    if (!inTransaction_ || !pipeline_) {
        run(sql);
        return;
    }
    if (doom_)
        std::rethrow_exception(doom_);
    try {
        if (observer_)
            observer_(sql);
        // One at a time: the one before is seen through first.
        settle();
        deferred_ = spell(sql);
    } catch (...) {
        doom(std::current_exception());
        throw;
    }
}

std::unique_ptr<Statement> Connection::execute(std::unique_ptr<Statement> statement, const Table* table,
                                               const void* record)
{
    const Spelling& spelling = statement->spelling_;
    QSqlQuery& query = statement->query_;
    const Intent::Verb verb = Intent(spelling.text).verb;
    // A deferred statement implies a pipeline, and defer() has settled what went before, so the
    // next rows to arrive are this query's.
    if (verb == Intent::Verb::Select && deferred_ && !deferredSent_) {
        // The query that the deferred statement follows.
        QSqlError error;
        const bool sent = pipeline_->send({&spelling}, &*deferred_, error);
        if (sent)
            statement->rows_ = pipeline_->next(error);
        if (!statement->rows_) {
            // The deferred statement did not run; the transaction fails with the query.
            deferred_.reset();
            fail(error, spelling, table, record);
        }
        deferredSent_ = true;
        return statement;
    }
    // Keeps the order in which statements were given, and clears the pipeline before the
    // connection is used otherwise.
    settle();
    if (verb == Intent::Verb::Select && reads_) {
        QSqlError error;
        statement->rows_ = reads_->run(spelling, error);
        if (!statement->rows_)
            fail(error, spelling, table, record);
        return statement;
    }
    // PostgreSQL prepares only what reads or writes rows.
    const bool direct = spelling.values.isEmpty() && verb == Intent::Verb::Other;
    if (direct)
        query = QSqlQuery(handle_);
    // Asked before prepare() takes the query out of the cache; a newly prepared one cannot be
    // stale.
    const bool reused = !direct && prepared_.contains(spelling.text);
    bool done = direct ? query.exec(spelling.text) : prepare(*statement) && query.exec();
    if (!done && reused && isStalePlan(query.lastError())) {
        // The server keeps a plan until a table it reads changes its columns, and then refuses it for
        // good. Outside a transaction nothing was done, so it is prepared again and run once more.
        statement->preparedIn_ = 0;
        // Inside a transaction the refusal stands, since PostgreSQL then rejects everything until
        // the rollback.
        if (!inTransaction_) {
            query = QSqlQuery();
            done = prepare(*statement) && query.exec();
        }
    }
    if (!done)
        fail(query.lastError(), spelling, table, record);
    if (verb == Intent::Verb::Select)
        statement->rows_ = driver_.rowsOf(query);
    return statement;
}

std::vector<std::unique_ptr<Statement>> Connection::runAll(const std::vector<Sql>& queries)
{
    std::vector<std::unique_ptr<Statement>> statements;
    if (!inTransaction_ || !pipeline_ || queries.size() < 2) {
        for (const Sql& query : queries)
            statements.push_back(run(query));
        return statements;
    }
    if (doom_)
        std::rethrow_exception(doom_);
    try {
        for (const Sql& query : queries) {
            if (observer_)
                observer_(query);
        }
        // What was sent before is seen through first; what was deferred and not sent goes after these.
        if (deferredSent_ || !pending_.empty() || pipeline_->isOpen())
            settle();
        std::vector<const Spelling*> spellings;
        for (const Sql& query : queries) {
            statements.push_back(std::make_unique<Statement>(*this, spell(query)));
            // Points into the statement, which stays where it is when the list grows.
            spellings.push_back(&statements.back()->spelling_);
        }
        QSqlError error;
        if (!pipeline_->send(spellings, deferred_ ? &*deferred_ : nullptr, error)) {
            deferred_.reset();
            fail(error, *spellings.front());
        }
        deferredSent_ = deferred_.has_value();
        // Queued only after the sending has worked, so a failure above leaves no pointer to a
        // statement that is about to end.
        for (const auto& statement : statements) {
            statement->pending_ = true;
            pending_.push_back(statement.get());
        }
    } catch (...) {
        doom(std::current_exception());
        throw;
    }
    return statements;
}

// With A, B and C sent, asking for B first hands A its rows, then B, and leaves C in the queue.
void Connection::fetch(const Statement* statement)
{
    while (!pending_.empty()) {
        Statement* next = pending_.front();
        pending_.pop_front();
        QSqlError error;
        std::unique_ptr<Rows> rows = pipeline_->next(error);
        if (!rows) {
            // Nothing after the query that failed has run, nor will it.
            for (Statement* skipped : pending_) {
                if (skipped)
                    skipped->pending_ = false;
            }
            pending_.clear();
            deferred_.reset();
            deferredSent_ = false;
            if (next)
                next->pending_ = false;
            fail(error, next ? next->spelling_ : Spelling{"SELECT"});
        }
        // The statement has ended, so its rows are dropped.
        if (!next)
            continue;
        next->rows_ = std::move(rows);
        next->pending_ = false;
        if (next == statement)
            return;
    }
}

void Connection::settle()
{
    fetch(nullptr);
    if (!deferred_) {
        if (std::exchange(deferredSent_, false) || (pipeline_ && pipeline_->isOpen())) {
            if (const QSqlError error = pipeline_->finish(); error.isValid())
                fail(error, {"SELECT"});
        }
        return;
    }
    Spelling deferred = std::move(*deferred_);
    // Emptied before execute(), which calls settle() itself and would otherwise come back here
    // without end.
    deferred_.reset();
    if (!std::exchange(deferredSent_, false)) {
        execute(std::make_unique<Statement>(*this, std::move(deferred)), nullptr, nullptr);
        return;
    }
    if (const QSqlError error = pipeline_->finish(); error.isValid())
        fail(error, deferred);
}

// Does not throw a failure it collects, as it serves rollback and closing; it only notes a lost
// connection, so that the next use reopens it.
void Connection::discard()
{
    for (Statement* statement : pending_) {
        if (statement)
            statement->pending_ = false;
    }
    pending_.clear();
    deferred_.reset();
    if (!std::exchange(deferredSent_, false) && !(pipeline_ && pipeline_->isOpen()))
        return;
    if (const QSqlError error = pipeline_->finish(); error.isValid()) {
        if (driver_.diagnose(error, {}, handle_).cause == Failure::Cause::Unavailable)
            lost_ = true;
    }
}

void Connection::control(const QString& command)
{
    QSqlQuery query(handle_);
    if (!query.exec(command))
        fail(query.lastError(), {command});
}

void Connection::fail(const QSqlError& error, const Spelling& statement, const Table* table,
                      const void* record)
{
    Failure failure = driver_.diagnose(error, statement, handle_);
    if (failure.cause == Failure::Cause::Unavailable)
        lost_ = true;
    if (failure.cause == Failure::Cause::Other)
        failure.detail += '\n' + statement.text.simplified();
    const auto thrown = std::make_exception_ptr(explain(failure, tables_, table, record));
    // Noted before it is thrown, so that work which catches the error still cannot commit.
    doom(thrown);
    std::rethrow_exception(thrown);
}

void Connection::doom(std::exception_ptr failure)
{
    // Later failures are mostly consequences of the first, so the first is kept.
    if (inTransaction_ && !doom_)
        doom_ = std::move(failure);
}

void Connection::transact(const std::function<void()>& work)
{
    // A nested call joins the open transaction. Its failure dooms the whole, even if the outer
    // work catches it.
    if (inTransaction_) {
        try {
            return work();
        } catch (...) {
            doom(std::current_exception());
            throw;
        }
    }
    // The work may run up to five times, so it must bear repeating. Only a busy database is tried
    // again, after a wait of under 20 ms the first time and under 80 ms the fourth.
    for (int attempts = 1;; ++attempts) {
        try {
            return attempt(work);
        } catch (const Error& error) {
            if (error.kind() != Error::Kind::Busy || attempts == mostAttempts)
                throw;
        }
        // At random, so that two rivals do not meet again.
        QThread::msleep(QRandomGenerator::global()->bounded(20 * attempts));
    }
}

void Connection::attempt(const std::function<void()>& work)
{
    reopenIfLost();
    if (const QSqlError error = driver_.begin(handle_); error.isValid())
        fail(error, {"BEGIN"});
    // Set once BEGIN has worked, so that a failed one neither dooms the connection nor asks for a
    // rollback.
    inTransaction_ = true;
    try {
        work();
        commit();
        inTransaction_ = false;
    } catch (...) {
        // What the pipeline still awaits is collected before ROLLBACK uses the same connection.
        discard();
        // It fails only where the engine has rolled back by itself.
        if (handle_.isOpen())
            QSqlQuery(handle_).exec("ROLLBACK");
        inTransaction_ = false;
        // Otherwise the next statement would throw this failure again.
        doom_ = nullptr;
        throw;
    }
}

void Connection::commit()
{
    if (doom_)
        std::rethrow_exception(doom_);
    // What was deferred fails as itself, before anything is saved.
    settle();
    try {
        if (observer_)
            observer_(Sql("COMMIT"));
        control("COMMIT");
    } catch (const Error& error) {
        // With the connection lost during COMMIT, nobody here knows whether the work was saved.
        // The kind stays Unavailable, so transact() does not repeat it and perhaps do it twice.
        if (error.kind() != Error::Kind::Unavailable)
            throw;
        throw Error(
            error.kind(),
            "The database was lost while saving. Check whether your work is there before you repeat it.",
            error.detail());
    }
}

} // namespace db
