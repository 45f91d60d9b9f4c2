/*
 * Exercises transact(): what is rolled back, when an action is tried again, how rival connections
 * share rows and IDs, and how deferred statements and queries sent together behave. An action
 * stands or falls as a whole; a database failure within it, even one that was caught, undoes it
 * and comes out of transact(). A statement given to defer() travels with a later query or with the
 * commit, so its failure can surface after the call. The Outages tests make their own database
 * because each concerns one engine: a full disk for SQLite, a cut connection for PostgreSQL.
 */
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
        // The index is copied because the loop goes on while the thread runs. The rest is captured
        // by reference, which holds because the function waits for its threads.
        for (int i = 0; i < threads; ++i)
            running.push_back(
                std::async(std::launch::async, [&, i] { work(*db::connectAgain(database), i); }));
        // Besides waiting, get() throws what the work threw, so a failure in a thread fails the
        // test.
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
    // Each round stops the action one statement later, until the statement stopped is the COMMIT
    // itself. The ASSERT also ends the loop if a round stops nothing, as last would then stay the
    // same for ever.
    for (int failing = 1; last != "COMMIT"; ++failing) {
        int seen = 0;
        database.observe([&](const Sql& sql) {
            if (++seen == failing) {
                last = sql.text();
                throw core::Error("Stop.");
            }
        });
        ASSERT_EQ(errorOf([&] { database.transact(action); }), "Stop.") << "at statement " << failing;
        // Taken away first, as the check below runs statements too.
        database.observe({});
        EXPECT_FALSE(database.any<Currency>() || database.any<Account>()) << failing;
    }
    database.transact(action);
    // Read by another connection, which sees only what was committed. The ID is 1, so the failed
    // rounds gave their numbers back as well.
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
            // The failure is caught here, so the action itself ends normally and transact() has to
            // remember what happened.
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
            // Counted in the outer action, so three attempts mean that the inner failure restarted
            // the whole.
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
    // The one success took 1, and the failed attempts left no mark on the counter.
    EXPECT_EQ(database.nextId("Tries"), 2);
}

TEST_P(Transactions, RivalsLoseNoUpdateAndShareNoId)
{
    database.insert(Account{0, "Total"});
    inParallel(4, [](db::Database& own, int) {
        for (int i = 0; i < 10; ++i) {
            own.transact([&] {
                // The lock keeps rivals off the row until the transaction ends. Without it two
                // threads could read the same balance and both write it plus 1, which would lose
                // an update.
                const Account before = own.reread(Account{0}, db::Lock::Exclusive);
                Account after = before;
                after.Balance += 1;
                own.update(before, after);
            });
            const int id = own.nextId("Account");
            // An ID given out twice would make this insert fail as a duplicate.
            own.insert(Account{id, QString::number(id)});
        }
    });
    EXPECT_EQ(database.get<Account>(0).Balance, Decimal(40));
    // Four threads took 10 IDs each, 1 to 40. This reserves five, 41 to 45, and returns the first.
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
            // Thread 0 updates row 0 and then wants row 1; thread 1 does the reverse. On
            // PostgreSQL that is a deadlock, which the server breaks by failing one of them, and
            // transact() must then run that one again.
            for (const int id : {first, 1 - first}) {
                own.execute(Sql("UPDATE Account SET Balance = Balance + ? WHERE ID = ?", Decimal(1), id));
                // Waits in the first attempt only. The flag lives outside the action, so a repeat
                // finds it false; arriving again at a latch that has reached zero is not allowed.
                if (std::exchange(meet, false))
                    bothHoldOne.arrive_and_wait();
            }
        });
    });
    EXPECT_THAT(database.values<Decimal>("SELECT Balance FROM Account"), ElementsAre(2, 2));
}

TEST_P(Transactions, AReadOnlyDatabaseCanBeReadAndSaysWhyItCannotBeWritten)
{
    // The PostgreSQL setting applies to transactions begun after it, so it is made outside of one.
    database.execute(engine() == db::Engine::SQLite ? "PRAGMA query_only = ON"
                                                    : "SET default_transaction_read_only = on");
    EXPECT_EQ(errorOf([&] { database.insert(Currency{"USD"}); }),
              "The database is read-only, so nothing can be saved.");
    EXPECT_FALSE(database.any<Currency>());
}

TEST_P(Transactions, ADeferredStatementIsSeenByEveryStatementAfterTheNextQuery)
{
    database.insert(Currency{"USD", "Dollar"});
    const Account bank{1,
                       "Bank",
                       "USD",
                       Decimal::fromUnits(-12'345'678),
                       0.25,
                       Side::Credit,
                       QDate(2024, 2, 29),
                       QTime(17, 30, 5),
                       QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0, 125)),
                       true};
    database.insert(bank);
    database.insert(Account{2, "Cash"});
    database.transact([&] {
        // The next query may run ahead of this statement, which is why the new description is
        // expected only in the second one.
        database.defer("UPDATE Currency SET Description = 'US dollar'");
        // The query that the deferred statement follows reads its rows as any other does.
        EXPECT_THAT(database.all<Account>(), ElementsAre(bank, Account{2, "Cash"}));
        EXPECT_EQ(database.value<QString>("SELECT Description FROM Currency"), "US dollar");
        // No query follows these two, so the commit has to carry them out.
        database.defer("UPDATE Account SET Code = 'Till' WHERE ID = 2");
        database.defer("UPDATE Account SET Blocked = 1 WHERE ID = 2");
    });
    EXPECT_THAT(database.values<QString>("SELECT Code FROM Account WHERE Blocked = 1 ORDER BY ID"),
                ElementsAre("Bank", "Till"));
}

TEST_P(Transactions, AFailingDeferredStatementFailsTheTransactionByTheNextStatement)
{
    database.insert(Currency{"USD", "Dollar"});
    const Sql failing("UPDATE Currency SET Description = NULL");
    // What follows the deferred statement: each is given the chance to hide its failure.
    const std::pair<const char*, std::function<void()>> followers[] = {
        {"nothing", [] {}},
        {"a query", [&] { database.count<Account>(); }},
        {"a query and a write",
         [&] {
             database.count<Account>();
             // Whatever this insert throws is swallowed, and the transaction must still fail with
             // the deferred statement's own message.
             errorOf([&] { database.insert(Account{1, "Bank"}); });
         }},
        {"a write",
         [&] {
             database.insert(Account{1, "Bank"});
         }},
    };
    for (const auto& [follower, follow] : followers) {
        // Counts the steps that got past the deferred failure. If nothing comes in between, the
        // first count may still succeed, as the statement runs after it; the second must throw, so
        // 1 is the most.
        int reached = 0;
        const QString error = errorOf([&] {
            database.transact([&] {
                database.insert(Currency{"EUR", "Euro"});
                database.defer(failing);
                follow();
                // The first of these may be the query that the deferred statement follows.
                database.count<Currency>();
                ++reached;
                database.count<Currency>();
                ++reached;
            });
        });
        EXPECT_EQ(error, "A required value is missing.") << follower;
        EXPECT_LE(reached, 1) << follower << ": a statement after the next query went on.";
        EXPECT_THAT(database.values<QString>("SELECT CurrencyID FROM Currency"), ElementsAre("USD"))
            << follower;
        EXPECT_FALSE(database.any<Account>()) << follower;
    }
}

TEST_P(Transactions, AQueryThatFailsBeforeADeferredStatementTakesItAlong)
{
    const QString error = errorOf([&] {
        database.transact([&] {
            database.insert(Currency{"USD", "Dollar"});
            database.defer("UPDATE Currency SET Description = 'US dollar'");
            // The query fails, so the deferred update and the insert before it are lost together.
            database.query("SELECT 1 FROM NoSuchTable");
        });
    });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(database.any<Currency>());
    // The same action without the bad query: nothing left over from the failed one, such as its
    // deferred update, may get in the way.
    database.transact([&] {
        database.insert(Currency{"USD", "Dollar"});
        database.defer("UPDATE Currency SET Description = 'US dollar'");
    });
    EXPECT_EQ(database.value<QString>("SELECT Description FROM Currency"), "US dollar");
}

TEST_P(Transactions, QueriesSentTogetherGiveTheirOwnRowsWithADeferredStatementAfterThem)
{
    database.insert(Currency{"USD", "Dollar"});
    database.insert(Currency{"EUR", "Euro"});
    database.insert(Account{1, "Bank", "USD"});
    database.transact([&] {
        database.defer("UPDATE Currency SET Description = 'US dollar' WHERE CurrencyID = 'USD'");
        std::vector<db::Cursor> cursors =
            database.queries({"SELECT CurrencyID FROM Currency ORDER BY 1", "SELECT Code FROM Account",
                              "SELECT 1 FROM Account WHERE 1 = 0", "SELECT ID * 10 FROM Account"});
        ASSERT_EQ(cursors.size(), 4U);
        // Read in order, the second left unread: each has its own rows and no other's.
        std::vector<QString> currencies;
        while (cursors[0].next())
            currencies.push_back(cursors[0].get<QString>(0));
        EXPECT_THAT(currencies, ElementsAre("EUR", "USD"));
        {
            const db::Cursor dropped = std::move(cursors[1]);
        }
        EXPECT_FALSE(cursors[2].next());
        ASSERT_TRUE(cursors[3].next());
        EXPECT_EQ(cursors[3].get<int>(0), 10);
        EXPECT_FALSE(cursors[3].next());
        // Any statement after them sees what was deferred, before they are all read or after.
        database.queries({"SELECT 1", "SELECT 2"});
        EXPECT_EQ(database.value<QString>("SELECT Description FROM Currency WHERE CurrencyID = 'USD'"),
                  "US dollar");
        database.defer("UPDATE Currency SET Description = 'Euro zone' WHERE CurrencyID = 'EUR'");
        // Kept alive over the next statement, unlike the pair above, whose cursors are destroyed
        // at once. The update below must get through while both are unread.
        std::vector<db::Cursor> unread = database.queries({"SELECT 1", "SELECT 2"});
        database.execute("UPDATE Account SET Blocked = 1");
    });
    EXPECT_THAT(database.values<QString>("SELECT Description FROM Currency ORDER BY 1"),
                ElementsAre("Euro zone", "US dollar"));
    EXPECT_EQ(database.count<Account>(Sql("Blocked = 1")), 1);
}

TEST_P(Transactions, AFailingQueryAmongThoseSentTogetherTakesTheRestAlong)
{
    database.insert(Currency{"USD", "Dollar"});
    // The failing query is read, or only one after it.
    for (const int read : {1, 2}) {
        // Stays 0 on SQLite, where queries() itself throws and no cursor is read.
        int first = 0;
        const QString error = errorOf([&] {
            database.transact([&] {
                database.insert(Account{1, "Bank", "USD"});
                database.defer("UPDATE Currency SET Description = 'US dollar'");
                std::vector<db::Cursor> cursors =
                    database.queries({"SELECT 7", "SELECT 1 FROM NoSuchTable", "SELECT 3"});
                ASSERT_TRUE(cursors[0].next());
                first = cursors[0].get<int>(0);
                // With read at 2 the failing query's cursor is left untouched, yet its failure
                // must come out of the one after it.
                cursors[read].next();
            });
        });
        EXPECT_FALSE(error.isEmpty()) << read;
        // A server runs them in turn; SQLite finds the fault as it prepares them.
        if (engine() == db::Engine::PostgreSQL) {
            EXPECT_EQ(first, 7) << read;
        }
        EXPECT_FALSE(database.any<Account>()) << read;
        EXPECT_EQ(database.value<QString>("SELECT Description FROM Currency"), "Dollar") << read;
    }
    // The connection serves the next action.
    database.transact([&] {
        // The second is read while the first is untouched, so cursors need not be read in order.
        std::vector<db::Cursor> cursors = database.queries({"SELECT 5", "SELECT 6"});
        ASSERT_TRUE(cursors[1].next());
        EXPECT_EQ(cursors[1].get<int>(0), 6);
    });
}

TEST(Outages, AFullDiskLosesOnlyTheActionThatMetIt)
{
    const support::ScratchDatabase database(db::Engine::SQLite, schema());
    database->insert(Currency{"USD"});
    // SQLite does not go below the present size, so this freezes the file as it is, and new rows
    // must fit into the pages it has. The currency is stored before, as the last insert refers to
    // it.
    database->execute("PRAGMA max_page_count = 1");
    const auto fill = [&] {
        for (int id = 0; id < 10'000; ++id)
            database->insert(Account{id, QString::number(id)});
    };
    EXPECT_EQ(errorOf([&] { database->transact(fill); }),
              "The database's disk is full, so nothing was saved.");
    EXPECT_FALSE(database->any<Account>());
    // One row still fits once the failed action has been rolled back.
    database->insert(Account{1, "Bank", "USD"});
}

TEST(Outages, AServerThatWentAwayEndsTheActionAndServesTheNext)
{
    const support::ScratchDatabase database(db::Engine::PostgreSQL, schema());
    const auto cutOff = [&] {
        // The server process behind this connection. A second connection ends it and waits up to
        // 10000 milliseconds for it to go.
        const int process = database->value<int>("SELECT pg_backend_pid()");
        db::connectAgain(*database)->execute(Sql("SELECT pg_terminate_backend(?, 10000)", process));
    };
    // If the action goes on, the loss shows at a further statement, before any commit, so it is
    // certain that nothing was saved. Otherwise it shows at the commit, and the client cannot tell
    // whether that took effect.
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

    // Has to run on a new connection. That IDR is the only row afterwards shows that neither
    // action was saved.
    database->insert(Currency{"IDR"});
    EXPECT_THAT(database->values<QString>("SELECT CurrencyID FROM Currency"), ElementsAre("IDR"));
}

TEST(Outages, AServerThatWentAwayBeforeADeferredStatementRanEndsTheAction)
{
    const support::ScratchDatabase database(db::Engine::PostgreSQL, schema());
    database->insert(Currency{"USD", "Dollar"});
    // The deferred statement goes with a query before the cut, or after it with the next query or the commit.
    for (const bool sentBefore : {true, false}) {
        for (const bool queryAfter : {true, false}) {
            const QString error = errorOf([&] {
                database->transact([&] {
                    database->insert(Currency{"EUR", "Euro"});
                    int process = 0;
                    // Asked ahead of defer(), so that no query takes the update along and it is
                    // still waiting when the connection is cut.
                    if (!sentBefore)
                        process = database->value<int>("SELECT pg_backend_pid()");
                    database->defer("UPDATE Currency SET Description = 'US dollar'");
                    // This query takes the deferred update along to the server.
                    if (sentBefore)
                        process = database->value<int>("SELECT pg_backend_pid()");
                    db::connectAgain(*database)->execute(
                        Sql("SELECT pg_terminate_backend(?, 10000)", process));
                    if (queryAfter)
                        database->count<Currency>();
                });
            });
            // Sent before the cut, it ran before it, and the commit is what the cut took.
            EXPECT_EQ(error, sentBefore && !queryAfter
                                 ? "The database was lost while saving. Check whether your "
                                   "work is there before you repeat it."
                                 : "The database cannot be reached.")
                << sentBefore << queryAfter;
            // In all four cases the EUR row and the update are gone: one row is left, still
            // Dollar. The read also needs a working connection again, as does the next round.
            EXPECT_THAT(database->values<QString>("SELECT Description FROM Currency"), ElementsAre("Dollar"));
        }
    }
}

} // namespace
} // namespace shop
