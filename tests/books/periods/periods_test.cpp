/*
 * Moves balances from period to period, closes and reopens periods, runs the year end and checks
 * the balances for damage. Journals are posted first, since transfers and closes work on posted
 * figures; a close then transfers into the next period by itself. Beginnings are compared as text
 * with three amounts: the account's own currency, the base currency and the second one, at 10,000
 * to 1 in these tests. Refusals are matched by their message.
 */
#include "books/posting/ledger_fixture.h"

#include "books/journals/header.h"
#include "books/periods/close.h"
#include "books/periods/transfer.h"

namespace books {
namespace {

const std::vector<support::Line> travel{{"Travel", "500"}, {"Bank", "-500"}};

class Periods : public LedgerFixture {
protected:
    void close(int period) { GLCreate_ClosePeriod(db, period, PeriodStatus::Closed); }
};
ON_BOTH_ENGINES(Periods);

TEST_P(Periods, ATransferSetsBeginningsInTheNaturalSignAndZeroesTheRest)
{
    posted({{"Bank USD", "100"}, {.account = "Sales", .amount = "-1000000", .statistical = "4"}});
    const GLTRHdr mistake = posted(travel);
    GLCreate_TransferBalance(db, 3);
    // Sales was posted as a credit of -1,000,000 but begins at plus 1,000,000, because a beginning
    // is positive on the account's usual side. Bank is a debit account that was overdrawn, so it
    // begins at -500.
    EXPECT_EQ(beginning("Bank USD", 4), "100 / 1000000 / 100");
    EXPECT_EQ(beginning("Sales", 4), "1000000 / 1000000 / 100");
    EXPECT_EQ(beginning("Bank", 4), "-500 / -500 / -0.05");
    EXPECT_EQ(balance("Sales", 4).StatBeg, 4);
    EXPECT_EQ(departmentBalance("Travel", "ADM", 4).Begin1, 500);

    // With the travel journal unposted, the second transfer has to take back what the first one
    // carried over, including the cost centre rows, and leave Sales as it was.
    ASSERT_TRUE(GL_UnPostJournal(db, mistake));
    GLCreate_TransferBalance(db, 3);
    EXPECT_EQ(beginning("Sales", 4), "1000000 / 1000000 / 100");
    EXPECT_EQ(balance("Bank", 4), GLBalance{});
    EXPECT_EQ(db.count<GLTransCCBalance>(), 0);
}

TEST_P(Periods, TheSmallSampleOfTheChecksCountEndsWithTheCount)
{
    if (db.engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite plans without counts";
    posted(travel);
    const auto sample = [&] {
        return db.value<QString>("SELECT current_setting('default_statistics_target')");
    };
    const QString before = sample();
    // A setting made local to a transaction vanishes when that transaction ends. Reading it while
    // the transaction is still open shows that the checks restore it themselves.
    db.transact([&] {
        EXPECT_EQ(GLCheckSumBal(db, 3), 1);
        EXPECT_EQ(GL_CheckCCBal(db, 3), 0);
        EXPECT_EQ(sample(), before);
    });
}

TEST_P(Periods, ATransferNeverChangesAClosedPeriod)
{
    posted(travel);
    GLCreate_TransferBalance(db, 3);
    close(4);
    // The repeated transfer into the closed period neither fails nor changes anything.
    GLCreate_TransferBalance(db, 3);

    const GLTRHdr late = company.approved(travel);
    EXPECT_THAT(refusalOf([&] { postAndTransfer(db, late, Direction::Post, 3, "SUPER"); }),
                Says("Period 4 is closed"));
    // The batch run does post the late journal to period 3, yet period 4 still begins at 500 and
    // not at 1,000, since it is closed.
    EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), true).done, 1);
    EXPECT_EQ(balance("Travel", 4).Begin1, 500);
    // Period 24 has no successor to receive its balances.
    EXPECT_EQ(refusalOf([&] { GLCreate_TransferBalance(db, 24); }),
              "Next Accounting Period has not been set.");
}

TEST_P(Periods, AYearEndFollowedByAClose)
{
    const support::Entry december{.period = 12};
    posted({{"Bank", "1020000"}, {"Capital", "-1000000"}, {"Current Earnings", "-20000"}}, december);
    posted({{"Bank", "600000"}, {"Rent", "250000"}, {"Travel", "50000"}, {"Sales", "-900000"}}, december);
    posted({{"Rent 02", "70000"}, {"Payable 02", "-70000"}}, {.period = 12, .entity = "02"});

    GL_YearEndClosing(db, 12);
    // Sales less rent and travel is 900,000 - 250,000 - 50,000 = 600,000; the 20,000 already in
    // current earnings makes 620,000. Entity 02 had only costs, so its retained earnings fall by
    // 70,000.
    EXPECT_EQ(beginning("Retained Earnings", 13), "620000 / 620000 / 62");
    EXPECT_EQ(beginning("Retained Earnings 02", 13), "-70000 / -70000 / -7");

    // A late journal is rolled by the close's own transfer.
    posted({{"Rent", "100000"}, {"Bank", "-100000"}}, december);
    // The late rent lowers the result by 100,000, so the close must recompute retained earnings
    // and not add to the earlier figure.
    close(12);
    EXPECT_EQ(beginning("Retained Earnings", 13), "520000 / 520000 / 52");
    EXPECT_EQ(beginning("Bank", 13), "1520000 / 1520000 / 152");
    EXPECT_EQ(beginning("Capital", 13), "1000000 / 1000000 / 100");
    for (const char* account : {"Sales", "Rent", "Travel", "Current Earnings", "Rent 02"})
        EXPECT_EQ(beginning(account, 13), "0 / 0 / 0") << account;
    EXPECT_EQ(departmentBalance("Travel", "ADM", 13), GLTransCCBalance{});
    // Only the new year's beginnings are reset; the old year's movements stay as posted.
    EXPECT_EQ(movement("Sales", 12), "-900000 / -900000 / -90");
    EXPECT_EQ(GL_CheckEndBalAllEntity(db, 13), "");

    // Running the year end again, then reopening and closing, must end in the same books, so
    // nothing may be rolled twice.
    const QString before = company.snapshot();
    GL_YearEndClosing(db, 12);
    GLCreate_ReopenPeriod(db, 12);
    close(12);
    EXPECT_EQ(company.snapshot(), before);
}

TEST_P(Periods, AYearEndNeedsRetainedEarningsOfTheEntitysOwn)
{
    posted({{"Rent 02", "500"}, {"Bank 02", "-500"}}, {.period = 12, .entity = "02"});
    EXPECT_EQ(refusalOf([&] { GL_YearEndClosing(db, 11); }), "Period 11 is not the last period of a year.");

    const auto retainOn = [&](const QString& account) {
        company.change(KXEntity{"02"},
                       [&](KXEntity& entity) { entity.LYRE_ACCOUNT = company.account(account).COAID; });
    };
    // The first account belongs to the other entity; the second is the entity's own but a sales
    // account. Both are refused.
    for (const char* account : {"Retained Earnings", "Sales 02"}) {
        retainOn(account);
        EXPECT_THAT(refusalOf([&] { GL_YearEndClosing(db, 12); }),
                    Says("Retained Earning Account of entity 02"));
    }

    // One account may serve as both; it then keeps its own balance.
    posted({{"Bank 02", "800"}, {"Current Earnings 02", "-800"}}, {.period = 12, .entity = "02"});
    // The account's own 800 less the loss of 500 gives 300. Clearing it as current earnings after
    // adding the result would lose that amount.
    retainOn("Current Earnings 02");
    GL_YearEndClosing(db, 12);
    EXPECT_EQ(beginning("Current Earnings 02", 13), "300 / 300 / 0.03");
}

TEST_P(Periods, ACloseWaitsForJournalsButNotForAnAbandonedHeader)
{
    // Neither this header nor the opening one below has any lines. Both are left unfinished on
    // purpose, and the close is expected to remove them.
    const GLTRHdr abandoned = beginJournal(db, {.SiteID = "HQ", .EntityID = "01", .PeriodID = 3}, "CLERK");
    beginJournal(db, company.header({.type = "OB"}), "CLERK");
    company.journal(travel, {.type = "BJ"});
    ASSERT_TRUE(voidJournal(db, company.journal(travel), "CLERK"));
    // The unfinished headers, the BJ journal and the voided one do not hold up a close.
    EXPECT_FALSE(hasUnpostedJournals(db, 3));

    const GLTRHdr waiting = company.approved(travel, {.type = "SJ"});
    company.change(GLJournalType{"SJ"}, [](GLJournalType& type) { type.SystemType = "GL"; });
    EXPECT_TRUE(hasUnpostedSystemJournals(db, 3));
    EXPECT_THAT(refusalOf([&] { close(3); }), Says("have not been posted"));

    ASSERT_TRUE(GL_PostJournal(db, waiting, "SUPER"));
    close(3);
    EXPECT_FALSE(db.any<GLTRHdr>(JournalKey(abandoned).rows()));
    // The BJ journal, the voided one and the posted one remain. The opening header is gone too,
    // and with it the entity's flag for an opening journal.
    EXPECT_EQ(db.count<GLTRHdr>(), 3);
    EXPECT_FALSE(db.get<KXEntity>("01").OPENING_JOURNAL);
    // Just the posted journal is carried over; the other two with the same lines add nothing.
    EXPECT_EQ(balance("Travel", 4).Begin1, 500);
}

TEST_P(Periods, StatusesMoveInOrder)
{
    // A plain close does not ask whether the periods before it are closed, unlike closeInTurn.
    close(12);
    EXPECT_EQ(refusalOf([&] { close(12); }), "Period 12 has already been closed.");
    EXPECT_EQ(refusalOf([&] { close(13); }), "Year-End Closing has to be run in period 12 first.");
    // The year end may still run after period 12 is closed, as long as period 13 is open. Once 13
    // is closed too, both the year end and a reopening of 12 are refused.
    GL_YearEndClosing(db, 12);
    close(13);
    EXPECT_EQ(refusalOf([&] { GL_YearEndClosing(db, 12); }), "Next period has to be reopened first.");
    EXPECT_EQ(refusalOf([&] { GLCreate_ReopenPeriod(db, 12); }), "Next period has to be reopened first.");
    EXPECT_EQ(refusalOf([&] { GL_ResetBalance(db, 13); }),
              "Period 13 is closed, so its balances cannot be reset.");

    GLCreate_ReopenPeriod(db, 13);
    // A closed period can be made permanent directly, without reopening it first.
    GLCreate_ClosePeriod(db, 12, PeriodStatus::ClosedPermanently);
    EXPECT_EQ(refusalOf([&] { GLCreate_ReopenPeriod(db, 12); }), "Period 12 is permanently closed.");
    EXPECT_EQ(refusalOf([&] { GLCreate_ReopenPeriod(db, 13); }), "Period 13 is already open.");
}

TEST_P(Periods, ACloseInTurnNoticesThatThePeriodBeforeWasReopened)
{
    closeInTurn(db, 1, PeriodStatus::Closed);
    // Closing in turn refuses the permanent status, and period 2 stays open for the next attempt.
    EXPECT_THAT(refusalOf([&] { closeInTurn(db, 2, PeriodStatus::ClosedPermanently); }), Says("permanently"));
    GLCreate_ReopenPeriod(db, 1);
    EXPECT_EQ(refusalOf([&] { closeInTurn(db, 2, PeriodStatus::Closed); }),
              "Previous period has not been closed.");
    EXPECT_EQ(company.period(2).GLStatus, PeriodStatus::Open);
}

TEST_P(Periods, TheChecksFindDamagedBalancesAndAResetMendsThem)
{
    // The closed period 2 gives period 3 beginnings as well as movements, so a reset has both to
    // restore.
    posted({{"Bank", "900"}, {"Capital", "-900"}}, {.period = 2});
    close(2);
    posted({{"Travel 02", "500"}, {"Bank", "-500"}});
    const QString sound = support::figuresOfPeriod(db, 3);
    // The three results read differently when all is well: an empty list of entities, 1 for the
    // sums and 0 for the cost centres.
    const auto checks = [&] {
        return std::tuple(GL_CheckEndBalAllEntity(db, 3), GLCheckSumBal(db, 3), GL_CheckCCBal(db, 3));
    };
    EXPECT_EQ(checks(), std::tuple(QString(), 1, 0));

    // The checks do not catch everything. Zeroing Begin2 gives the same results as sound books,
    // and only the audit further down notices it.
    const std::vector<std::pair<QString, std::tuple<QString, int, int>>> damages{
        {"UPDATE GLBalance SET Begin2 = 0", {"", 1, 0}},
        {"UPDATE GLBalance SET Begin1 = Begin1 + 1", {"01", 1, 0}},
        {"UPDATE GLBalance SET Dr2 = 0", {"01, 02", 0, 0}},
        {"UPDATE GLBalance SET StatCr = 1", {"", 0, 0}},
        {"DELETE FROM GLBalance", {"", 0, 0}},
        {"UPDATE GLTransCCBalance SET CC_ID = 'OPS'", {"", 1, 1}},
        {"UPDATE GLCurrencyBalance SET Cr2 = Cr2 + 1", {"", 0, 0}},
        {"UPDATE GLCurrencyBalance SET CurrencyID = 'EUR'", {"", 0, 0}},
        {"DELETE FROM GLCurrencyBalance", {"", 0, 0}},
    };
    for (const auto& [damage, findings] : damages) {
        SCOPED_TRACE(damage.toStdString());
        // The period is appended here, so a statement in the table must not bring a WHERE of its
        // own.
        db.execute(damage + " WHERE PeriodID = 3");
        EXPECT_EQ(checks(), findings);
        EXPECT_THAT(support::audit(db), testing::Not(IsEmpty()));

        // The reset also makes the period's journal postable again, which is why the batch run
        // finds one to post. Restoring the figures in each round keeps one damage from showing up
        // in the next.
        GL_ResetBalance(db, 3);
        EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), false).done, 1);
        EXPECT_EQ(support::figuresOfPeriod(db, 3), sound);
    }
}

// Books with more accounts than the checks' sums first make room for.
TEST_P(Periods, TheChecksHoldAcrossManyAccounts)
{
    std::vector<support::Line> lines;
    for (int number = 0; number < 700; ++number) {
        const QString name = QString("Expense %1").arg(number);
        company.addAccount(name, QString::number(6000 + number), "X");
        lines.push_back({name, "1"});
    }
    lines.push_back({"Bank", "-700"});
    posted(lines);
    EXPECT_EQ(std::tuple(GLCheckSumBal(db, 3), GL_CheckCCBal(db, 3)), std::tuple(1, 0));

    // The last account added is off by 1 among 700, so the check fails to notice it if its sums
    // stop short of the end.
    db.execute(db::Sql("UPDATE GLBalance SET Dr1 = Dr1 + 1 WHERE PeriodID = 3 AND COAID = ?",
                       company.account("Expense 699").COAID));
    EXPECT_EQ(GLCheckSumBal(db, 3), 0);
    GL_ResetBalance(db, 3);
    EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), false).done, 1);
    EXPECT_EQ(GLCheckSumBal(db, 3), 1);
}

} // namespace
} // namespace books
