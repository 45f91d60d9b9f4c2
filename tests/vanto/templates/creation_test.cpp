/*
 * Creates journals from templates and from recurring definitions, then checks the journals, the
 * balances and the messages. The template tests fill in one window and press OK, while the
 * recurring ones first need a definition that names an approved master journal. Running either a
 * second time must not double anything: a posted system journal is kept, an unposted one is
 * replaced, and a master recurs once in a period.
 */
#include "books/posting/post.h"
#include "books/records/balances.h"
#include "books/records/rates.h"
#include "driver/window_test.h"
#include "support/templates.h"
#include "vanto/journals/templates/exports.h"

namespace {

using namespace books;
using namespace driver;
using support::addTemplate;

class CreatingJournals : public WindowTest {
protected:
    CreatingJournals()
    {
        addTemplate(company, {.TemplateID = "RENT", .FixedAmt = 500}, {{"Rent", "D"}, {"Bank", "C"}});
    }

    // Leaves the window open with OK not yet pressed, so that a test can change the periods or
    // choose how to answer the questions.
    User& askForSystemJournals(const QString& id)
    {
        user.open(vanto::PRE_CREATEJOURNAL_TEMPLATE).type("From Template ID:", id);
        return user.choose("Journal Type:", "SJ");
    }

    QString period(int id) const { return company.period(id).Description; }
};

TEST_F(CreatingJournals, SystemJournalsArePostedAndTransferredAndReplacedOnceUnposted)
{
    // Rate period 4 now ends on 29 April, which leaves the last day of the month without a rate.
    // Going on after the question yields one journal for periods 3 and 4 together.
    company.change(db().get<KXXRPeriod>(4), [](KXXRPeriod& rates) { rates.Date2 = QDate(2017, 4, 29); });
    askForSystemJournals("RENT")
        .choose("To Period:", period(4))
        .screenshot("create from templates")
        .press("OK");
    user.answer("Yes", "RateID for Exchange Rate Type = 'STD' and  Period = 4 not found.");
    user.expectMessage("1 journal(s) created successfully.");
    const GLTRHdr first = db().first<GLTRHdr>().value();
    EXPECT_TRUE(first.Posted);
    // The journal belongs to period 3; its 500 appearing as the opening balance of period 4 shows
    // that the balance was transferred.
    EXPECT_EQ(db().get<GLBalance>(company.account("Rent").COAID, 4).Begin1, 500);

    // A posted journal is not replaced whichever answer is given. No stops the run, and Yes goes
    // on but creates 0 journals.
    askForSystemJournals("RENT").press("OK").answer(
        "No", "Cannot overwrite journal from Template='RENT' and Period=3");
    user.press("OK").answer("Yes").expectMessage("0 journal(s)");

    // Once unposted, the journal is replaced without a question and keeps its number. The opening
    // balance becomes 600, not 1100, so the first 500 has left the balances.
    GL_UnPostJournal(db(), first).orThrow();
    company.change(db().get<GLTplHdr>("RENT"), [](GLTplHdr& header) { header.FixedAmt = 600; });
    askForSystemJournals("RENT").press("OK").expectMessage("1 journal(s)");
    EXPECT_EQ(db().count<GLTRHdr>(), 1);
    EXPECT_EQ(company.reread(first).JournalNo, first.JournalNo);
    EXPECT_EQ(db().get<GLBalance>(company.account("Rent").COAID, 4).Begin1, 600);
}

TEST_F(CreatingJournals, ACostCentersBalanceIsSpreadAndEndsAtZero)
{
    support::addSpreadingTemplate(company, "SPREAD");
    GL_PostJournal(db(), company.approved({{"Travel", "1000"}, {"Bank", "-1000"}}), "SUPER").orThrow();
    askForSystemJournals("SPREAD").press("OK").expectMessage("1 journal(s)");
    // Ordered by cost center, the first ends at 0 and the others hold 700 and 300, which together
    // make up the 1000 posted to Travel.
    EXPECT_THAT(db().values<core::Decimal>(
                    "SELECT Ending1 FROM vGLCCAccountSummary WHERE PeriodID = 3 ORDER BY CC_ID"),
                ElementsAre(0, 700, 300));
}

TEST_F(CreatingJournals, TheRangesAndTheBatchAreChecked)
{
    // A template without lines cannot be used: its id is refused and the lookup leaves it out.
    // FEES sorts before RENT, which makes the range from RENT to FEES run backwards.
    addTemplate(company, {.TemplateID = "EMPTY"}, {});
    addTemplate(company, {.TemplateID = "FEES"}, {{"Rent", "D"}});
    user.open(vanto::PRE_CREATEJOURNAL_TEMPLATE);
    EXPECT_THAT(user.choices("Journal Type:"), ElementsAre("GJ", "GS", "RV", "SJ"));
    EXPECT_FALSE(user.canSee("Automatic Posted and Transfer Balance"));
    user.type("From Template ID:", "EMPTY").press("OK");
    EXPECT_EQ(user.focused(), "From Template ID:");
    user.lookUp("From Template ID:");
    EXPECT_THAT(user.column("Template ID"), ElementsAre("FEES", "RENT"));
    user.doubleClick("RENT").type("To Template ID:", "FEES").press("OK");
    user.expectMessage(R"("To Template ID" must be greater or equal)").type("To Template ID:", "RENT");
    user.choose("To Period:", period(2)).press("OK").expectMessage(R"("To Period" must be greater or equal)");
    user.press("Cancel");

    // MAIN is still the default batch, but the user no longer has a right to any batch. OK must
    // stop at that field and create nothing.
    db().removeAll<GLBatchUsers>("LoginID = 'SUPER'");
    user.changeLogin([](suite::Login& login) { login.defaults.DefaultBatchID = "MAIN"; });
    askForSystemJournals("RENT").press("OK");
    EXPECT_EQ(user.focused(), "Batch ID:");
    EXPECT_EQ(db().count<GLTRHdr>(), 0);
}

TEST_F(CreatingJournals, AMasterOfJanuarysLastDayRecursOnFebruarysOnce)
{
    const std::vector<support::Line> lines{{"Rent", "500"}, {"Bank", "-500"}};
    // The master is dated on the 31st so that its copy has to find another day in a shorter month.
    // The second journal differs in lacking approval, which keeps it out of the choice.
    const GLTRHdr master = company.approved(lines, {.period = 1, .date = QDate(2017, 1, 31)});
    const GLTRHdr unapproved = company.journal(lines);
    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 2; });
    user.open(vanto::CREATE_RECUR).press("OK").expectMessage("There is no journals to recur", "Failed");

    // The number of the unapproved journal is cleared from the field, while an unknown number
    // brings up the list, where only the approved master appears.
    user.open(vanto::TJOURNALTORECUR).press("Insert").type("Journal No:", unapproved.JournalNo);
    EXPECT_EQ(user.value("Journal No:"), "");
    user.type("Journal No:", "UNKNOWN");
    EXPECT_THAT(user.column("Journal No"), ElementsAre(master.JournalNo));
    EXPECT_THAT(user.headers(), ElementsAre("A", "Entity ID", "Period ID", "Site ID", "TRDate", "Batch ID",
                                            "Journal No", "Manual Ref", "Remarks"));
    EXPECT_THAT(user.choices("Sort By:"), ElementsAre("Entity ID", "Site ID", "Journal Date", "Journal Type",
                                                      "Journal No", "Batch ID", "Manual Ref", "Remarks"));
    user.press("Select")
        .choose("Recur from:", period(2))
        .choose("Recur to:", period(12))
        .tick("Activate")
        .press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("x|" + master.JournalNo + "|1|31-01-2017|2|12"));
    EXPECT_THAT(user.press("Print").reportLines(), Contains(support::Says(master.JournalNo)));
    user.press("Close").press("Exit");

    user.open(vanto::CREATE_RECUR).press("OK").expectMessage("1 Journal(s) recurred successfully.");
    const GLTRHdr copy = db().first<GLTRHdr>("PeriodID = 2").value();
    // February 2017 has 28 days, so the 31st becomes the 28th. The copy needs its own approval
    // although its master was approved.
    EXPECT_EQ(copy.TRDate, QDate(2017, 2, 28));
    EXPECT_EQ(copy.JournalNo, "GJ170200001");
    EXPECT_FALSE(copy.Approved);

    // The missing rate only brings a warning. The run then creates nothing because February
    // already has its copy.
    company.removeRate(2, "USD");
    user.open(vanto::CREATE_RECUR)
        .press("OK")
        .expectMessage("using old exchange rate")
        .expectMessage("0 Journal(s)");
    EXPECT_EQ(user.title(), "");
}

// A failed count is no count; a failed test of the rates does not keep the journals from recurring.
TEST_F(CreatingJournals, ARecurringRunGoesOnAfterAFailedQuestion)
{
    const GLTRHdr master = company.approved({{"Rent", "500"}, {"Bank", "-500"}}, {.period = 1});
    db().insert(GLJournalToRecur{1, 2, 12, true, master.JournalNo});
    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 2; });
    // Makes a statement containing the given text fail from now on. The pointer is captured by
    // value and used after this call returns, so pass a string literal, which lives as long as the
    // program.
    const auto failing = [this](const char* statement) {
        user.open([statement](suite::Context& context) {
            context.db().observe([statement](const db::Sql& sql) {
                if (sql.text().contains(statement))
                    throw core::Error("The disk is full.");
            });
        });
    };

    failing("FROM GLJournalToRecur");
    user.open(vanto::CREATE_RECUR).press("OK").expectMessage("The disk is full.");
    user.expectMessage("There is no journals to recur", "Failed");
    // This text occurs in the question about rates. The error is shown first, and the one journal
    // is still made.
    failing("XRPeriod IN (SELECT p.XRPeriod FROM KXXRPeriod p)");
    user.open(vanto::CREATE_RECUR).press("OK").expectMessage("The disk is full.");
    user.expectMessage("1 Journal(s) recurred successfully.");
    EXPECT_EQ(db().count<GLTRHdr>("PeriodID = 2"), 1);
}

} // namespace
