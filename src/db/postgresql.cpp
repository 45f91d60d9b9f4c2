#include "db/driver.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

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
