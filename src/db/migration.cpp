#include "db/migration.h"

#include "db/scanning.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <map>

namespace db {
namespace {

/// How each engine spells a type word. "$name" is the column's, and "$n" its width.
struct TypeWord {
    QString sqlite;
    QString sqliteCheck;
    QString postgresql;
    QString postgresqlCheck;
};

const std::map<QString, TypeWord> typeWords = {
    {"TEXT()", {"TEXT", "CHECK (length($name) <= $n)", "VARCHAR($n)", "COLLATE \"C\""}},
    {"TEXT", {"TEXT", "", "TEXT", "COLLATE \"C\""}},
    {"INTEGER", {"INTEGER", "", "INTEGER", ""}},
    {"FLAG", {"INTEGER", "CHECK ($name IN (0, 1))", "INTEGER", "CHECK ($name IN (0, 1))"}},
    // NUMERIC(19,4) holds a little more than a Decimal can read back.
    {"AMOUNT",
     {"INTEGER", "", "NUMERIC(19,4)",
      "CONSTRAINT amount_range_$word CHECK (abs($name) <= 922337203685477.5807)"}},
    {"RATE", {"REAL", "", "DOUBLE PRECISION", ""}},
    {"DATE", {"TEXT", "", "DATE", ""}},
    {"TIME", {"TEXT", "", "TIME(3)", ""}},
    {"STAMP", {"TEXT", "", "TIMESTAMP(3)", ""}},
};

/// Spells the type word of each column that is defined, and of each CAST.
QString spellTypes(const QString& statement, Engine engine)
{
    static const QRegularExpression typed(
        R"x(((?:[(,]|\bADD(?:\s+COLUMN)?\s)\s*(?<name>"?(?<word>\w+)"?)\s+|\bAS\s+(?=\w+(?:\(\d+\))?\))))x"
        R"((?<type>TEXT|INTEGER|FLAG|AMOUNT|RATE|DATE|TIME|STAMP)\b(?:\((?<n>\d+)\))?)");
    static const QRegularExpression table(R"(^(CREATE|ALTER)\s+TABLE)");
    const bool definesColumns = table.match(statement).hasMatch();
    const bool sqlite = engine == Engine::SQLite;
    QString result;
    qsizetype done = 0;
    for (const auto& match : typed.globalMatch(statement)) {
        const bool isColumn = match.hasCaptured("name");
        if (isColumn && !definesColumns)
            continue;
        const TypeWord& word = typeWords.at(match.captured("type") + (match.hasCaptured("n") ? "()" : ""));
        QString spelt = sqlite ? word.sqlite : word.postgresql;
        if (isColumn)
            spelt += ' ' + (sqlite ? word.sqliteCheck : word.postgresqlCheck);
        for (const char* part : {"name", "word", "n"})
            spelt.replace('$' + QString(part), match.captured(part));
        result += statement.mid(done, match.capturedEnd(1) - done) + spelt;
        done = match.capturedEnd();
    }
    result += statement.mid(done);
    if (sqlite && definesColumns && statement.startsWith("CREATE") && !statement.endsWith("STRICT"))
        result += statement.endsWith(')') ? " STRICT" : ", STRICT";
    return result;
}

QString withoutComments(const QString& script)
{
    QString result;
    forEachToken(script,
                 [&](QStringView token, QStringView) { result += token.startsWith(u"--") ? u"\n" : token; });
    return result;
}

void runScript(Database& database, const QString& script)
{
    const QString own = database.engine() == Engine::SQLite ? "@sqlite " : "@postgresql ";
    QString statement;
    for (const QString& rawLine : withoutComments(script).split('\n')) {
        QString line = rawLine.trimmed();
        if (line.startsWith(own))
            line.remove(0, own.size());
        else if (line.startsWith('@'))
            continue;
        statement += line + '\n';
        if (line.endsWith(';')) {
            database.execute(spellTypes(statement.chopped(2).trimmed(), database.engine()));
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty())
        throw std::logic_error("A statement lacks its semicolon: " + statement.toStdString());
}

const char* const ownTables = R"(
    @postgresql CREATE SCHEMA IF NOT EXISTS DBA;
    CREATE TABLE TarneVersion (Version INTEGER NOT NULL PRIMARY KEY);
    CREATE TABLE TarneCounter (Name TEXT NOT NULL PRIMARY KEY, LastID INTEGER NOT NULL);
    INSERT INTO TarneVersion VALUES (0);
)";

/// Nothing for an empty database.
std::optional<int> storedVersion(Database& database, int newest)
{
    const auto tables = database.values<QString>(
        database.engine() == Engine::SQLite
            ? "SELECT lower(name) FROM sqlite_schema"
            : "SELECT relname FROM pg_class JOIN pg_namespace n ON n.oid = relnamespace WHERE nspname = 'dba'");
    if (tables.empty())
        return std::nullopt;
    const QString name = database.location().displayName();
    if (std::ranges::find(tables, "tarneversion") == tables.end())
        throw Error(Error::Kind::Foreign, QString("%1 is not a Tarne database.").arg(name));
    const int version = database.value<int>("SELECT max(Version) FROM TarneVersion");
    if (version > newest) {
        throw Error(Error::Kind::Foreign, QString("%1 belongs to a newer version of Tarne.").arg(name),
                    QString("Its schema has version %1; this program knows %2.").arg(version).arg(newest));
    }
    return version;
}

void migrate(Database& database, const Schema& schema, int newest)
{
    // Another workstation may be doing the same, so the version is read again under a lock.
    holdTablesLock(database);
    const auto version = storedVersion(database, newest);
    if (!version)
        runScript(database, ownTables);
    for (const Migration& migration : schema.migrations) {
        if (migration.version > version.value_or(0)) {
            runScript(database, migration.script);
            database.execute(Sql("INSERT INTO TarneVersion VALUES (?)", migration.version));
        }
    }
}

Error cannotCreate(const QString& path, const QString& reason)
{
    return {Error::Kind::Unavailable, QString("The database %1 cannot be created.").arg(path), reason};
}

/// SQLite would create it readable by everyone. Its side files take the same permissions.
void createPrivateFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() && !file.open(QFile::WriteOnly | QFile::Append, QFile::ReadOwner | QFile::WriteOwner))
        throw cannotCreate(path, file.errorString());
}

/// The one statement for which SQLite does not itself wait while another connection writes.
void useWriteAheadLog(Database& database)
{
    for (int attempts = 1;; ++attempts) {
        try {
            database.execute("PRAGMA journal_mode = WAL");
            return;
        } catch (const Error& error) {
            if (error.kind() != Error::Kind::Busy || attempts == 8)
                throw;
        }
        QThread::msleep(10UL << attempts);
    }
}

/// A version is stored once its script has run, so a second script of the same number would be skipped
/// on every database that has the first, and one without a number would never run at all.
void expectAscendingVersions(const Schema& schema)
{
    int previous = 0;
    for (const Migration& migration : schema.migrations) {
        if (migration.version <= previous) {
            throw std::logic_error("The schema's step " + std::to_string(migration.version) +
                                   " does not follow step " + std::to_string(previous) + '.');
        }
        previous = migration.version;
    }
}

std::unique_ptr<Database> connectAndMigrate(const Location& location, const Schema& schema)
{
    auto database = std::make_unique<Database>(location, schema.tables);
    const int newest = schema.migrations.empty() ? 0 : schema.migrations.back().version;
    if (storedVersion(*database, newest) != newest)
        database->transact([&] { migrate(*database, schema, newest); });
    return database;
}

} // namespace

std::unique_ptr<Database> open(const Location& location, const Schema& schema)
{
    expectAscendingVersions(schema);
    if (location.engine() == Engine::PostgreSQL)
        return connectAndMigrate(location, schema);
    const QString& path = location.address;
    const bool isNew = !QFile::exists(path);
    const QStringList sideFiles{path + "-wal", path + "-shm"};
    QStringList newSideFiles;
    for (const QString& side : sideFiles) {
        if (!QFile::exists(side))
            newSideFiles << side;
    }
    try {
        createPrivateFile(path);
        auto database = connectAndMigrate(location, schema);
        useWriteAheadLog(*database);
        return database;
    } catch (const Error& error) {
        // The connection is closed by now. A file that this attempt made and left empty goes again; so do
        // the side files that a full disk let it begin, though not those of anyone who has the books open.
        if (isNew && QFileInfo(path).size() == 0)
            QFile::remove(path);
        if (error.kind() == Error::Kind::Full) {
            for (const QString& side : newSideFiles)
                QFile::remove(side);
        }
        throw;
    }
}

bool isBlank(const Location& location)
{
    if (location.engine() == Engine::PostgreSQL) {
        Database database(location);
        return !storedVersion(database, std::numeric_limits<int>::max());
    }
    const QFileInfo file(location.address);
    if (file.exists() && (!file.isFile() || file.size() > 0))
        return false;
    // Asking for books that could not be made there would be asking in vain.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        throw cannotCreate(location.address,
                           folder.isDir() ? "The folder cannot be written." : "There is no such folder.");
    return true;
}

BlankPlace::BlankPlace(Location location) : location_(std::move(location))
{
    if (location_.engine() != Engine::SQLite)
        return;
    for (const QString& file : {location_.address, location_.address + "-wal", location_.address + "-shm"}) {
        if (QFile::exists(file))
            files_ << file;
    }
}

void BlankPlace::restore(const std::function<bool(Database&)>& isInUse) const
{
    if (location_.engine() == Engine::PostgreSQL) {
        Database database(location_);
        database.transact([&] {
            holdTablesLock(database);
            const auto namesOf = [&](const char* kind) {
                const auto names = database.values<QString>(Sql(
                    "SELECT quote_ident(relname) FROM pg_class JOIN pg_namespace n ON n.oid = relnamespace "
                    "WHERE nspname = 'dba' AND relkind = ?",
                    QString(kind)));
                return QStringList(names.begin(), names.end()).join(", ");
            };
            const QString tables = namesOf("r");
            if (tables.isEmpty())
                return;
            // Another workstation may be writing its own first start into the same books. The lock waits
            // until it has finished, so that the question below sees what it wrote.
            database.execute(QString("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(tables));
            if (isInUse && isInUse(database))
                return;
            // Views first, so that a table is not kept by a view that a later statement takes away.
            if (const QString views = namesOf("v"); !views.isEmpty())
                database.execute(QString("DROP VIEW IF EXISTS %1 CASCADE").arg(views));
            database.execute(QString("DROP TABLE IF EXISTS %1 CASCADE").arg(tables));
        });
        return;
    }
    const QString& path = location_.address;
    if (QFileInfo(path).size() == 0 && !QFile::exists(path + "-wal"))
        return;
    // Another program on this computer may have opened the same file for its own first start. A writing
    // transaction holds the whole file, so its supervisor is either there when asked for, or comes after
    // the tables have gone and is refused. The file itself stays: one that another program holds open and
    // that went would take that program's books with it.
    Database database(location_);
    // The tables go in any order, so that none may be kept by another's references to it.
    database.execute("PRAGMA foreign_keys = OFF");
    const bool kept = database.transact([&] {
        if (isInUse && isInUse(database))
            return true;
        const auto objects = database.values<QString>(
            "SELECT type || ' \"' || replace(name, '\"', '\"\"') || '\"' FROM sqlite_schema "
            "WHERE type IN ('view', 'table') AND name NOT LIKE 'sqlite_%' ORDER BY type = 'table'");
        for (const QString& object : objects)
            database.execute("DROP " + object);
        return false;
    });
    if (kept)
        return;
    // Emptied to nothing only while no one else has it open: the log cannot be given up while another
    // connection reads through it, and the lock kept from then on shuts newcomers out until it is done.
    try {
        if (database.value<QString>("PRAGMA journal_mode = DELETE").compare("delete", Qt::CaseInsensitive) !=
            0)
            return;
        database.execute("PRAGMA locking_mode = EXCLUSIVE");
        database.transact([&] { database.execute("PRAGMA user_version = 0"); });
    } catch (const Error& error) {
        if (error.kind() == Error::Kind::Busy)
            return;
        throw;
    }
    QFile::resize(path, 0);
    for (const QString& file : {path + "-wal", path + "-shm", path + "-journal"}) {
        if (!files_.contains(file))
            QFile::remove(file);
    }
}

void holdTablesLock(Database& database)
{
    if (database.engine() == Engine::PostgreSQL)
        database.execute("SELECT pg_advisory_xact_lock(hashtext('TarneVersion'))");
}

std::unique_ptr<Database> openInMemory(const Schema& schema)
{
    expectAscendingVersions(schema);
    return connectAndMigrate({":memory:"}, schema);
}

std::unique_ptr<Database> connectAgain(const Database& database)
{
    // Both are constant, so they can be read while the other thread works.
    return std::make_unique<Database>(database.location(), database.tables());
}

} // namespace db
