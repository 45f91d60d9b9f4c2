/*
 * Drives the journal list window through scripted key presses and checks what it shows, which
 * commands it offers and what it writes to the database. Each test first builds journals through
 * `company` or rows through `db()`, then acts through `user`, and finally reads the grid, the
 * usable commands, account balances or re-read headers. Those three helpers share one database, so
 * a test can change data behind an open window; it then calls `comeBack` or presses the next
 * command to see the effect. Order matters inside a test, because later steps build on the
 * sign-on, rights and highlighted row left by earlier ones.
 */
#include "books/journals/header.h"
#include "books/records/suite.h"
#include "books/records/templates.h"
#include "suite/module_defaults.h"
#include "suite/open_windows.h"
#include "suite/settings.h"
#include "vanto/journals/entry/entry_fixture.h"

#include <QFile>

namespace {

using namespace driver;
using namespace vanto;

using JournalList = JournalWindows;

// The expected lists in the tests are compared in order, so they must name commands in the
// sequence used here.
const QStringList commands{"Insert",    "Delete",        "Approve", "Post",    "Unpost", "Void",
                           "Change No", "Mark for Rvrs", "Reverse", "Preview", "Print",  "Create Recur"};

// Each journal after the first differs from it in one respect that hides it: batch, type, site,
// entity, period, or a type kept in another list. If one of those filters broke, an extra number
// would appear beside GJ170300001.
TEST_F(JournalList, ShowsWhatTheLoginMaySee)
{
    company.journal(rent);
    company.journal(rent, {.batch = "AUX"});
    company.journal(rent, {.type = "GS"});
    company.journal(rent, {.site = "BR"});
    company.journal({{"Rent 02", "5"}, {"Bank 02", "-5"}}, {.entity = "02"});
    for (const support::Entry& elsewhere : {support::Entry{.period = 4}, {.type = "BJ"}, {.type = "SJ"}})
        company.journal(rent, elsewhere);
    // CLERK loses one batch and one journal type before signing on, while the login below narrows
    // the site and entity. The two kinds of limit come from different places, so both are needed.
    db().remove(GLBatchUsers{"AUX", "CLERK"});
    db().remove(GLJournalTypeUsers{"GS", "CLERK"});
    grantAll("CLERK");
    signOn("CLERK").changeLogin([](Login& login) {
        login.SiteID1 = "HQ";
        login.Entity2 = "01";
    });
    user.open(TJOURNALHDR);
    EXPECT_THAT(user.column("Journal No"), ElementsAre("GJ170300001"));

    // With no batch left the grid is empty, and what stays usable are the two commands that need
    // no highlighted journal.
    db().removeAll<GLBatchUsers>(db::is(&GLBatchUsers::LoginID, "CLERK"));
    EXPECT_THAT(user.comeBack().rows(), IsEmpty());
    EXPECT_THAT(usable(commands), ElementsAre("Insert", "Create Recur"));

    // The access name is held while the window is open and must be released by Exit.
    EXPECT_TRUE(suite::isAccessNameInUse("TJournalHdr"));
    user.press("Exit");
    EXPECT_FALSE(suite::isAccessNameInUse("TJournalHdr"));
}

TEST_F(JournalList, CommandsFollowTheJournalsState)
{
    // Sets the reversal mark directly and hands back the changed header, so a journal can be
    // marked whatever its state.
    const auto marked = [&](const GLTRHdr& journal) {
        return company.change(journal, [](GLTRHdr& header) { header.Rev_ = true; });
    };
    const GLTRHdr voided = company.journal(rent, {.remarks = "Entered twice"});
    voidJournal(db(), voided, "ANI").orThrow();
    const GLTRHdr reversible = marked(posted(rent, {.manualRef = "INV 2231", .remarks = "Accrued rent"}));
    // Each row lists just the commands that vary with state; Insert, Delete and Create Recur are
    // added in the loop. A reversal mark alone does not offer Reverse: the posted journal gets it,
    // the marked but unposted GS journal does not. That GS journal also lacks Post, because ANI's
    // approval is the first of two.
    const std::vector<std::pair<GLTRHdr, QStringList>> cases{
        {company.journal(rent), {"Approve", "Void", "Change No", "Mark for Rvrs", "Preview", "Print"}},
        {reversible, {"Unpost", "Mark for Rvrs", "Reverse", "Preview", "Print"}},
        {marked(company.approve(company.journal(rent, {.type = "GS"}), "ANI")),
         {"Mark for Rvrs", "Preview", "Print"}},
        {company.approved(rent, {.type = "OB"}), {"Post", "Preview", "Print"}},
        {voided, {"Preview"}},
    };
    user.open(TJOURNALHDR).screenshot("general_list");
    for (const auto& [journal, expected] : cases) {
        user.highlight(journal.JournalNo);
        EXPECT_EQ(usable(commands),
                  QStringList({"Insert", "Delete"}) + expected + QStringList{"Create Recur"});
    }

    // This period status takes away Insert, Delete, Unpost and Create Recur, yet the posted
    // journal can still be marked and reversed.
    company.setPeriodStatus(3, 1);
    user.comeBack().highlight(reversible.JournalNo);
    EXPECT_THAT(usable(commands), ElementsAre("Mark for Rvrs", "Reverse", "Preview", "Print"));
    company.setPeriodStatus(3, 0);
}

// A GS journal needs ANI first and BUDI second. BUDI is refused at the start, and after ANI's
// approval the lines are locked although Post is not yet offered to her.
TEST_F(JournalList, SequentialApproversActInTurnAndTheFirstLocksTheLines)
{
    const GLTRHdr journal = company.journal(rent, {.type = "GS"});
    grantAll("ANI");
    grantAll("BUDI");
    signOn("BUDI").open(TJOURNALHDR).press("Approve");
    user.expectMessage("Access denied !|Another user must approve first.", "Warning").press("Exit");

    signOn("ANI").open(TJOURNALHDR).press("Approve");
    EXPECT_THAT(usable({"Approve", "Post", "Void"}), IsEmpty());
    user.press("Delete").expectMessage("Cannot delete approved journal.").press("Change");
    EXPECT_THAT(usable({"Insert", "Delete", "Remarks:"}), IsEmpty());
    user.press("Cancel").press("Exit");
    EXPECT_EQ(company.reread(journal).CHANGED_BY, "ANI") << "the list stamps it before it asks";

    signOn("BUDI").open(TJOURNALHDR).press("Approve");
    EXPECT_TRUE(user.canUse("Post"));
}

// The amounts balance at 90 and -90, so the refusal comes from the Salaries line, which was given
// no cost center split.
TEST_F(JournalList, TheDefaultCostCenterBarsApproval)
{
    company.journal({{"Salaries", "90"}, {"Bank", "-90"}});
    user.open(TJOURNALHDR).press("Approve");
    user.expectMessage("Cannot approve transaction with default \"0\" cost center ID");
}

TEST_F(JournalList, PostingMovesAndTransfersTheBalancesAndUnpostingRestoresThem)
{
    suite::SETCONFIG(db(), "RUV_UserLimited", "1");
    suite::storeTransferAfterPost(db(), {.CurrentLogin = "SUPER"}, true);
    company.approved(rent);
    user.open(TJOURNALHDR).press("Post");
    // Posting 500 in period 3 shows as that period's debit and, through the transfer, as the
    // opening balance of period 4.
    EXPECT_EQ(balance("Rent").Dr1, 500);
    EXPECT_EQ(balance("Rent", 4).Begin1, 500);
    user.press("Unpost").press("Exit");
    EXPECT_EQ(balance("Rent").Dr1, 0);

    // Period 24 has no successor, so the transfer fails after posting. The message reports that
    // failure, but the journal stays posted.
    const GLTRHdr last = company.approved(rent, {.period = 24});
    user.changeLogin([](Login& login) { login.CurrentPeriod = 24; }).open(TJOURNALHDR).press("Post");
    user.expectMessage("Fail to process transfer balance.|Next Accounting Period has not been set.");
    EXPECT_TRUE(company.reread(last).Posted);
}

TEST_F(JournalList, OnlyAGeneralJournalThatEndsPostedStoresTheTransferSwitchBack)
{
    suite::SETCONFIG(db(), "RUV_UserLimited", "1");
    const auto stored = [this] {
        return db().count<KXPreserved>(db::is(&KXPreserved::Name, QString("GL:Trf_after_Post")));
    };
    posted(rent);
    user.open(TJOURNALHDR).press("Unpost");
    EXPECT_EQ(stored(), 0) << "an unposted journal transfers nothing";
    user.press("Post").press("Exit");
    EXPECT_EQ(stored(), 1);

    // Clearing the row stored by the first half is what makes the zero below meaningful; otherwise
    // the old row would still be counted.
    db().removeAll<KXPreserved>({});
    const GLTRHdr generated = company.approved(rent, {.type = "SJ"});
    user.open(TSYSTEMJOURNALHDR).press("Post");
    EXPECT_TRUE(company.reread(generated).Posted);
    EXPECT_EQ(stored(), 0) << "the system list only reads it";
}

// The three journals are approved first and damaged afterwards: a 1 April date in period 3,
// missing cost center rows, and an empty batch. The snapshot is taken after the damage, so an
// equal snapshot at the end proves the refused postings wrote nothing.
TEST_F(JournalList, ARefusedPostingIsExplainedAndStampsNothing)
{
    const GLTRHdr misdated = company.approved(rent);
    company.change(misdated, [](GLTRHdr& header) { header.TRDate = {2017, 4, 1}; });
    const GLTRHdr unallocated = company.approved({{"Travel", "90"}, {"Bank", "-90"}});
    db().removeAll<GLTRCCDtl>({});
    company.change(company.approved(rent, {.type = "SJ"}), [](GLTRHdr& header) { header.BatchID.clear(); });
    const QString before = company.snapshot();

    user.open(TJOURNALHDR).highlight(misdated.JournalNo).press("Post");
    user.expectMessage("Period is not equal with transaction date.").highlight(unallocated.JournalNo);
    user.press("Post").expectMessage("Cost Center total must be same with detail amount").press("Exit");
    user.open(TSYSTEMJOURNALHDR).press("Post").expectMessage("BatchID is empty.");
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(JournalList, AJournalAcrossEntitiesPostsOnceTheyHaveAccountsForEachOther)
{
    const GLTRHdr journal = company.approved({{"Rent 02", "500"}, {"Bank", "-500"}});
    // The pairs are copied before they are deleted, because the second half of the test has to put
    // them back.
    const auto pairs = db().all<GLXEntity>();
    db().removeAll<GLXEntity>({});
    user.open(TJOURNALHDR).press("Post");
    user.expectMessage("Inter-entity requirements violation. Cannot post this journal.",
                       "Inter-entity Journal");
    EXPECT_FALSE(company.reread(journal).POSTDATE.isValid());

    for (const GLXEntity& pair : pairs)
        db().insert(pair);
    user.press("Post");
    // Entity 02 has a 500 debit on Rent 02 and the other entity a 500 credit on Bank. The debit to
    // Due From and the credit to Due To 02 make each entity balance on its own.
    EXPECT_EQ(balance("Due From").Dr1, 500);
    EXPECT_EQ(balance("Due To 02").Cr1, 500);
}

TEST_F(JournalList, APrintedVoucherNeedsTheReprintRight)
{
    // The 120 EUR line matches 1,500,000 on Bank, which implies a rate of 12,500. The splits add
    // up to 100 rather than 120, so they are shares: 72 and 48 EUR.
    const GLTRHdr journal =
        company.journal({{.account = "Travel",
                          .amount = "120",
                          .currency = "EUR",
                          .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}},
                          .description = "Trade fair in Hanover"},
                         {"Bank", "-1500000"}},
                        {.type = "GS", .manualRef = "EXP 114", .remarks = "Travel expenses"});
    company.approve(journal, "ANI");
    grantList("CLERK", {"Access", "Print", "Preview"});
    signOn("CLERK").open(TJOURNALHDR).press("Preview").screenshot("voucher");
    EXPECT_FALSE(user.canSee("Save as PDF"));
    user.press("Close").press("Print").savePdf("journal.pdf");
    // Removing the file cleans up and also proves it was written, since removal fails when there
    // is no file.
    EXPECT_TRUE(QFile::remove("journal.pdf"));
    EXPECT_THAT(user.column("Pr"), ElementsAre("x"));
    // Once the journal is marked as printed, the Print right no longer helps, and CLERK does not
    // yet hold Reprint.
    EXPECT_THAT(usable({"Print", "Reprint"}), IsEmpty());

    grantList("CLERK", {"Access", "Reprint"});
    user.comeBack();
    EXPECT_THAT(usable({"Print", "Reprint"}), ElementsAre("Reprint"));
}

// Runs the same steps on both lists, which differ in title and journal type. Exit at the end of
// each round closes the list before the next one opens.
TEST_F(JournalList, BudgetAndSystemJournalsHaveVouchersOfTheirOwn)
{
    for (const auto& [list, type, title] : {std::tuple{&TBUDGETJOURNALHDR, "BJ", "Budget Journal"},
                                            {&TSYSTEMJOURNALHDR, "SJ", "System Generated Journal"}}) {
        const GLTRHdr journal = company.approved({{"Travel", "90"}, {"Bank", "-90"}}, {.type = type});
        user.open(list).press("Print").screenshot(QString("voucher_") + type);
        EXPECT_THAT(user.reportLines().join('\n').toStdString(),
                    testing::AllOf(HasSubstr(title), HasSubstr(journal.JournalNo.toStdString()),
                                   HasSubstr("Total | 90.00 | 90.00")));
        user.savePdf("voucher.pdf");
        EXPECT_TRUE(QFile::remove("voucher.pdf"));
        EXPECT_TRUE(user.canUse("Reprint"));
        user.press("Exit");
    }
}

TEST_F(JournalList, JournalsCreatedFromItAppearAtOnce)
{
    // The master sits in period 2, outside the list, so the single number shown after recurring
    // must be the new journal. The template then adds a second one, and neither step reopens the
    // window.
    const GLTRHdr master = company.approved(rent, {.period = 2});
    db().insert(GLJournalToRecur{1, 3, 12, true, master.JournalNo});
    db().insert(GLTplHdr{.TemplateID = "RENT", .FixedAmt = 500, .CurrencyID = "IDR"});
    db().insert(GLTplDtl{"RENT", 1, company.account("Rent").COAID, "D", 0, "IDR", "FA", 1});
    db().insert(GLTplDtl{"RENT", 2, company.account("Bank").COAID, "C", 0, "IDR", "OF"});

    user.open(TJOURNALHDR).press("Create Recur").press("OK").expectMessage("1 Journal(s) recurred");
    EXPECT_THAT(user.column("Journal No"), ElementsAre("GJ170300001"));
    user.press("Create Fr Tmplt").type("From Template ID:", "RENT").choose("Journal Type:", "GJ");
    user.press("OK").expectMessage("1 journal(s) created");
    EXPECT_THAT(user.column("Journal No"), ElementsAre("GJ170300001", "GJ170300002"));
}

// Both GM journals carry the number M1, so the row is found by its remarks. The twin keeping M1
// shows that the change reaches one journal and not every holder of the number. BJ170300001 is
// refused even though that journal belongs to another list.
TEST_F(JournalList, ChangeNoRenumbersTheHighlightedJournalAndRefusesADuplicate)
{
    company.journal(rent, {.type = "BJ"});
    const GLTRHdr twin = company.journal(rent, {.type = "GM", .number = "M1"});
    const GLTRHdr journal = company.journal(rent, {.type = "GM", .number = "M1", .remarks = "Second"});
    user.open(TJOURNALHDR).highlight("Second").press("Change No").press("OK").screenshot("change_no");
    user.keys("BJ170300001").press("OK").expectMessage("Duplicate number exists", "Change No");
    user.type("Change with Journal No:", "M2").press("OK");
    EXPECT_EQ(company.reread(journal).JournalNo, "M2");
    EXPECT_EQ(company.reread(twin).JournalNo, "M1");
}

TEST_F(JournalList, RestrictChangeNoGrantsForJournalsAndWithholdsForBudgets)
{
    struct Case {
        QString group;
        bool holdsRight, inJournals, inBudgets;
    };
    // In the journal list, Change No shows when the user holds the right or is in the group
    // "changeno". In the budget list it shows when the user is in that group and does not hold the
    // right, so the same right works in opposite directions.
    for (const Case& given : {Case{"", false, false, false}, Case{"", true, true, false},
                              Case{"changeno", false, true, true}, Case{"changeno", true, true, false}}) {
        // The repeated "Access" is a filler that grants nothing extra when the right is withheld.
        const QStringList rights{"Access", given.holdsRight ? "Restrict ChangeNo" : "Access"};
        grantList("CLERK", rights);
        grantList("CLERK", rights, JournalKind::Budget);
        signOn("CLERK").changeLogin([&](Login& login) { login.CurrentUserGroup = given.group; });
        EXPECT_EQ(user.open(TJOURNALHDR).canSee("Change No"), given.inJournals);
        EXPECT_EQ(user.press("Exit").open(TBUDGETJOURNALHDR).canSee("Change No"), given.inBudgets);
        user.press("Exit");
    }
}

TEST_F(JournalList, VoidingAsksAndTestsAgainAndDeletingIsLogged)
{
    const GLTRHdr raced = company.journal(rent);
    const GLTRHdr journal = company.journal(rent);
    user.open(TJOURNALHDR).highlight(raced.JournalNo).press("Void");
    // The approval lands while the question is still open, so answering Yes must test the state
    // again instead of relying on the check made when Void was pressed.
    company.approve(raced);
    user.answer("Yes", "Voided records can not be restored.").expectMessage("The document is approved.");

    const QString before = company.snapshot();
    user.highlight(journal.JournalNo).press("Void").answer("No");
    EXPECT_EQ(company.snapshot(), before);
    user.press("Delete").answer("No");
    // Declining a delete still stamps the user on the header, which is why this step checks the
    // log and not the snapshot.
    EXPECT_EQ(company.reread(journal).CHANGED_BY, "SUPER");
    EXPECT_FALSE(db().any<KXDeleteLog>({}));
    user.press("Void").answer("Yes");
    // The rows are in creation order: the raced journal stays unvoided and the second one is
    // marked. A voided journal can still be deleted, and its number survives in the delete log.
    EXPECT_THAT(user.column("V"), ElementsAre("", "x"));
    user.press("Delete").answer("Yes");
    EXPECT_THAT(user.column("Journal No"), ElementsAre(raced.JournalNo));
    EXPECT_EQ(db().first<KXDeleteLog>()->TrNo, journal.JournalNo);
}

} // namespace
