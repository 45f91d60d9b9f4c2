#pragma once

#include "db/migration.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace support {

/// A fresh database for one test, removed afterwards. A schema is migrated once per process and then copied.
///
/// PostgreSQL databases are made on the server that TARNE_TEST_POSTGRES names; without one this throws.
class ScratchDatabase {
public:
    ScratchDatabase(db::Engine engine, const db::Schema& schema);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const db::Location& location() const { return location_; }
    db::Database& database() const { return *database_; }
    db::Database& operator*() const { return *database_; }
    db::Database* operator->() const { return database_.get(); }

private:
    db::Location location_;
    std::unique_ptr<db::Database> database_;
};

/// A place without any schema: a file that does not exist yet, or an empty database on the server.
class ScratchLocation {
public:
    explicit ScratchLocation(db::Engine engine);
    ~ScratchLocation();
    ScratchLocation(const ScratchLocation&) = delete;
    ScratchLocation& operator=(const ScratchLocation&) = delete;

    const db::Location& location() const { return location_; }

private:
    db::Location location_;
};

/// The base of a fixture whose tests run once on each engine:
///
///     class Posting : public support::OnBothEngines {
///     protected:
///         support::ScratchDatabase scratch{engine(), books::schema()};
///     };
///     ON_BOTH_ENGINES(Posting);
///
///     TEST_P(Posting, AddsTheLinesToTheBalances) { ... }
class OnBothEngines : public testing::TestWithParam<db::Engine> {
protected:
    static db::Engine engine() { return GetParam(); }
};

/// The message of the core::Error that the work throws, or "(no error)".
QString errorOf(const std::function<void()>& work);

} // namespace support

namespace db {

inline void PrintTo(Engine engine, std::ostream* stream)
{
    *stream << (engine == Engine::SQLite ? "SQLite" : "PostgreSQL");
}

} // namespace db

#define ON_BOTH_ENGINES(Fixture)                                                                             \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),         \
                             testing::PrintToStringParamName())
