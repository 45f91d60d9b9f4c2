/*
 * Follows journals from approval to posting through the windows that a user works with, and then
 * reads the results from the balance list, the stored journals and the exception log. Most tests
 * create journals directly in the company's books, open a window, press its buttons and compare
 * messages and figures. Three names stand for the same fixture, so that the tests are grouped by
 * the window they deal with. The amounts are small enough to follow by hand from the journals to
 * the totals.
 */
#include "books/approval/journal_approval.h"
#include "books/records/logs.h"
#include "core/clock.h"
#include "driver/ledger_test.h"
#include "suite/module_defaults.h"
#include "suite/open_windows.h"
#include "vanto/inquiry/exports.h"
#include "vanto/periods/exports.h"

namespace {

using namespace driver;
using namespace books;
using namespace vanto;
using support::Says;

using Posting = LedgerTest;
using PendingList = LedgerTest;
using ExceptionLog = LedgerTest;

TEST_F(Posting, TwoOfThreeJournalsAreApprovedAndPostedAndTheBooksBalance)
{
    const auto first = company.journal(transfer("Rent", "Payable", "500"));
    const auto second = company.journal(transfer("Payable", "Bank", "200"), {.manualRef = "CHQ-7"});
    const auto third = company.journal(transfer("Rent", "Payable", "40"));

    // The lines and the totals below the list belong to the highlighted journal, here the 500
    // between Rent and Payable.
    user.open(TAPPROVAL).highlight(first.JournalNo, "Journals");
    EXPECT_THAT(user.headers("Lines").mid(0, 2), ElementsAre("Account Code", "Account Description"));
    EXPECT_THAT(user.column("Account Description", "Lines"), ElementsAre("Rent", "Payable"));
    EXPECT_THAT(values({"Debit IDR", "Credit IDR"}), ElementsAre("500.00", "500.00"));
    // The approval window is counted apart from its title, and the count must fall back to zero on
    // Exit.
    EXPECT_EQ(suite::openApprovalWindows(), 1);
    // The search for chq leaves only the journal with the reference CHQ-7 in the list, and Approve
    // All takes no more than the list shows. The third journal stays pending and reappears when
    // the locator is cleared.
    user.press("Approve").clickHeader("Manual Ref", "Journals").type("Search:", "chq").press("Approve All");
    EXPECT_THAT(usable({"Approve", "Approve All"}), IsEmpty());
    EXPECT_THAT(user.press("Clear Locator").column("Journal No", "Journals"), ElementsAre(third.JournalNo));
    user.press("Exit");
    EXPECT_EQ(suite::openApprovalWindows(), 0);
    for (const auto& journal : {first, second})
        EXPECT_EQ(company.approvals(journal).front().ApprovedDate, core::today());

    user.open(TPOSTJOURNALS).press("OK");
    // The unapproved third journal lies within the range and is counted as failed, not passed over
    // in silence.
    user.expectMessage("2 Journal(s) posted successfully.|1 Journal(s) failed to be posted.",
                       "Posting Journal");

    user.open(TBALANCESUM);
    EXPECT_THAT(values({"Total Debit", "Total Credit", "Total Ending"}),
                ElementsAre("700.00", "700.00", "0.00"));
    // Payable was credited with 500 and debited with 200, which leaves -300. The pending 40 is
    // missing here and appears only in the unposted ending below, as -340.
    EXPECT_EQ(user.highlight("Payable").highlighted(), "01.2000|Payable|0.00|200.00|500.00|-300.00");
    user.press("Subsidiary Ledger");
    EXPECT_THAT(values({"Posted Ending", "UnPosted Ending"}), ElementsAre("-300.00", "-340.00"));
}

// With the default switched on, posting also carries the balance forward: 1000 and 70 open period
// 4 with 1070.
TEST_F(Posting, KeepsToTheRangeAndTransfersWhenThatIsTheDefault)
{
    suite::storeTransferAfterPost(db(), {.CurrentLogin = "SUPER"}, true);
    posted(transfer("Bank", "Capital", "1000"), {.batch = "AUX"});
    const auto main = company.approved(transfer("Bank", "Sales", "70"));

    user.open(TPOSTJOURNALS).press("OK").expectMessage("1 Journal(s) posted");
    EXPECT_EQ(balance("Bank", 4).Begin1.toString(), "1070");

    // AUX sorts before MAIN, so the range starting at MAIN unposts the 70 alone. Period 4 falls to
    // 1000 by itself, which shows that unposting carries the balance forward too.
    user.open(TUNPOSTJOURNALS).choose("From Batch:", "MAIN").press("OK");
    user.expectMessage("1 Journal(s) unposted successfully.|0 Journal(s) failed to be unposted.",
                       "Unposting Journal");
    EXPECT_FALSE(company.reread(main).Posted);
    EXPECT_EQ(balance("Bank", 4).Begin1.toString(), "1000");
    suite::storeTransferAfterPost(db(), {.CurrentLogin = "SUPER"}, false);
}

TEST_F(Posting, ATypedTypeThatTheListDoesNotOfferBoundsTheRange)
{
    const auto general = company.approved(transfer("Rent", "Payable", "500"));
    const auto reversal = company.approved(transfer("Rent", "Payable", "40"), {.type = "RV"});
    // Neither GA nor H is a type in the list; they only bound the range as text. RV sorts after H,
    // so the reversal is left out and not counted as failed either.
    user.open(TPOSTJOURNALS).type("From Type:", "GA").type("To Type:", "H");
    EXPECT_THAT(values({"From Type:", "To Type:"}), ElementsAre("GA", "H"));
    user.press("OK").expectMessage("1 Journal(s) posted successfully.|0 Journal(s) failed to be posted.");
    EXPECT_TRUE(company.reread(general).Posted);
    EXPECT_FALSE(company.reread(reversal).Posted);
}

TEST_F(Posting, AWrongRangeIsRefusedAtItsField)
{
    // A second entity in the login gives the entity range two different ends to test.
    user.changeLogin([](suite::Login& login) { login.Entity2 = "02"; }).open(TPOSTJOURNALS);
    EXPECT_THAT(values({"From Date:", "To Date:", "From Entity:", "To Entity:", "From Type:", "To Batch:"}),
                ElementsAre("01-03-2017", "31-03-2017", "01", "02", "FX", "MAIN"));
    EXPECT_THAT(user.choices("From Type:"), Not(Contains("BJ")));

    user.type("From Date:", "28-02-2017")
        .expectMessage("From Date must be between 01-03-2017 and 31-03-2017");
    // The refused date is replaced by the one that stood there before.
    EXPECT_EQ(user.value("From Date:"), "01-03-2017");
    // The lower limit for the end date follows the start date just typed, 10-03-2017, and is no
    // longer the first of the month.
    user.type("From Date:", "10-03-2017").type("To Date:", "09-03-2017");
    user.expectMessage("To Date must be between 10-03-2017 and 31-03-2017");
    // Moving the start date past the end date is accepted while typing, as their order is checked
    // only on OK. The empty number stops OK even before that and takes the focus.
    user.type("To Date:", "12-03-2017").type("From Date:", "20-03-2017").type("To No:", "").press("OK");
    EXPECT_EQ(user.focused(), "To No:");
    // Turns the ranges of numbers, types, entities and batches the wrong way round, so that
    // several faults wait for OK together.
    user.type("To No:", "1").type("From No:", "2").choose("From Type:", "SJ").choose("To Type:", "GJ");
    user.choose("From Entity:", "01").choose("To Entity:", "01").choose("From Entity:", "02");
    user.choose("From Batch:", "MAIN").choose("To Batch:", "AUX");

    // Each OK tells of one fault only, and mending it brings up the next: dates, types, entities,
    // numbers and at last batches.
    user.press("OK").expectMessage("To Date must be later than").type("To Date:", "31-03-2017");
    user.press("OK").expectMessage("To Type must be greater than").choose("To Type:", "SJ");
    user.press("OK").expectMessage("To Entity must be greater than").choose("To Entity:", "02");
    // Numbers are compared with regard to case: a small a sorts after a capital Z, so this range
    // is still refused, while A to Z passes.
    user.press("OK").expectMessage("To No must be greater than").type("To No:", "Z").type("From No:", "a");
    user.press("OK").expectMessage("To No must be greater than").type("From No:", "A");
    user.press("OK").expectMessage("To Batch ID must be greater than or equal with From Batch ID");
    EXPECT_EQ(user.focused(), "To Batch:");
}

// Each journal is held back for a reason of its own: another user has to approve first, the cost
// centers do not add up to the line, or the line still lies on the default cost center.
TEST_F(PendingList, SaysWhyAJournalCannotBeApprovedAndApproveAllSkipsIt)
{
    const auto byAni = company.journal(transfer("Rent", "Bank", "1"), {.type = "GS"});
    const auto onDefault = company.journal(transfer("Salaries", "Bank", "2"), {.type = "GS"});
    // Without the default splits the Travel line has no cost centers to make up its amount.
    const auto open =
        company.journal(transfer("Travel", "Bank", "3"), {.type = "GS", .defaultSplits = false});
    grant("BUDI", "TApproval", "Access|Approve|ApproveAll|Cost Center");
    // Compared again after all the refusals and after Approve All, which has to skip these
    // journals without changing anything.
    const QString before = company.snapshot();

    signOn("BUDI").open(TAPPROVAL).highlight(byAni.JournalNo, "Journals");
    // The right to the button is granted, but the highlighted journal has no use for it; on the
    // Salaries journal it opens the allocation.
    EXPECT_FALSE(user.canUse("Cost Center"));
    user.press("Approve").expectMessage("Access denied !|Another user must approve first.", "Error");
    user.highlight(open.JournalNo, "Journals").press("Approve");
    user.expectMessage("Cost Center total for Account Code = 01.5100 must be same with detail amount");
    user.highlight(onDefault.JournalNo, "Journals")
        .press("Approve")
        .expectMessage("default \"0\" cost center");
    EXPECT_EQ(user.press("Cost Center").title(), "Cost Center Allocation");
    user.press("Exit").press("Approve All");
    EXPECT_EQ(company.snapshot(), before);

    // The balance is told of last, once the cost centers and the order of approval have passed.
    company.change(onDefault, [](GLTRHdr& journal) { journal.Balance1 = core::Decimal(1); });
    user.press("Approve").expectMessage("default \"0\" cost center");
    // With the approval by ANI in place, the earlier objection is gone and the imbalance of 1
    // comes to light.
    company.approve(byAni, "ANI");
    company.change(byAni, [](GLTRHdr& journal) { journal.Balance1 = core::Decimal(1); });
    user.highlight(byAni.JournalNo, "Journals")
        .press("Approve")
        .expectMessage("Cannot approve unbalanced journal.");
    EXPECT_EQ(user.rows("Journals").size(), 1);
}

// The second total is still worked out, 1.00 for the 10000, but no label with the other currency
// may be shown beside it.
TEST_F(PendingList, UnderOneWorkingCurrencyTheSecondTotalsStayWithoutTheirLabel)
{
    company.journal(transfer("Rent", "Bank", "10000"));
    user.changeLogin([](suite::Login& login) { login.Ccy2 = login.Ccy1; }).open(TAPPROVAL);
    EXPECT_EQ(user.value("Debit IDR"), "10,000.00");
    EXPECT_EQ(user.value("Debit IDR (2)"), "1.00");
    EXPECT_FALSE(user.texts().join("|").contains("USD"));
}

// Closing the period disables approval until a budget journal is highlighted. Approve All then
// passes the budget over, and only Approve takes it.
TEST_F(PendingList, InAClosedPeriodOnlyABudgetIsApprovedAndOnlyByItself)
{
    company.journal(transfer("Rent", "Bank", "1"));
    const auto budget = company.journal(transfer("Rent", "Bank", "2"), {.type = "BJ", .manualRef = "PLAN"});
    company.setPeriodStatus(3, 1);

    user.open(TAPPROVAL);
    EXPECT_THAT(usable({"Approve", "Approve All"}), IsEmpty());
    EXPECT_THAT(user.highlight("PLAN", "Journals").texts(), Contains("Budget Journal"));
    user.press("Approve All");
    EXPECT_FALSE(company.reread(budget).Approved);
    user.press("Approve");
    EXPECT_TRUE(company.reread(budget).Approved);
}

TEST_F(ExceptionLog, ShowsAndPrintsAnUnapprovalAndRemovesOnlyItsOwnWorkRows)
{
    const auto journal = company.approved(transfer("Rent", "Bank", "1"));
    unapproveJournal(db(), journal, 1, {"SUPER"}).orThrow();
    // Dates the entry by the program's own clock, from which the window's range of dates is
    // expected to cover it.
    db().execute(db::Sql("UPDATE KXExceptionLog SET EventDate = ?", core::now()));
    const KXTempExceptionLog anothers{.SessionID = 999, .Sys = 1000, .EventStr = "In another window"};
    db().insert(anothers);
    const QString event = "User SUPER unapprove journalno: " + journal.JournalNo;
    // Shares the entry's own number but belongs to another session, so removing work rows by entry
    // alone would take this one as well.
    const KXTempExceptionLog sameEntry{
        .SessionID = 998, .Sys = db().first<KXExceptionLog>()->Sys, .EventStr = "Same entry, another window"};
    db().insert(sameEntry);

    user.open(GL_EXCEPTIONLOG).press("OK");
    EXPECT_THAT(user.column("Event"), ElementsAre(Says(event)));
    // The number stands as its field holds it, blanks and all.
    EXPECT_EQ(db().all<KXTempExceptionLog>(db::Sql("SessionID < 998")).at(0).EventStr,
              "User SUPER unapprove journalno: " + journal.JournalNo.leftJustified(15));
    // The window does not tell the report its session, and the report prints what this program's log window
    // shows: no row of a window elsewhere, nor of one whose program stopped before removing its rows.
    const QStringList printed = user.press("Print").reportLines();
    EXPECT_THAT(printed, Contains(Says(event)));
    EXPECT_THAT(printed, Not(Contains(Says("In another window"))));
    EXPECT_THAT(printed, Not(Contains(Says("Same entry"))));
    user.press("Close").press("Exit");
    EXPECT_EQ(user.title(), "");
    // The window's own rows are gone after Exit, and both foreign rows are left, read back in the
    // order of their sessions.
    EXPECT_TRUE(db().all<KXTempExceptionLog>() == (std::vector{sameEntry, anothers}));

    // The entry is dated before 16 March, so a range starting there finds nothing. An end date as
    // late as the year 9999 must still be accepted and find it.
    user.open(GL_EXCEPTIONLOG).type("From Date:", "16-03-2017").press("OK");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.press("Exit").open(GL_EXCEPTIONLOG).type("To Date:", "31-12-9999").press("OK");
    EXPECT_THAT(user.column("Event"), ElementsAre(Says(event)));
}

} // namespace
