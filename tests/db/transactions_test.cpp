#include "db/shop.h"

#include <future>
#include <latch>

namespace shop {
namespace {

using support::errorOf;
using testing::ElementsAre;

class Transactions : public Shop {
protected:
    /// Runs the work on so many threads at once, each with a connection of its own.
    void inParallel(int threads, const std::function<void(db::Database&, int)>& work)
    {
        std::vector<std::future<void>> running;
        for (int i = 0; i < threads; ++i)
            running.push_back(
                std::async(std::launch::async, [&, i] { work(*db::connectAgain(database), i); }));
        for (auto& thread : running)
            thread.get();
    }
};
ON_BOTH_ENGINES(Transactions);

TEST_P(Transactions, AFailureAtAnyStatementLeavesNothing)
{
    const auto action = [&] {
        database.insert(Currency{"USD"});
        database.transact([&] { database.insert(Account{database.nextId("Account"), "Bank", "USD"}); });
        database.execute("UPDATE Account SET Blocked = 1");
    };
    QString last;
    for (int failing = 1; last != "COMMIT"; ++failing) {
        int seen = 0;
        database.observe([&](const Sql& sql) {
            if (++seen == failing) {
                last = sql.text();
                throw core::Error("Stop.");
            }
        });
        ASSERT_EQ(errorOf([&] { database.transact(action); }), "Stop.") << "at statement " << failing;
        database.observe({});
        EXPECT_FALSE(database.any<Currency>() || database.any<Account>()) << failing;
    }
    database.transact(action);
    EXPECT_THAT(db::connectAgain(database)->values<int>("SELECT ID FROM Account"), ElementsAre(1));
}

TEST_P(Transactions, ASwallowedFailureStillRollsBack)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { database.insert(Currency{"USD"}); }, "Currency USD already exists."},
        {[&] { database.execute("UPDATE Currency SET Description = NULL"); }, "A required value is missing."},
        {[&] { database.transact([] { throw core::Error("Refused."); }); }, "Refused."},
    };
    for (const auto& failure : cases) {
        const auto action = [&] {
            database.insert(Currency{"USD"});
            errorOf(failure.first);
        };
        EXPECT_EQ(errorOf([&] { database.transact(action); }), failure.second);
        EXPECT_FALSE(database.any<Currency>());
    }
}

TEST_P(Transactions, ABusyDatabaseIsTriedAgainFromTheOutsideAndThenReported)
{
    int attempts = 0;
    const auto succeedAt = [&](int attempt) {
        attempts = 0;
        database.transact([&] {
            ++attempts;
            database.nextId("Tries");
            database.transact([&] {
                if (attempts < attempt)
                    throw db::Error(db::Error::Kind::Busy, "Busy.");
            });
        });
    };
    succeedAt(3);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(errorOf([&] { succeedAt(100); }), "Busy.");
    EXPECT_EQ(database.nextId("Tries"), 2);
}

TEST_P(Transactions, RivalsLoseNoUpdateAndShareNoId)
{
    database.insert(Account{0, "Total"});
    inParallel(4, [](db::Database& own, int) {
        for (int i = 0; i < 10; ++i) {
            own.transact([&] {
                const Account before = own.reread(Account{0}, db::Lock::Exclusive);
                Account after = before;
                after.Balance += 1;
                own.update(before, after);
            });
            const int id = own.nextId("Account");
            own.insert(Account{id, QString::number(id)});
        }
    });
    EXPECT_EQ(database.get<Account>(0).Balance, Decimal(40));
    EXPECT_EQ(database.nextIds("Account", 5), 41);
    EXPECT_EQ(database.nextId("Account"), 46);
}

TEST_P(Transactions, WritersThatLockInOppositeOrderBothFinish)
{
    database.insert(Account{0, "A"});
    database.insert(Account{1, "B"});
    std::latch bothHoldOne(2);
    inParallel(2, [&](db::Database& own, int first) {
        // SQLite admits one writer at a time, so there they cannot meet halfway.
        bool meet = own.engine() == db::Engine::PostgreSQL;
        own.transact([&] {
            for (const int id : {first, 1 - first}) {
                own.execute(Sql("UPDATE Account SET Balance = Balance + ? WHERE ID = ?", Decimal(1), id));
                if (std::exchange(meet, false))
                    bothHoldOne.arrive_and_wait();
            }
        });
    });
    EXPECT_THAT(database.values<Decimal>("SELECT Balance FROM Account"), ElementsAre(2, 2));
}

TEST_P(Transactions, AReadOnlyDatabaseCanBeReadAndSaysWhyItCannotBeWritten)
{
    database.execute(engine() == db::Engine::SQLite ? "PRAGMA query_only = ON"
                                                    : "SET default_transaction_read_only = on");
    EXPECT_EQ(errorOf([&] { database.insert(Currency{"USD"}); }),
              "The database is read-only, so nothing can be saved.");
    EXPECT_FALSE(database.any<Currency>());
}

TEST(Outages, AFullDiskLosesOnlyTheActionThatMetIt)
{
    const support::ScratchDatabase database(db::Engine::SQLite, schema());
    database->insert(Currency{"USD"});
    database->execute("PRAGMA max_page_count = 1");
    const auto fill = [&] {
        for (int id = 0; id < 10'000; ++id)
            database->insert(Account{id, QString::number(id)});
    };
    EXPECT_EQ(errorOf([&] { database->transact(fill); }),
              "The database's disk is full, so nothing was saved.");
    EXPECT_FALSE(database->any<Account>());
    database->insert(Account{1, "Bank", "USD"});
}

TEST(Outages, AServerThatWentAwayEndsTheActionAndServesTheNext)
{
    const support::ScratchDatabase database(db::Engine::PostgreSQL, schema());
    const auto cutOff = [&] {
        const int process = database->value<int>("SELECT pg_backend_pid()");
        db::connectAgain(*database)->execute(Sql("SELECT pg_terminate_backend(?, 10000)", process));
    };
    const auto action = [&](bool goesOn) {
        database->transact([&] {
            database->insert(Currency{"USD"});
            cutOff();
            if (goesOn)
                database->insert(Currency{"EUR"});
        });
    };
    EXPECT_EQ(errorOf([&] { action(true); }), "The database cannot be reached.");
    EXPECT_THAT(errorOf([&] { action(false); }).toStdString(), testing::HasSubstr("lost while saving"));
    cutOff();
    EXPECT_EQ(errorOf([&] { database->count<Currency>(); }), "The database cannot be reached.");

    database->insert(Currency{"IDR"});
    EXPECT_THAT(database->values<QString>("SELECT CurrencyID FROM Currency"), ElementsAre("IDR"));
}

} // namespace
} // namespace shop
