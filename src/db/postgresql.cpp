#include "db/driver.h"
#include "db/scanning.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlResult>
#include <QUrl>
#include <QUrlQuery>

#include <libpq-fe.h>

#include <charconv>

namespace db {
namespace {

using Cause = Failure::Cause;

Cause causeOf(const QSqlError& error)
{
    static const std::pair<const char*, Cause> states[] = {
        {"23505", Cause::Duplicate}, {"23503", Cause::NoReference}, {"23502", Cause::Missing},
        {"23514", Cause::Check},     {"22001", Cause::TooLong},     {"22003", Cause::OutOfRange},
        {"40", Cause::Busy},         {"55P03", Cause::Busy},        {"08", Cause::Unavailable},
        {"57P", Cause::Unavailable}, {"25006", Cause::ReadOnly},    {"53100", Cause::Full}};
    // Only the server gives a state, so a failure without one is the connection's.
    const QString state = error.nativeErrorCode();
    if (state.isEmpty())
        return Cause::Unavailable;
    if (state == "23514" && error.databaseText().contains("amount_range"))
        return Cause::OutOfRange;
    for (const auto& [beginning, cause] : states) {
        if (state.startsWith(beginning))
            return cause;
    }
    return Cause::Other;
}

/// From 'Key (currencyid)=(USD) is still referenced from table "glcoa".' and its like.
void readViolatedKey(const Intent& intent, Failure& failure)
{
    static const QRegularExpression key(R"(\)=\((.*)\)([^()\n]*)\n)"), name("\"(\\w+)\"");
    const auto match = key.match(failure.detail + '\n');
    const QString otherTable = name.match(match.captured(2)).captured(1);
    failure.key = match.captured(1);
    if (failure.cause == Cause::Duplicate) {
        failure.table = intent.table;
    } else if (intent.verb == Intent::Verb::Delete || match.captured(2).contains("still referenced")) {
        failure.cause = Cause::InUse;
        failure.table = name.match(failure.detail).captured(1);
        failure.usedBy = otherTable;
    } else {
        failure.table = otherTable;
    }
}

/// The server cannot tell the type of a bare placeholder in "SELECT ?" or "? = 0".
const char* typeOf(const Value& value)
{
    switch (value.type()) {
    case Type::Flag: return "integer";
    case Type::Integer: return value.as<qint64>() == value.as<int>() ? "integer" : "bigint";
    case Type::Rate: return "double precision";
    case Type::Amount: return "numeric";
    case Type::Date: return "date";
    case Type::Time: return "time";
    case Type::Stamp: return "timestamp";
    default: return "text";
    }
}

// Reading beneath Qt

/// The server's text of an amount, such as "-1234.5000", when it has at most four places and fourteen
/// figures before the point; nothing otherwise, for Decimal to read the long way.
std::optional<Decimal> plainAmount(const char* text, int length)
{
    const char* const end = text + length;
    const bool negative = text != end && *text == '-';
    const char* at = text + (negative ? 1 : 0);
    std::int64_t units = 0;
    const char* const whole = at;
    for (; at != end && *at >= '0' && *at <= '9'; ++at)
        units = units * 10 + (*at - '0');
    const auto figures = at - whole;
    if (figures == 0 || figures > 14)
        return std::nullopt;
    int places = 0;
    if (at != end && *at == '.') {
        for (++at; at != end && *at >= '0' && *at <= '9' && places < Decimal::places; ++at, ++places)
            units = units * 10 + (*at - '0');
    }
    if (at != end)
        return std::nullopt;
    for (; places < Decimal::places; ++places)
        units *= 10;
    return Decimal::fromUnits(negative ? -units : units);
}

// The types of the server's catalogue that are read here.
enum TypeOid {
    BoolOid = 16,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    CharOid = 1042,
    VarcharOid = 1043,
    NumericOid = 1700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
};

/// The rows of a server's result, read from the result itself. Each value reads as Qt would have given it,
/// without the QVariant; the types that are seldom read are left to field().
class ResultRows : public Rows {
public:
    explicit ResultRows(const PGresult* result) : result_(result) {}

    std::optional<Value> value(int column, Type type) const override
    {
        const int row = row_;
        if (PQgetisnull(result_, row, column))
            return Value::none(type);
        const Oid oid = PQftype(result_, column);
        // Qt's reading of an amount from anything but a NUMERIC fails as it should.
        if (type == Type::Amount && oid != NumericOid)
            return std::nullopt;
        const char* text = PQgetvalue(result_, row, column);
        const int length = PQgetlength(result_, row, column);
        switch (oid) {
        case Int2Oid:
        case Int4Oid:
        case Int8Oid: {
            qint64 number = 0;
            if (std::from_chars(text, text + length, number).ptr != text + length)
                return std::nullopt;
            return type == Type::Integer ? Value(number) : Value(number).to(type);
        }
        case BoolOid: return Value(qint64(text[0] == 't')).to(type);
        case TextOid:
        case CharOid:
        case VarcharOid: {
            QString string = QString::fromUtf8(text, length);
            return type == Type::Text ? Value(std::move(string)) : Value(std::move(string)).to(type);
        }
        case DateOid:
            if (type != Type::Date)
                return std::nullopt;
            // The server adds an era to a date before Christ.
            if (const auto date = length == 10 ? plainDate(text, length) : std::nullopt)
                return Value(*date);
            return std::nullopt;
        case NumericOid:
            if (type != Type::Amount)
                return Value(QString::fromLatin1(text, length)).to(type);
            if (const auto amount = plainAmount(text, length))
                return Value(*amount);
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    bool number(int column, Type type, qint64& number) const override
    {
        const int row = row_;
        if (PQgetisnull(result_, row, column)) {
            number = 0;
            return true;
        }
        const char* text = PQgetvalue(result_, row, column);
        const int length = PQgetlength(result_, row, column);
        switch (PQftype(result_, column)) {
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
            return type != Type::Amount && std::from_chars(text, text + length, number).ptr == text + length;
        case BoolOid:
            if (type == Type::Amount)
                return false;
            number = text[0] == 't' ? 1 : 0;
            return true;
        case NumericOid:
            if (type != Type::Amount)
                return false;
            if (const auto amount = plainAmount(text, length)) {
                number = amount->units();
                return true;
            }
            return false;
        default: return false;
        }
    }

    bool utf8(int column, QByteArrayView& text) const override
    {
        const int row = row_;
        if (PQgetisnull(result_, row, column)) {
            text = QByteArrayView();
            return true;
        }
        switch (PQftype(result_, column)) {
        case TextOid:
        case CharOid:
        case VarcharOid:
            text = QByteArrayView(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
            return true;
        default: return false;
        }
    }

protected:
    const PGresult* result_;
    /// The row being read.
    int row_ = 0;
};

/// The rows that Qt has fetched.
class PostgresqlRows : public ResultRows {
public:
    PostgresqlRows(const QSqlQuery& query, const PGresult* result) : ResultRows(result), query_(query) {}

    bool next(QSqlError& error) override
    {
        // The query is only read, but QSqlQuery moves through its rows by functions that are not const.
        auto& query = const_cast<QSqlQuery&>(query_);
        if (query.next()) {
            row_ = query.at();
            return true;
        }
        error = query.lastError();
        return false;
    }

    QVariant field(int column) const override { return query_.value(column); }
    int rowsChanged() const override { return query_.numRowsAffected(); }

private:
    const QSqlQuery& query_;
};

/// The rows of a result that the server sent beneath Qt, which they own.
class OwnRows : public ResultRows {
public:
    explicit OwnRows(PGresult* result) : ResultRows(result) {}
    ~OwnRows() override { PQclear(const_cast<PGresult*>(result_)); }

    bool next(QSqlError&) override
    {
        if (started_ && row_ < PQntuples(result_))
            ++row_;
        started_ = true;
        return row_ < PQntuples(result_);
    }

    /// As Qt reads the rest: a time as a time, anything else as its text.
    QVariant field(int column) const override
    {
        if (PQgetisnull(result_, row_, column))
            return QVariant(QMetaType::fromType<QString>());
        const QString text = QString::fromUtf8(PQgetvalue(result_, row_, column));
        switch (PQftype(result_, column)) {
        case DateOid: return QDate::fromString(text, Qt::ISODate);
        case TimeOid: return QTime::fromString(text, Qt::ISODateWithMs);
        case TimestampOid: return QDateTime::fromString(text, Qt::ISODateWithMs);
        case Float8Oid: return text.toDouble();
        default: return text;
        }
    }

    int rowsChanged() const override
    {
        return QByteArray(PQcmdTuples(const_cast<PGresult*>(result_))).toInt();
    }

private:
    bool started_ = false;
};

/// The error of a result, or of the connection when there is none, as Qt would report it.
QSqlError errorOf(PGconn* connection, const PGresult* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    return {QString(), QString::fromUtf8(message && *message ? message : PQerrorMessage(connection)),
            QSqlError::StatementError, QString::fromLatin1(state ? state : "")};
}

/// Sends a statement with its values, its placeholders numbered as the server wants them.
bool sendStatement(PGconn* connection, const Spelling& statement)
{
    QString text;
    int placeholder = 0;
    forEachToken(statement.text, [&](QStringView token, QStringView) {
        if (token == u"?")
            text += '$' + QString::number(++placeholder);
        else
            text += token;
    });
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;
    for (const QVariant& value : statement.values)
        values.push_back(value.toString().toUtf8());
    for (const QByteArray& value : values)
        pointers.push_back(value.constData());
    return PQsendQueryParams(connection, text.toUtf8().constData(), int(pointers.size()), nullptr,
                             pointers.data(), nullptr, nullptr, 0) == 1;
}

class PostgresqlPipeline : public Pipeline {
public:
    explicit PostgresqlPipeline(PGconn* connection) : connection_(connection) {}

    bool send(const std::vector<const Spelling*>& queries, const Spelling* then, QSqlError& error) override
    {
        if (PQenterPipelineMode(connection_) != 1) {
            error = errorOf(connection_, nullptr);
            return false;
        }
        open_ = true;
        // The server keeps what it is to send until it is asked to flush it: without the request a query's
        // last rows would wait for whatever follows it.
        bool sent = true;
        for (const Spelling* query : queries)
            sent = sent && sendStatement(connection_, *query) && PQsendFlushRequest(connection_) == 1;
        if (!sent || (then && !sendStatement(connection_, *then)) || PQpipelineSync(connection_) != 1) {
            error = errorOf(connection_, nullptr);
            finish();
            return false;
        }
        return true;
    }

    std::unique_ptr<Rows> next(QSqlError& error) override
    {
        PGresult* rows = PQgetResult(connection_);
        if (PQresultStatus(rows) != PGRES_TUPLES_OK) {
            // The server skips everything after a query that failed, up to the end of the pipeline.
            error = errorOf(connection_, rows);
            PQclear(rows);
            finish();
            return nullptr;
        }
        // The query's end.
        PQclear(PQgetResult(connection_));
        return std::make_unique<OwnRows>(rows);
    }

    QSqlError finish() override
    {
        // Every result up to the end of the pipeline, or of the connection: the first failure counts.
        QSqlError error;
        for (int idle = 0; open_ && idle < 2 && PQstatus(connection_) == CONNECTION_OK;) {
            PGresult* result = PQgetResult(connection_);
            const ExecStatusType status = PQresultStatus(result);
            idle = result ? 0 : idle + 1;
            if (result && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK &&
                status != PGRES_PIPELINE_SYNC && !error.isValid())
                error = errorOf(connection_, result);
            PQclear(result);
            if (status == PGRES_PIPELINE_SYNC)
                break;
        }
        if (open_ && PQstatus(connection_) != CONNECTION_OK && !error.isValid())
            error = errorOf(connection_, nullptr);
        PQexitPipelineMode(connection_);
        open_ = false;
        return error;
    }

    bool isOpen() const override { return open_; }

private:
    PGconn* connection_;
    bool open_ = false;
};

class PostgreSQL : public Driver {
public:
    QString qtName() const override { return "QPSQL"; }

    void configure(QSqlDatabase& handle, const Location& location) const override
    {
        const QUrl url(location.address);
        if (!url.isValid())
            throw Error(Error::Kind::Unavailable, "The address of the database server cannot be read.");
        handle.setHostName(url.host());
        handle.setPort(url.port());
        handle.setUserName(url.userName());
        handle.setPassword(location.password.isEmpty() ? url.password() : location.password);
        handle.setDatabaseName(url.path().mid(1));
        QStringList options{"connect_timeout=10", "application_name=Tarne"};
        for (auto [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            options << name + "='" + value.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
        handle.setConnectOptions(options.join(';'));
    }

    QStringList settings() const override
    {
        // Compiling a plan to machine code takes longer than any of our statements would gain. Period work
        // groups and joins a million rows, which in the default memory would spill to disk. The books are
        // read by key far more often than whole, and mostly from memory: a server that counts each page
        // read out of order as four read in order scans all the lines of the books to join a month's.
        return {
            "SET search_path = DBA; SET lock_timeout = '10s'; SET client_min_messages = error; SET jit = off; "
            "SET work_mem = '128MB'; SET random_page_cost = 1.1"};
    }

    QSqlError begin(const QSqlDatabase& handle) const override
    {
        return QSqlQuery("BEGIN", handle).lastError();
    }

    bool canStream() const override { return false; }

    void bind(const Value& value, Spelling& statement) const override
    {
        statement.text += QString("CAST(? AS %1)").arg(typeOf(value));
        statement.values << value.toString();
    }

    std::unique_ptr<Reads> reads(const QSqlDatabase&) const override { return nullptr; }

    std::unique_ptr<Rows> rowsOf(const QSqlQuery& query) const override
    {
        const QVariant result = query.result()->handle();
        if (qstrcmp(result.typeName(), "pg_result*") != 0 || query.isForwardOnly())
            return nullptr;
        return std::make_unique<PostgresqlRows>(query,
                                                *static_cast<const PGresult* const*>(result.constData()));
    }

    std::unique_ptr<Pipeline> pipeline(const QSqlDatabase& handle) const override
    {
        const QVariant connection = handle.driver()->handle();
        if (qstrcmp(connection.typeName(), "pg_conn*") != 0)
            return nullptr;
        return std::make_unique<PostgresqlPipeline>(*static_cast<PGconn* const*>(connection.constData()));
    }

    Decimal amountOf(const QVariant& field) const override
    {
        const auto amount = Decimal::parse(field.toString());
        if (!amount)
            throw explain({Cause::OutOfRange, field.toString()}, {});
        return *amount;
    }

    Failure diagnose(const QSqlError& error, const Spelling& statement, QSqlDatabase&) const override
    {
        Failure failure{causeOf(error), error.databaseText().trimmed()};
        if (failure.cause == Cause::Duplicate || failure.cause == Cause::NoReference)
            readViolatedKey(Intent(statement.text), failure);
        return failure;
    }
};

} // namespace

const Driver& postgresqlDriver()
{
    static const PostgreSQL driver;
    return driver;
}

} // namespace db
