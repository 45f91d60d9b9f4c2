/*
 * Gives each test a migrated database of its own without running the migrations every time. One
 * original is migrated per engine and list of scripts, and every ScratchDatabase starts as a copy
 * of it, by template on PostgreSQL or as a file on SQLite. Scratch copies go when their object
 * dies, the originals after the last test.
 */
#include "support/scratch_database.h"

#include <QDir>
#include <QUrl>
#include <QUuid>

#include <mutex>

namespace support {
namespace {

QString serverAddress()
{
    QString address = qEnvironmentVariable("TARNE_TEST_POSTGRES");
    if (address.isEmpty())
        throw std::runtime_error("TARNE_TEST_POSTGRES is not set. Run the tests under tools/with-postgres.");
    return address;
}

QString databaseName(const db::Location& location)
{
    return QUrl(location.address).path().mid(1);
}

void onServer(const QString& statement)
{
    db::Database({serverAddress()}).execute(statement);
}

db::Location create(db::Engine engine, const db::Location* original = nullptr)
{
    const QString name = "tarne_test_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    if (engine == db::Engine::PostgreSQL) {
        onServer("CREATE DATABASE " + name + (original ? " TEMPLATE " + databaseName(*original) : ""));
        QUrl url(serverAddress());
        url.setPath('/' + name);
        return {url.toString()};
    }
    const QString path = QDir::temp().filePath(name + ".db");
    if (original && !QFile::copy(original->address, path))
        throw std::runtime_error("Cannot create " + path.toStdString());
    return {path};
}

void discard(const db::Location& location)
{
    if (location.engine() == db::Engine::SQLite) {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(location.address + suffix);
        return;
    }
    // Runs inside destructors, where an escaping exception would end the program, so a failed drop
    // is reported as a test failure instead.
    try {
        onServer("DROP DATABASE " + databaseName(location) + " WITH (FORCE)");
    } catch (const std::exception& error) {
        ADD_FAILURE() << "Cannot drop a scratch database: " << error.what();
    }
}

/// The migrated databases that the scratch ones are copied from, kept until the last test has run.
class Originals : public testing::Environment {
public:
    const db::Location& of(db::Engine engine, const db::Schema& schema)
    {
        QStringList scripts;
        for (const db::Migration& migration : schema.migrations)
            scripts << migration.script;
        const std::scoped_lock lock(mutex_);
        auto& original = originals_[{engine, scripts}];
        if (!original) {
            auto place = std::make_unique<ScratchLocation>(engine);
            // The opened database is not kept, so it is closed again before any copy is made.
            // PostgreSQL refuses a template that others are connected to.
            db::open(place->location(), schema);
            // Stored only once the migration has succeeded; after an exception the slot is still
            // empty and the next call tries again.
            original = std::move(place);
        }
        return original->location();
    }

    void TearDown() override { originals_.clear(); }

private:
    std::mutex mutex_;
    std::map<std::pair<db::Engine, QStringList>, std::unique_ptr<ScratchLocation>> originals_;
};

// GoogleTest owns the environment and deletes it, so it is created with new and never deleted
// here.
Originals& originals = *static_cast<Originals*>(testing::AddGlobalTestEnvironment(new Originals));

} // namespace

ScratchDatabase::ScratchDatabase(db::Engine engine, const db::Schema& schema)
    : location_(create(engine, &originals.of(engine, schema))), database_(db::open(location_, schema))
{
    if (engine == db::Engine::SQLite)
        database_->execute("PRAGMA synchronous = OFF");
}

ScratchDatabase::~ScratchDatabase()
{
    // The connection must close before its database is removed.
    database_.reset();
    discard(location_);
}

ScratchLocation::ScratchLocation(db::Engine engine) : location_(create(engine)) {}

ScratchLocation::~ScratchLocation()
{
    discard(location_);
}

QString errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const core::Error& error) {
        return error.message();
    }
    return "(no error)";
}

} // namespace support
