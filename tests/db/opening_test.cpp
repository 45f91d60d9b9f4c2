#include "db/shop.h"
#include "db/sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <future>

namespace shop {
namespace {

using support::errorOf;
using testing::ElementsAre;

db::Schema upgraded(const QString& script)
{
    db::Schema result = schema();
    result.migrations.push_back({2, script});
    return result;
}

class Opening : public support::OnBothEngines {
protected:
    support::ScratchLocation scratch{engine()};
    const db::Location& place = scratch.location();
};
ON_BOTH_ENGINES(Opening);

TEST_P(Opening, AnOlderDatabaseIsUpgradedOnceAndThenRefusedByTheOlderProgram)
{
    db::open(place, schema())->insert(Currency{"USD"});
    const db::Schema newer = upgraded(R"(
        ALTER TABLE Currency ADD COLUMN RATE RATE NOT NULL DEFAULT 1;
        CREATE VIEW Rates AS SELECT CurrencyID, CAST(RATE AS RATE) AS AMOUNT FROM Currency;
        @sqlite UPDATE Currency SET RATE = RATE + 0.5;
        @postgresql UPDATE Currency SET RATE = RATE * 1.5;
    )");
    db::open(place, newer);
    EXPECT_EQ(errorOf([&] { db::open(place, schema()); }),
              place.displayName() + " belongs to a newer version of Tarne.");
    EXPECT_THAT(db::open(place, newer)->values<double>("SELECT AMOUNT FROM Rates"), ElementsAre(1.5));
}

TEST_P(Opening, AFailedUpgradeChangesNothing)
{
    db::open(place, schema())->insert(Currency{"USD"});
    EXPECT_THROW(db::open(place, upgraded("DROP TABLE Account;\nDELETE FROM Currency;\nDROP TABLE Missing;")),
                 db::Error);
    const auto database = db::open(place, schema());
    EXPECT_EQ(database->count<Currency>(), 1);
    EXPECT_EQ(database->count<Account>(), 0);
}

TEST_P(Opening, AScheduleOfStepsThatDoesNotRiseIsRefusedBeforeAnythingRuns)
{
    db::open(place, schema())->insert(Currency{"USD"});
    for (const int version : {1, 0}) {
        db::Schema broken = upgraded("DELETE FROM Currency;");
        broken.migrations.push_back({version, "DELETE FROM Currency;"});
        EXPECT_THROW(db::open(place, broken), std::logic_error) << version;
    }
    db::Schema unnumbered = schema();
    unnumbered.migrations.insert(unnumbered.migrations.begin(), {0, "DELETE FROM Currency;"});
    EXPECT_THROW(db::open(place, unnumbered), std::logic_error);
    EXPECT_EQ(db::open(place, schema())->count<Currency>(), 1);
}

TEST_P(Opening, TwoWorkstationsCanCreateItAtOnce)
{
    auto other = std::async(std::launch::async, [&] { db::open(place, schema())->insert(Currency{"EUR"}); });
    const auto database = db::open(place, schema());
    database->insert(Currency{"USD"});
    other.get();
    EXPECT_EQ(database->count<Currency>(), 2);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(contents);
}

TEST_P(Opening, AnotherProgramsDatabaseIsRefusedUntouched)
{
    if (engine() == db::Engine::SQLite)
        write(place.address, "");
    else
        db::Database(place).execute("CREATE SCHEMA DBA");
    db::Database(place).execute("CREATE TABLE Recipes (Name TEXT)");
    const QByteArray before = contentsOf(place.address);

    EXPECT_EQ(errorOf([&] { db::open(place, schema()); }), place.displayName() + " is not a Tarne database.");
    EXPECT_EQ(contentsOf(place.address), before);
    EXPECT_THROW(db::Database(place).count<Currency>(), db::Error);
}

TEST(Files, OneThatIsNoDatabaseIsRefusedUntouched)
{
    const support::ScratchLocation scratch(db::Engine::SQLite);
    const QString& path = scratch.location().address;
    for (const QByteArray& letter :
         {QByteArray("Dear Sir, ").repeated(100), QByteArray("Hi"), QByteArray("x")}) {
        write(path, letter);
        EXPECT_EQ(errorOf([&] { db::open({path}, schema()); }),
                  QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + " is not a Tarne database.");
        EXPECT_EQ(contentsOf(path), letter);
    }
}

TEST(Files, ANewOneIsPrivateAndDurable)
{
    const support::ScratchLocation scratch(db::Engine::SQLite);
    const auto database = db::open(scratch.location(), schema());
    database->insert(Currency{"USD"});
    for (const char* suffix : {"", "-wal"}) {
        EXPECT_EQ(QFile::permissions(scratch.location().address + suffix),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << suffix;
    }
    EXPECT_EQ(database->value<int>("PRAGMA synchronous"), 2);
}

TEST_P(Opening, NothingIsMadeUntilItIsOpened)
{
    EXPECT_TRUE(db::isBlank(place));
    if (engine() == db::Engine::SQLite) {
        EXPECT_FALSE(QFile::exists(place.address));
        write(place.address, "");
        EXPECT_TRUE(db::isBlank(place));
        EXPECT_EQ(QFileInfo(place.address).size(), 0);
    }
    db::open(place, schema());
    EXPECT_FALSE(db::isBlank(place));
}

TEST_P(Opening, BooksThatAreNotWantedAfterAllLeaveTheirPlaceAsItWas)
{
    const bool isFile = engine() == db::Engine::SQLite;
    if (isFile) {
        write(place.address, "");
    } else {
        db::Database(place).execute("CREATE TABLE public.Theirs (Id INTEGER)");
    }
    const db::BlankPlace blank(place);
    db::open(place, schema())->insert(Currency{"USD"});
    blank.restore();
    EXPECT_TRUE(db::isBlank(place));
    if (isFile) {
        EXPECT_EQ(QFileInfo(place.address).size(), 0);
        EXPECT_FALSE(QFile::exists(place.address + "-wal") || QFile::exists(place.address + "-shm"));
    } else {
        EXPECT_EQ(db::Database(place).value<int>("SELECT count(*) FROM public.Theirs"), 0);
    }
    // Made again, the books are whole.
    db::open(place, schema())->insert(Currency{"USD"});
    EXPECT_FALSE(db::isBlank(place));
}

TEST(Files, OneMadeForBooksThatCouldNotBeCreatedGoesAgain)
{
    const support::ScratchLocation scratch(db::Engine::SQLite);
    const QString& path = scratch.location().address;
    const db::Schema failing = upgraded("DROP TABLE Missing;");
    EXPECT_THROW(db::open(scratch.location(), failing), db::Error);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(db::isBlank(scratch.location()));
    // An empty file that someone else made is theirs, and stays.
    write(path, "");
    EXPECT_THROW(db::open(scratch.location(), failing), db::Error);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(Files, ADamagedOneIsNamedAndLeftAlone)
{
    const support::ScratchLocation scratch(db::Engine::SQLite);
    const QString& path = scratch.location().address;
    {
        const auto database = db::open(scratch.location(), schema());
        database->execute("CREATE TABLE Filler (Text TEXT)");
        database->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                          "INSERT INTO Filler SELECT printf('%0200d', i) FROM n");
    }
    const QByteArray half = contentsOf(path).left(QFileInfo(path).size() / 2);
    write(path, half);
    EXPECT_EQ(errorOf([&] { db::open(scratch.location(), schema()); }),
              "The file " + QDir::toNativeSeparators(path) +
                  " is damaged. It needs to be restored from a backup.");
    EXPECT_EQ(contentsOf(path), half);
}

TEST(Files, WhatTheDiskOrTheFolderLacksIsNamed)
{
    const std::pair<int, QString> cases[] = {
        {1544, "The folder /books cannot be written. The books' side files must go there, beside pt.tarne."},
        {4874, "The disk that holds /books/pt.tarne is full. Make room on it, and open the books again."},
        {13, "The database's disk is full, so nothing was saved."},
        {11, "The file /books/pt.tarne is damaged. It needs to be restored from a backup."},
        {10, "The database cannot be reached."},
    };
    for (const auto& [code, message] : cases)
        EXPECT_EQ(db::sqliteError(code, "disk trouble", "/books/pt.tarne").message(), message) << code;
}

TEST(Addresses, OneThatLeadsNowhereIsNamedWithoutItsPassword)
{
    const std::pair<QString, QString> cases[] = {
        {"/no/such/folder/books.db", "The database /no/such/folder/books.db cannot be created."},
        {"postgresql://ani:secret@127.0.0.1:1/books",
         "The database postgresql://ani@127.0.0.1:1/books cannot be opened."},
        {"postgresql:///books?host=/nowhere&password=secret",
         "The database postgresql:///books?host=/nowhere cannot be opened."},
    };
    for (const auto& address : cases)
        EXPECT_EQ(errorOf([&] { db::open({address.first}, schema()); }), address.second);
    // Before the first start asks anything.
    EXPECT_EQ(errorOf([&] { db::isBlank({cases[0].first}); }), cases[0].second);
}

} // namespace
} // namespace shop
