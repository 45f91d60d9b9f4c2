/*
 * Runs the inquiry windows as a user would, from balances down to a ledger, its journals, their
 * cost centers and source documents, and compares the figures shown with journals made just
 * before. The fixture's helpers post a split journal, tie its type to a module's transaction code
 * and read which form Source opens. Journals made without a period fall in period 3, the one that
 * openLedger opens by default. In the figures expected here 10,000 IDR make 1.00 USD, so a check
 * in one currency can be worked out from the other.
 */
#include "books/periods/transfer.h"
#include "books/records/other_modules.h"
#include "books/records/suite.h"
#include "driver/ledger_test.h"
#include "suite/settings.h"
#include "vanto/inquiry/exports.h"

namespace {

using namespace driver;
using namespace books;
using namespace vanto;
using support::Says;
using testing::IsSupersetOf;

class Inquiry : public LedgerTest {
protected:
    User& openLedger(const QString& account, int period = 3)
    {
        return user.open([id = company.account(account).COAID, period] { TSUBLEDGER(id, period); });
    }

    static std::vector<support::Line> splitTravel()
    {
        // The debit and credit of 100,000 cancel out, and the splits are percentages of the debit:
        // 60 gives ADM 60,000 and 40 gives OPS 40,000. The credit line has no splits.
        return {{.account = "Travel",
                 .amount = "100000",
                 .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}},
                 .description = "Trade fair"},
                {"Payable", "-100000"}};
    }

    /// A posted journal as another module would have generated it.
    GLTRHdr generated(const QString& number, const QString& remarks, const QString& site = "HQ")
    {
        return posted(splitTravel(), {.type = "SJ", .site = site, .number = number, .remarks = remarks});
    }

    void setTransactionCode(const QString& module, int code)
    {
        // All rows go first, so that one code alone is in force. A call for AP therefore also
        // takes away what an earlier call set for IN, and a loop can call this again and again.
        db().removeAll<ModuleTrType>({});
        db().insert(ModuleTrType{"SJ", module, code});
    }

    /// The form that Source opens; empty for none.
    QString sourceForm()
    {
        const QString before = user.title();
        const QString form = user.press("Source").title();
        // An unchanged title means that nothing opened. Esc must then not be sent, since it would
        // reach the ledger itself; after a form has opened, Esc closes it and the ledger is in
        // front for the next call.
        if (form == before)
            return {};
        user.key("Esc");
        return form;
    }
};

TEST_F(Inquiry, FromTheSummaryBalanceDownToJournalAllocationAndSource)
{
    generated("INV-1", "*AP Invoice");
    setTransactionCode("AP", 1);
    db().insert(RPTransHdr{.SiteID = "HQ", .Sys = 1, .TRNo = "INV-1", .CurrencyID = "IDR"});

    user.open(TBALANCESUM).doubleClick("Travel");
    EXPECT_EQ(user.title(), "Subsidiary Ledger - 01.5100 (Travel)");
    EXPECT_THAT(user.rows(), ElementsAre("x|x|15-03-2017|INV-1|SJ|MAIN|Trade fair|100,000.00|"));
    EXPECT_THAT(user.doubleClick("INV-1").texts(), Contains("INV-1"));
    EXPECT_THAT(user.column("Account Description", "Lines"), ElementsAre("Travel", "Payable"));
    user.key("Esc").press("Cost Center");
    // 60 percent of 100,000 is 60,000.00, which at 10,000 to the dollar is 6.00; the second row
    // shows 40,000.00 and 4.00 in the same way.
    EXPECT_THAT(user.rows("Allocation"), ElementsAre(Says("|60.00|60,000.00|60,000.00|6.00"),
                                                     Says("|40.00|40,000.00|40,000.00|4.00")));
    EXPECT_THAT(values({"Total Percentage", "Total Amount"}), ElementsAre("100.000", "100,000.00"));
    EXPECT_EQ(user.press("Exit").press("Source").title(), "Purchase Invoice");
    EXPECT_EQ(user.value("No:"), "INV-1");

    // Close leaves the invoice and Exit the ledger, so the rows read next are those of the
    // summary. Its balances came from this one journal, and nothing may remain of them after
    // Unpost.
    user.press("Close").press("Unpost").press("Exit");
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(user.value("Total Debit"), "0.00");
}

TEST_F(Inquiry, TheSourceFollowsTheLinesOwnJournalAndItsTransactionCode)
{
    // Both journals are numbered DOC, so the number cannot decide what Source does; they differ in
    // site and in the module that their remarks name.
    generated("DOC", "*AR Allocation", "BR");
    generated("DOC", "*IN Document");
    openLedger("Travel");
    EXPECT_FALSE(user.canUse("Source"));
    setTransactionCode("IN", 1);
    user.key("Down");
    EXPECT_EQ(sourceForm(), "") << "the document does not exist";

    // Code 20 alone does not settle the form: the document's own kind does, as 1 gives the Request
    // Order Transfer and 2 the Receipt, while kind 3 opens nothing. Each pass writes the same
    // document again with its new kind, so the journal keeps one source throughout.
    for (const auto& [code, kind, form] : {std::tuple{20, 0, "Location Transfer"},
                                           {20, 1, "Request Order Transfer"},
                                           {20, 2, "Request Order Receipt"},
                                           {20, 3, ""},
                                           {8, 0, ""}}) {
        setTransactionCode("IN", code);
        db().put(INTransHdr{"HQ", 1, "DOC", kind});
        EXPECT_EQ(sourceForm(), form);
    }
    setTransactionCode("IN", 3);
    user.press("Exit").changeLogin([](suite::Login& login) { login.ChooseCustomerFirst = true; });
    openLedger("Travel").key("Down");
    EXPECT_EQ(sourceForm(), "Shipment by Customer");

    company.setPeriodStatus(3, 1);
    EXPECT_TRUE(user.comeBack().canUse("Source"));
    EXPECT_FALSE(user.key("Up").canUse("Source")) << "a closed period offers it by the same rule";
}

TEST_F(Inquiry, EachModulesDocumentsOpenInTheirOwnForms)
{
    // The outer key is the module, the inner one the transaction code, and the value is the title
    // expected, empty where nothing opens. The module matters as much as the code: 3 opens a
    // Shipment for IN, a Sales Invoice for AR and an Asset Disposal for FA.
    const std::map<QString, std::map<int, QString>> forms{
        {"IN",
         {{1, "Goods Receipt"},
          {2, "Purchase Return"},
          {3, "Shipment"},
          {4, "Sales Return"},
          {5, "Debit Adjustment"},
          {6, "Credit Adjustment"},
          {7, "Production"}}},
        {"AR",
         {{3, "Sales Invoice"},
          {4, "Sales Invoice Return"},
          {13, "Debit Note"},
          {14, "Customer Payment"},
          {34, "Credit Note"},
          {1, ""}}},
        {"AP",
         {{1, "Purchase Invoice"},
          {2, "Purchase Invoice Return"},
          {11, "Credit Note"},
          {12, "Supplier Payment"},
          {32, "Debit Note"}}},
        {"FA",
         {{1, "Asset Addition"}, {3, "Asset Disposal"}, {5, "Debit Adjustment"}, {6, "Credit Adjustment"}}}};
    db().insert(INTransHdr{"HQ", 1, "IN-1"});
    db().insert(RPTransHdr{.SiteID = "HQ", .Sys = 1, .TRNo = "AR-1", .CurrencyID = "IDR"});
    db().insert(RPTransHdr{.SiteID = "HQ", .Sys = 2, .TRNo = "AP-1", .CurrencyID = "IDR"});
    db().insert(FA_TRANS{"HQ", 1, "FA-1"});

    openLedger("Travel");
    for (const auto& [module, byCode] : forms) {
        generated(module + "-1", "*" + module + " Document");
        // The ledger was opened before this journal existed, so it has to refresh before the new
        // row can be highlighted.
        user.comeBack().highlight(module + "-1");
        for (const auto& [code, form] : byCode) {
            setTransactionCode(module, code);
            EXPECT_EQ(sourceForm(), form) << qPrintable(module) << code;
        }
    }
}

TEST_F(Inquiry, TheLedgerShowsAFixedCurrencyAndStatisticsFromTheirOwnBeginnings)
{
    company.change(company.account("Bank EUR"), [](GLCOA& account) { account.FixedCcy = true; });
    for (const int period : {2, 3}) {
        company.setRate(period, "EUR", 12000);
        posted({{.account = "Bank EUR", .amount = "100", .statistical = "4"}, {"Sales", "-1200000"}},
               {.period = period});
    }
    // Carries the ending balances of period 2 into period 3, where the beginnings checked below
    // come from: 100.00 plus 100.00 gives the ending of 200.00, and 4.00 plus 4.00 gives 8.00.
    GLCreate_TransferBalance(db(), 2);

    openLedger("Bank EUR").turnTo("Original - EUR");
    EXPECT_THAT(user.column("Debit"), ElementsAre("100.00"));
    EXPECT_THAT(values({"Beginning :", "Posted Ending"}), ElementsAre("100.00", "200.00"));
    EXPECT_THAT(user.turnTo("Statistical").column("Debit"), ElementsAre("4.00"));
    EXPECT_THAT(values({"Beginning :", "Posted Ending"}), ElementsAre("4.00", "8.00"));
}

TEST_F(Inquiry, TheLedgerRunsFromItsBeginningInEachCurrencyAndIsPrinted)
{
    posted(transfer("Bank", "Payable", "50000"), {.period = 2});
    GLCreate_TransferBalance(db(), 2);
    posted(transfer("Payable", "Bank", "20000"), {.number = "PAID", .remarks = "Cheque"});
    company.journal(transfer("Rent", "Payable", "10000"), {.number = "OPEN"});
    // This budget journal must stay out of the actual figures. Those run on from one another:
    // -50,000 plus the debit of 20,000 is -30,000, and the unposted credit of 10,000 makes
    // -40,000.
    company.journal(transfer("Rent", "Payable", "70000"), {.type = "BJ"});
    const QStringList totals{"Beginning :", "Posted Debit", "Posted Ending", "UnPosted Credit",
                             "UnPosted Ending"};

    openLedger("Payable");
    EXPECT_THAT(values(totals),
                ElementsAre("-50,000.00", "20,000.00", "-30,000.00", "10,000.00", "-40,000.00"));
    EXPECT_THAT(
        user.press("Print").reportLines(),
        IsSupersetOf({"Beginning | -50,000.00", "15-03-2017 | PAID | GJ | Cheque | 20,000.00 | -30,000.00",
                      "Ending | 0.00 | 10,000.00 | -40,000.00"}));
    user.press("Close").turnTo("USD");
    EXPECT_THAT(values(totals), ElementsAre("-5.00", "2.00", "-3.00", "1.00", "-4.00"));
    EXPECT_THAT(user.column("Debit"), ElementsAre("2.00", ""));
    EXPECT_FALSE(user.highlight("OPEN").canUse("Post"));

    // The currency chosen before stays in force, so the 70,000 of the budget journal appear as
    // 7.00. The budget view has no beginning and no posted ending, and so hides those totals
    // together with Post.
    user.tick("Budget").comeBack();
    EXPECT_EQ(user.value("UnPosted Ending"), "-7.00");
    EXPECT_FALSE(user.canSee("Post") || user.canSee("Beginning :") || user.canSee("Posted Ending"));
    EXPECT_THAT(user.press("Print").reportLines(), Contains("Ending | 0.00 | 7.00 | -7.00"));

    company.setPeriodStatus(2, 1);
    // In the closed period 2 the journal can be viewed and printed but not unposted. Its lines
    // have no splits and its remarks name no module, so Cost Center and Source are withheld as
    // well.
    user.press("Close").tick("Actual").choose("Period ID:", company.period(2).Description);
    EXPECT_EQ(user.value("Posted Credit"), "5.00");
    EXPECT_THAT(usable({"Journal", "Cost Center", "Source", "Print", "Unpost"}),
                ElementsAre("Journal", "Print"));

    user.press("Exit");
    openLedger("Travel");
    EXPECT_THAT(usable({"Journal", "Cost Center", "Source", "Print", "Post"}), ElementsAre("Cost Center"));
    EXPECT_THAT(user.press("Cost Center").title(), Says("Subsidiary Ledger"));
}

TEST_F(Inquiry, TheSummaryBalanceOffersEveryEntityAndKeepsToTheLoginsRights)
{
    posted(transfer("Bank", "Capital", "10000"));
    posted(transfer("Bank 02", "Capital 02", "30000"), {.entity = "02"});
    // The third argument lists the rights that the window knows, the fourth those that ANI
    // receives. SubLedger and Period ID are left out, so the double click below opens nothing
    // although ANI has access to the ledger itself. The blank at the end of Print is part of the
    // name.
    grant("ANI", "TBalanceSum", "Access|SubLedger|Print |Period ID|Entity ID",
          {{"Access", "Print ", "Entity ID"}});
    grant("ANI", "TSubLedger", "Access");
    signOn("ANI").changeLogin([](suite::Login& login) { login.Entity2 = "02"; }).open(TBALANCESUM);

    // The list of entities is not limited to the login's range.
    const QStringList entities = user.choices("Entity ID:");
    ASSERT_EQ(entities.size(), 3);
    EXPECT_FALSE(user.canUse("Period ID:"));
    user.choose("Entity ID:", entities[1]).tick("USD");
    EXPECT_THAT(user.column("Ending"), ElementsAre("3.00", "-3.00"));
    EXPECT_EQ(user.doubleClick("02.1100").title(), "Account Summary Balance");
    EXPECT_THAT(user.press("Print").reportLines(),
                IsSupersetOf({"01.1100 | Bank | 0.00 | 10,000.00 | 0.00 | 10,000.00",
                              "Total | 0.00 | 10,000.00 | 10,000.00 | 0.00"}));

    // Clearing the debits leaves the credits without their match. The warning comes when IDR is
    // ticked, when the window is opened, and once more on the return from a ledger.
    db().execute("UPDATE GLBalance SET Dr1 = 0");
    user.press("Close").tick("IDR").expectMessage("GL Balance must be reset !", "Warning");
    user.press("Exit");
    signOn("SUPER").open(TBALANCESUM).expectMessage("GL Balance must be reset !");
    user.doubleClick("01.3000").press("Exit").expectMessage("GL Balance must be reset !");
}

TEST_F(Inquiry, ASplitLineShowsUnderEachOfItsCostCenters)
{
    generated("DOC", "*FA Addition");
    // This line names no splits, and its 10,000 are expected under ADM. The journal is not posted,
    // so it counts in the detail window's unposted ending, 60,000 plus 10,000, but not in the
    // summary.
    company.journal(transfer("Travel", "Bank", "10000"));
    user.open(TCCSUMMARY).highlight("OPS", "Cost Centers");
    EXPECT_THAT(user.rows("Accounts"), ElementsAre("01.5100|Travel|0.00|40,000.00|0.00|40,000.00"));
    const QStringList printed = user.press("Print").reportLines();
    EXPECT_THAT(printed, Contains(Says("40,000.00")));
    EXPECT_THAT(printed, Not(Contains(Says("60,000.00"))));

    user.press("Close").highlight("ADM", "Cost Centers");
    EXPECT_EQ(user.value("Total Ending"), "60,000.00");
    user.doubleClick("Travel", "Accounts");
    EXPECT_THAT(user.column("Debit"), ElementsAre("60,000.00", "10,000.00"));
    EXPECT_THAT(values({"Posted Ending", "Unposted Ending"}), ElementsAre("60,000.00", "70,000.00"));
    EXPECT_THAT(usable({"Journal", "Source"}), ElementsAre("Journal"));
    // The remarks change in all headers, so it does not matter which row is highlighted. Closing
    // the period then takes Source away in this window, whereas the subsidiary ledger goes on
    // offering it.
    db().execute("UPDATE GLTRHdr SET Remarks = '*IN Document'");
    EXPECT_TRUE(user.comeBack().canUse("Source"));
    company.setPeriodStatus(3, 1);
    EXPECT_FALSE(user.comeBack().canUse("Source"));

    user.press("Exit").tick("USD").press("Cost Center Details");
    EXPECT_THAT(user.column("Debit"), ElementsAre("6.00", "1.00"));
    user.press("Exit").tick("Assets & Liabilities only");
    EXPECT_THAT(usable({"Cost Center Details", "Print"}), IsEmpty());
    EXPECT_EQ(user.value("Total Ending"), "0.00");

    user.press("Exit");
    grant("ANI", "TCCSummary", "Access");
    // Access to the detail window is not enough: with no further right in the summary, ANI's
    // double click leaves the summary in front.
    grant("ANI", "TCCSUmmaryDetail", "Access");
    signOn("ANI").open(TCCSUMMARY).highlight("ADM", "Cost Centers").doubleClick("Travel", "Accounts");
    EXPECT_EQ(user.title(), "Cost Center Quick Summary (From Entity: 01 To Entity: 03)");
    user.press("Exit").changeLogin([](suite::Login& login) { login.Entity1 = "02"; });
    EXPECT_THAT(user.open(TCCSUMMARY).highlight("ADM", "Cost Centers").rows("Accounts"), IsEmpty());
}

TEST_F(Inquiry, TheCostCenterSummarysOneLocatorSearchesTheListLastInFocus)
{
    generated("DOC", "*FA Addition");
    company.journal(transfer("Travel", "Bank", "10000"));
    user.open(TCCSUMMARY);
    // The complete list is kept to be compared after the search is cleared, and the check that
    // both centers are in it makes sure that a search has something to leave out.
    const QStringList centers = user.column("ID", "Cost Centers");
    ASSERT_THAT(centers, IsSupersetOf({"ADM", "OPS"}));

    // Before the user has been in a list, and again from the cost centers, it searches the cost centers.
    user.type("Search:", "OP");
    EXPECT_THAT(user.column("ID", "Cost Centers"), ElementsAre("OPS"));
    user.press("Clear Locator").highlight("ADM", "Cost Centers").type("Search:", "AD");
    EXPECT_THAT(user.column("ID", "Cost Centers"), ElementsAre("ADM"));
    EXPECT_THAT(user.column("Code", "Accounts"), ElementsAre("01.5100"));

    // From the accounts it searches the accounts, and the cost centers keep their own search.
    user.highlight("Travel", "Accounts").type("Search:", "09");
    EXPECT_THAT(user.rows("Accounts"), IsEmpty());
    EXPECT_THAT(user.column("ID", "Cost Centers"), ElementsAre("ADM"));
    user.type("Search:", "01.51");
    EXPECT_THAT(user.column("Code", "Accounts"), ElementsAre("01.5100"));

    // Back in the cost centers the box shows their search, and clearing it frees them alone.
    user.highlight("ADM", "Cost Centers");
    EXPECT_EQ(user.value("Search:"), "AD");
    user.press("Clear Locator");
    EXPECT_EQ(user.column("ID", "Cost Centers"), centers);
    EXPECT_EQ(user.value("Search:"), "");
    user.highlight("Travel", "Accounts");
    EXPECT_EQ(user.value("Search:"), "01.51");
}

TEST_F(Inquiry, TheJournalSummaryListsOneBatchAndPostsFromIt)
{
    // READY and WAITING belong in the list. The three journals after them are each left out for
    // one reason: a budget type, another period, and a type that has lost its rows in
    // GLJournalTypeUsers.
    const auto journal = company.approved(splitTravel(), {.number = "READY"});
    const auto waiting = company.journal(transfer("Rent", "Bank", "5"), {.number = "WAITING"});
    company.journal(transfer("Rent", "Bank", "5"), {.type = "BJ"});
    company.journal(transfer("Rent", "Bank", "5"), {.period = 4});
    company.journal(transfer("Rent", "Bank", "5"), {.type = "GS"});
    db().execute("DELETE FROM GLJournalTypeUsers WHERE JournalType = 'GS'");
    const auto batch = [this](const char* id) { return db().get<GLBatch>(id).Description; };

    user.changeLogin([](suite::Login& login) { login.defaults.DefaultBatchID = "MAIN"; })
        .open(TJOURNALSUMMARY);
    EXPECT_THAT(user.column("Journal No", "Journals"), ElementsAre("READY", "WAITING"));
    EXPECT_THAT(user.column("Line Description", "Lines"), ElementsAre("Trade fair", ""));
    EXPECT_THAT(user.headers("Lines").mid(0, 3),
                ElementsAre("Account Code", "Account Description", "Line Description"));
    EXPECT_TRUE(user.press("Post").canUse("Unpost"));
    EXPECT_TRUE(company.reread(journal).Posted);
    EXPECT_FALSE(user.highlight("WAITING", "Journals").canUse("Post"));
    // The journal vanishes behind the open window, and Journal then leaves the summary in front
    // instead of opening a view.
    db().remove(waiting);
    EXPECT_THAT(user.press("Journal").title(), Says("Journal Summary"));

    company.setPeriodStatus(3, 1);
    EXPECT_FALSE(user.choose("Batch ID:", batch("AUX")).canUse("Journal"));
    EXPECT_THAT(user.rows("Lines"), IsEmpty());
    user.choose("Batch ID:", batch("MAIN"));
    EXPECT_THAT(usable({"Journal", "Unpost"}), ElementsAre("Journal"));
}

TEST_F(Inquiry, PostingFromTheLedgerOrTheSummaryStoresTheTransferSwitchBackOnlyForAPostedJournal)
{
    // With this setting the preserved values go to the database, where the helper below can count
    // their rows.
    suite::SETCONFIG(db(), "RUV_UserLimited", "1");
    const auto stored = [this] {
        return db().all<KXPreserved>(db::is(&KXPreserved::Name, QString("GL:Trf_after_Post"))).size();
    };
    const auto journal = company.approved(transfer("Rent", "Bank", "5"));
    openLedger("Rent").press("Post").press("Exit");
    EXPECT_EQ(stored(), 1u);
    db().removeAll<KXPreserved>({});

    user.changeLogin([](suite::Login& login) { login.defaults.DefaultBatchID = "MAIN"; })
        .open(TJOURNALSUMMARY)
        .press("Unpost");
    EXPECT_FALSE(company.reread(journal).Posted);
    EXPECT_EQ(stored(), 0u);
    user.press("Post");
    EXPECT_EQ(stored(), 1u);
}

// The ledger tells why the books refused to post, as a plain warning, and the journal stays as it was.
TEST_F(Inquiry, ARefusedPostingFromTheLedgerIsExplained)
{
    const std::pair<std::function<void(GLTRHdr&)>, const char*> cases[] = {
        {[](GLTRHdr& header) { header.BatchID.clear(); }, "BatchID is empty. Cannot post this journal."},
        {[](GLTRHdr& header) {
             header.TRDate = {2017, 4, 1};
         },
         "Period is not equal with transaction date. Cannot post this journal."},
    };
    for (const auto& [spoil, message] : cases) {
        const GLTRHdr journal = company.approved(transfer("Rent", "Bank", "5"));
        // The journal is approved first and then spoiled directly in the database. The snapshot is
        // taken after that, so a difference could only come from the refused Post.
        company.change(journal, spoil);
        const QString before = company.snapshot();
        openLedger("Rent").press("Post").expectMessage(message, "Warning");
        EXPECT_TRUE(user.canUse("Post")) << message;
        user.press("Exit");
        EXPECT_EQ(company.snapshot(), before) << message;
        // The record is read again because the journal held here still has its values from before
        // the spoiling. Removing it leaves the next pass a ledger with its own journal alone.
        db().remove(db().reread(journal));
    }
}

TEST_F(Inquiry, AJournalIsViewedWithItsTotalsAndApprovers)
{
    company.setApprovers("GJ", {{"ANI"}, {"BUDI"}, {"SUPER"}}, {.sequential = true, .minimal = 2});
    auto lines = splitTravel();
    // The extra credit puts the journal out of balance: 100,000 less 100,000 less 600 is -600,
    // shown as (600.00).
    lines.push_back({"Bank", "-600"});
    const auto journal = company.journal(lines);
    user.open([&] {
        // BROWSEJOURNAL takes no argument and finds its journal in the shared buffer, so the
        // buffer is filled in the same window call.
        suite::buffer<GLTRHdr>() = journal;
        BROWSEJOURNAL();
    });
    EXPECT_THAT(values({"Journal No:", "Balance IDR", "Line Description"}),
                ElementsAre(journal.JournalNo, "(600.00)", "Trade fair"));
    EXPECT_THAT(user.headers("Lines").mid(0, 2), ElementsAre("Account Code", "Account Description"));
    EXPECT_TRUE(user.canUse("Cost Center"));
    EXPECT_FALSE(user.highlight("Bank", "Lines").canUse("Cost Center"));
    EXPECT_FALSE(user.turnTo("Status").canUse("Posted"));
    EXPECT_THAT(user.turnTo("Approval").texts(), IsSupersetOf({"Sequential", "Partial, Minimal = 2"}));

    // Under one working currency the view shows that currency's totals alone.
    user.press("Exit").changeLogin([](suite::Login& login) { login.Ccy2 = login.Ccy1; }).open([&] {
        suite::buffer<GLTRHdr>() = journal;
        BROWSEJOURNAL();
    });
    EXPECT_EQ(user.value("Balance IDR"), "(600.00)");
    EXPECT_FALSE(user.canSee("Balance IDR (2)"));
}

} // namespace
