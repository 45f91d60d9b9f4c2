/*
 * Turns a failure that an engine reported into the Error a user reads, and tells from a
 * statement's text what it does and to which table. explain() finds the words for the tables
 * concerned, takes the row's key from the failure or else from the record being written, and joins
 * them into a sentence chosen by the cause. Intent stands apart from this and reads nothing but
 * the SQL.
 */
#include "db/driver.h"

#include <QRegularExpression>

namespace db {
namespace {

using Cause = Failure::Cause;
using Kind = Error::Kind;

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// A table without a record goes by its own name.
Table wordsFor(const QString& name, const std::vector<const Table*>& tables)
{
    for (const Table* table : tables) {
        if (sameName(table->name, name))
            return *table;
    }
    // With no table named, the sentence still reads: "The record is used by other records."
    return name.isEmpty() ? Table{name, "The record", "other records"} : Table{name, name, name};
}

std::vector<Value> keyOf(const Failure& failure, const Table* table, const void* record)
{
    // The engine's own key comes first, as one text even when it spans several columns.
    if (!failure.key.isEmpty())
        return {failure.key};
    std::vector<Value> key;
    // The record is an untyped pointer that only its own table's columns can read, so a failure
    // about another table gives no key. A record must come with its table.
    if (!record || !sameName(table->name, failure.table))
        return key;
    for (const QString& name : failure.columns) {
        for (const Column& column : table->columns) {
            if (sameName(column.name, name))
                key.push_back(column.get(record));
        }
    }
    return key;
}

std::pair<Kind, QString> words(Cause cause, const QString& row, const QString& users)
{
    switch (cause) {
    case Cause::Duplicate: return {Kind::Duplicate, row + " already exists."};
    case Cause::InUse: return {Kind::InUse, row + " is used by " + users + '.'};
    case Cause::NoReference: return {Kind::NoReference, row + " does not exist."};
    case Cause::TooLong: return {Kind::Invalid, "A text is too long to be stored."};
    case Cause::OutOfRange: return {Kind::Invalid, "An amount is out of range."};
    case Cause::Missing: return {Kind::Invalid, "A required value is missing."};
    case Cause::Check: return {Kind::Invalid, "A value is not one that the database allows."};
    case Cause::Busy: return {Kind::Busy, "The database is busy with someone else's work. Try again."};
    case Cause::Unavailable: return {Kind::Unavailable, "The database cannot be reached."};
    case Cause::Foreign: return {Kind::Foreign, "This is not a Tarne database."};
    case Cause::ReadOnly: return {Kind::ReadOnly, "The database is read-only, so nothing can be saved."};
    case Cause::Full: return {Kind::Full, "The database's disk is full, so nothing was saved."};
    case Cause::Damaged:
        return {Kind::Damaged, "The database is damaged. It needs to be restored from a backup."};
    case Cause::Other: break;
    }
    return {Kind::Other, "The database could not carry out the request."};
}

} // namespace

Intent::Intent(const QString& sql)
{
    // The lookbehind keeps the lock clause in "FOR UPDATE OF x" from passing for an update of a
    // table "OF".
    static const QRegularExpression write(R"(\b(?:(INSERT)\s+INTO|(DELETE)\s+FROM|(?<!FOR )UPDATE)\s+(\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    const QStringView text = QStringView(sql).trimmed();
    const auto begins = [&](QStringView word) { return text.startsWith(word, Qt::CaseInsensitive); };
    if (begins(u"SELECT") || begins(u"VALUES")) {
        verb = Verb::Select;
    } else if (begins(u"WITH") || begins(u"INSERT") || begins(u"UPDATE") || begins(u"DELETE")) {
        // The leftmost write counts: "INSERT INTO a ... DO UPDATE SET b = 1" is an insert into a,
        // and a WITH that writes nowhere is a select.
        const auto match = write.match(sql);
        verb = !match.hasMatch()      ? Verb::Select
               : match.hasCaptured(1) ? Verb::Insert
               : match.hasCaptured(2) ? Verb::Delete
                                      : Verb::Update;
        table = match.captured(3);
    }
}

QString nameOfRow(const Table& table, const std::vector<Value>& key)
{
    QStringList parts;
    for (const Value& value : key)
        parts << value.toString();
    // An empty key would leave a space at the end; two values give "Rate USD, 3" for a singular of
    // "Rate".
    return (table.singular + ' ' + parts.join(", ")).trimmed();
}

Error explain(const Failure& failure, const std::vector<const Table*>& tables, const Table* table,
              const void* record)
{
    const QString row = nameOfRow(wordsFor(failure.table, tables), keyOf(failure, table, record));
    const auto [kind, message] = words(failure.cause, row, wordsFor(failure.usedBy, tables).plural);
    // A key that the words above name is understood in full; the driver's own text would only repeat it, in
    // another language than the user's.
    const bool understood = failure.message.isEmpty() &&
                            (kind == Kind::Duplicate || kind == Kind::InUse || kind == Kind::NoReference);
    // The engine's own message replaces the sentence but not the kind, and then the detail is
    // kept.
    return {kind, failure.message.isEmpty() ? message : failure.message,
            understood ? QString() : failure.detail};
}

} // namespace db
