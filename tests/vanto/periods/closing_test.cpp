/*
 * Closes, reopens, resets and transfers accounting periods through their windows and checks both
 * the messages and the stored balances. The fixture prepares the periods so that period 3, where
 * the tests begin, can be closed at once; each test then breaks or supplies one condition at a
 * time. Its helpers open a window, press a button and expect the answer, while the tests move to
 * another period when they need a year end or a period without a successor. After each test the
 * count of open windows must be back at zero.
 */
#include "books/records/company.h"
#include "books/records/logs.h"
#include "driver/ledger_test.h"
#include "suite/settings.h"
#include "support/audit.h"
#include "vanto/inquiry/exports.h"
#include "vanto/periods/exports.h"

namespace {

using namespace driver;
using namespace books;
using namespace vanto;
using Status = PeriodStatus;

class Closing : public LedgerTest {
protected:
    // Sets the cash and other applications to 2, closed for good, in all periods and closes period
    // 2. What remains between a test and a closed period 3 is then only what the test itself puts
    // there.
    Closing()
    {
        db().execute(
            "UPDATE KXPeriod SET CAStatus = 2, OtherStatus1 = 2, OtherStatus2 = 2, OtherStatus3 = 2");
        company.setPeriodStatus(2, 1);
    }

    // Catches a window that went away on the screen but was not taken off the count.
    void TearDown() override { EXPECT_EQ(suite::countedWindows(), 0); }

    // Changes one field of a stored period, named by a pointer to member. Both arguments determine
    // T, so the value must have exactly the field's type.
    template <class T>
    void set(int period, T KXPeriod::*member, T value)
    {
        company.change(company.period(period), [&](KXPeriod& changed) { changed.*member = value; });
    }

    // A refused close takes its window away with the message, which the empty title confirms. That
    // is why calls can follow one another without a Cancel between them.
    void expectFailure(const QString& text, const QString& button = "Close")
    {
        user.open(CREATE_CLOSEPERIOD).press(button).expectMessage(text, "Failed");
        EXPECT_EQ(user.title(), "");
    }

    void close(const QString& button = "Close")
    {
        user.open(CREATE_CLOSEPERIOD).press(button);
        user.expectMessage("Success : Closing Accounting Period", "Transfer Balance");
    }

    // Puts the euros on the bank account against their cost in rupiah, so the two amounts imply
    // the rate: 100 for 1000 is a rate of 10.
    void buyEuros(const QString& euros, const QString& rupiah)
    {
        posted({{"Bank EUR", euros}, {"Capital", "-" + rupiah}});
    }

    // Credits less debits, so a gain is positive and a journal booked twice would show as twice
    // the amount.
    QString forexGain() { return (balance("Forex").Cr1 - balance("Forex").Dr1).toString(); }
};

TEST_F(Closing, AMonthIsClosedReopenedResetAndPostedToTheSameFigures)
{
    // The debits of 90 and 500 meet the credit of 590. The journal is approved but not posted,
    // which is the first thing the close objects to, ahead of the cash application that is open
    // too.
    company.approved({{"Travel", "90"}, {"Rent", "500"}, {"Payable", "-590"}});
    set(3, &KXPeriod::CAStatus, Status::Open);
    expectFailure("There are some journals that have not been posted.");
    user.open(TPOSTJOURNALS).press("OK").expectMessage("1 Journal(s) posted");
    expectFailure("Other applications have not been closed.");
    set(3, &KXPeriod::CAStatus, Status::Closed);
    close();
    EXPECT_EQ(balance("Payable", 4).Begin1.toString(), "590");
    // Taken after the close, so the comparisons below cover the opening balances of period 4 as
    // well as the movements of period 3.
    const auto figures = db().all<GLBalance>();

    user.open(TUNPOSTJOURNALS)
        .press("OK")
        .expectMessage("0 Journal(s) unposted successfully.|1 Journal(s) failed");
    user.open(TRESETGLBALANCE).press("OK").expectMessage("closed");
    // Neither the refused unposting nor the refused reset may have touched a balance.
    EXPECT_TRUE(db().all<GLBalance>() == figures);

    user.open(CREATE_REOPENPERIOD).press("OK").expectMessage("Success : Re-opening Accounting Period 3");
    user.open(TRESETGLBALANCE).press("OK").expectMessage("GL Balance period 3 has been reset successfully");
    EXPECT_EQ(balance("Payable").Cr1.toString(), "0");
    // Closes the period once more by its status alone. The one failed journal shows that the reset
    // had made it unposted again, and that a closed period keeps it so.
    company.setPeriodStatus(3, 1);
    user.open(TPOSTJOURNALS)
        .press("OK")
        .expectMessage("0 Journal(s) posted successfully.|1 Journal(s) failed");
    company.setPeriodStatus(3, 0);
    user.open(TPOSTJOURNALS).press("OK").expectMessage("1 Journal(s) posted");
    EXPECT_TRUE(db().all<GLBalance>() == figures);
    EXPECT_THAT(support::audit(db()), IsEmpty());
}

// Plants all the faults at once and then removes them one by one. Each message therefore proves
// that its check comes before those for the faults still left, so the order of the steps is the
// order of the checks.
TEST_F(Closing, TheFirstOfManyFaultsIsTold)
{
    posted(transfer("Travel", "Bank", "90"));
    const auto system = company.journal(transfer("Rent", "Bank", "1"), {.type = "SJ"});
    // The void journal is never posted, yet the close does not count it among the unposted ones.
    // It is told of only at the end, as a system generated journal.
    company.change(system, [](GLTRHdr& journal) { journal.Void_ = true; });
    db().execute("UPDATE GLJournalType SET SystemType = 'GL' WHERE JournalType = 'SJ'");
    db().execute("UPDATE GLTransCCBalance SET Dr1 = Dr1 * 2");
    db().execute("UPDATE GLBalance SET Dr1 = Dr1 * 2");
    suite::SETCONFIG(db(), "JW_UseFAModule", "1");
    company.setPeriodStatus(2, 0);
    set(3, &KXPeriod::FAStatus, Status::Open);
    set(3, &KXPeriod::GLTransfer_, false);

    expectFailure("Balance Transfer for General Ledger isn't allowed");
    set(3, &KXPeriod::GLTransfer_, true);
    expectFailure("Fixed Assets application have not been closed.");
    suite::SETCONFIG(db(), "JW_UseFAModule", "0");
    expectFailure("Previous period has not been closed.");
    company.setPeriodStatus(2, 1);
    expectFailure("There are some entity not balance.|01");
    // With the debit of 90 doubled to 180 the entity was out of balance. Doubling the credit to
    // 180 as well evens out the entity, but the accounts now differ from their balances by
    // currency.
    db().execute("UPDATE GLBalance SET Cr1 = Cr1 * 2");
    expectFailure("There are some account not balance|");
    // Both sides return to 90, and the next statement raises the currency balance instead, so the
    // same disagreement is met from the other side.
    db().execute("UPDATE GLBalance SET Dr1 = Dr1 / 2, Cr1 = Cr1 / 2");
    db().execute("UPDATE GLCurrencyBalance SET Dr1 = Dr1 * 2");
    expectFailure("There are some account not balance|");
    db().execute("UPDATE GLCurrencyBalance SET Dr1 = Dr1 / 2");
    expectFailure("not posted properly to GL Cost Center Balance");
    db().execute("UPDATE GLTransCCBalance SET Dr1 = Dr1 / 2");
    expectFailure("transactions in system generated journal");
    // None of the refusals may have closed the period.
    EXPECT_EQ(company.period(3).GLStatus, Status::Open);

    goToPeriod(24);
    expectFailure("Next Accounting Period has not been set.");
}

// A closed period can still be closed for good or reopened, whereas one closed for good allows no
// way back. Closing for good also asks more of the other applications and of the period before
// than a plain close does.
TEST_F(Closing, ForGoodNeedsEverythingElseClosedForGoodAndCannotBeUndone)
{
    EXPECT_FALSE(user.open(CREATE_REOPENPERIOD).canUse("OK"));
    user.press("Cancel");
    close();
    user.open(CREATE_CLOSEPERIOD);
    EXPECT_THAT(usable({"Close", "Close Permanently"}), ElementsAre("Close Permanently"));
    user.press("Cancel");
    // Period 2 is closed, but so is period 3 after it, and periods can be reopened only from the
    // latest backwards.
    goToPeriod(2);
    user.open(CREATE_REOPENPERIOD)
        .press("OK")
        .expectMessage("Next period has to be reopened first.", "Failed");
    goToPeriod(3);

    set(3, &KXPeriod::OtherStatus3, Status::Closed);
    // Closed is enough for a plain close but not here, where the status has to be closed for good.
    expectFailure("Other applications have not been closed permanently.", "Close Permanently");
    set(3, &KXPeriod::OtherStatus3, Status::ClosedPermanently);
    expectFailure("Previous period has not been closed permanently.", "Close Permanently");
    company.setPeriodStatus(2, 2);
    close("Close Permanently");
    EXPECT_FALSE(user.open(CREATE_REOPENPERIOD).canUse("OK"));
    user.press("Cancel");
}

// The 100 euros cost 1000 and are worth 1100 at the closing rate of 11, a gain of 100. The second
// run must replace the first journal, or the gain would read 200. After 50 more euros for 500, the
// close books anew: 150 euros at 11 are 1650, a gain of 150.
TEST_F(Closing, ForexIsBookedOnceAndAgainByTheCloseAfterAnotherPosting)
{
    company.setRate(3, "EUR", 10);
    company.setRate(4, "EUR", 11);
    set(3, &KXPeriod::ClosingRateID, 4);
    buyEuros("100", "1000");
    for (int run = 0; run < 2; ++run) {
        user.open(FUFX).press("OK").expectMessage("journal is generated and posted.", "UFX Result");
        EXPECT_EQ(forexGain(), "100");
    }
    buyEuros("50", "500");
    close();
    EXPECT_EQ(forexGain(), "150");
    EXPECT_EQ(balance("Bank EUR", 4).Begin1.toString(), "1650");
}

TEST_F(Closing, WhatForexLacksCanBeSuppliedWhileTheWindowStaysOpen)
{
    buyEuros("1", "12500");
    const KXEntity entity = db().get<KXEntity>("02");
    // The calculation and the close go through the same lacks and differ in their wording and
    // their final message, so one body serves both.
    for (const auto& [open, button, noRate, done] :
         {std::tuple{&FUFX, "OK", "closing rate 3! |Rate is not available to following currency: EUR",
                     "There is no Gain/Loss Calculation."},
          {CREATE_CLOSEPERIOD, "Close",
           "closing rate 3.|Rate is not available for the following currency: EUR", "Success"}}) {
        // Undoes what the previous pass supplied, so that the second window meets the same lacks
        // as the first.
        db().removeAll<KXCalculateUFXLog>({});
        company.removeRate(3, "EUR");
        company.change(entity, [](KXEntity& changed) { changed.GL_UFXType = ""; });

        user.open(open).press(button).expectMessage(noRate, "Warning");
        company.setRate(3, "EUR", 12500);
        user.press(button).expectMessage("blank Journal Type or Batch ID");
        // The window has to survive the messages, as the user supplies what is missing and presses
        // the same button again.
        EXPECT_EQ(suite::countedWindows(), 1);
        db().put(entity);

        // With its log table out of reach the calculation fails midway. The period must still be
        // open afterwards, and the next press must succeed once the table is back.
        db().execute("ALTER TABLE KXCalculateUFXLog RENAME TO Hidden");
        user.press(button).expectMessage("");
        db().execute("ALTER TABLE Hidden RENAME TO KXCalculateUFXLog");
        EXPECT_EQ(company.period(3).GLStatus, Status::Open);
        // The euro was bought at 12500 and the closing rate is 12500, so the calculation finds no
        // gain or loss.
        user.press(button).expectMessage(done);
    }
}

// The forex window gives its message and never stays, while the close window does open but offers
// neither of its buttons.
TEST_F(Closing, WithoutAClosingRateNeitherForexNorTheCloseRuns)
{
    set(3, &KXPeriod::ClosingRateID, 0);
    user.open(FUFX).expectMessage("Cannot process GL unrealized forex gain/loss calculation in period 3|");
    EXPECT_EQ(user.title(), "");
    user.open(CREATE_CLOSEPERIOD).expectMessage("Cannot reprocess");
    EXPECT_THAT(usable({"Close", "Close Permanently"}), IsEmpty());
    user.press("Cancel");
}

// Period 4 gets its forex journal first. Changing the closing rate of period 3 while its window is
// open would upset that later journal, so the window refuses, brings up the button that lists it,
// and books nothing in period 3.
TEST_F(Closing, AClosingRateChangedMeanwhileListsTheLaterForexJournals)
{
    buyEuros("1", "12500");
    company.setRate(4, "EUR", 13000);
    goToPeriod(4);
    user.open(FUFX).press("OK").expectMessage("generated and posted");
    goToPeriod(3);

    EXPECT_FALSE(user.open(FUFX).canSee("Need to Unpost"));
    set(3, &KXPeriod::ClosingRateID, 4);
    user.press("OK").expectMessage("Please review and unpost").press("Need to Unpost");
    EXPECT_THAT(user.rows(), ElementsAre(support::Says("4|")));
    user.press("Exit").press("Cancel");
    EXPECT_EQ(forexGain(), "0");
}

TEST_F(Closing, AfterTheYearEndTheProfitIsInRetainedEarnings)
{
    EXPECT_FALSE(user.open(GL_YEARENDCLOSING).canUse("OK"));
    user.press("Close");
    // Sales of 1000 less rent of 300 leave a profit of 700, the amount that must turn up in
    // retained earnings.
    posted({{"Bank", "700"}, {"Rent", "300"}, {"Sales", "-1000"}}, {.period = 12});
    goToPeriod(12);
    // The year end needs the following period open, so it fails while period 13 is closed.
    company.setPeriodStatus(13, 1);
    user.open(GL_YEARENDCLOSING)
        .press("OK")
        .expectMessage("Year-End Closing fail to process|", "Year End Closing");
    company.setPeriodStatus(13, 0);
    company.setPeriodStatus(11, 1);
    user.open(GL_YEARENDCLOSING).press("OK").expectMessage("Success : Year-End Closing Period 12");
    close();

    goToPeriod(13);
    // Rent and Sales are gone from the new year's list. Retained earnings are a credit and hence
    // shown as -700.00 against the bank's 700.00.
    EXPECT_THAT(user.open(TBALANCESUM).rows(),
                ElementsAre("01.1100|Bank|700.00|0.00|0.00|700.00",
                            "01.3100|Retained Earnings|-700.00|0.00|0.00|-700.00"));
    user.press("Exit");
}

TEST_F(Closing, ATransferNeedsLeaveAndANextPeriod)
{
    posted(transfer("Bank", "Capital", "50"));
    user.open(CREATE_TRANSFERBALANCE).press("OK").expectMessage("Balance Transfer from Period 3 to Period 4");
    EXPECT_EQ(balance("Capital", 4).Begin1.toString(), "50");

    goToPeriod(24);
    // Period 24 has no successor. Once the transfer is also disallowed below, that message takes
    // its place, so the permission is checked first.
    user.open(CREATE_TRANSFERBALANCE).press("OK").expectMessage("Next Accounting Period has not been set.");
    set(24, &KXPeriod::GLTransfer_, false);
    user.open(CREATE_TRANSFERBALANCE).press("OK").expectMessage("isn't allowed for this period.", "Warning");
}

} // namespace
