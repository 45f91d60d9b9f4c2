/*
 * Exercises templates from their parts up to whole runs: the expansion of template lines into a
 * journal, the amount that a template header yields, and GL_CreateFromTemplate, which makes
 * journals for a range of templates and periods. Balances and rates are set up before the amounts
 * that are read from them. General journals (GJ) are added on each run and wait for approval,
 * whereas system journals (SJ) replace an unposted predecessor and are not created where posting
 * would refuse them. After each test the audit of the database must come back empty.
 */
#include "books/allocation/split_check.h"
#include "books/journals/header.h"
#include "books/periods/transfer.h"
#include "books/posting/post.h"
#include "books/records/balances.h"
#include "books/templates/creation.h"
#include "books/templates/expansion.h"
#include "books/templates/template_amount.h"
#include "support/audit.h"
#include "support/company_test.h"
#include "support/templates.h"

namespace {

using namespace books;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class Templates : public CompanyTest {
protected:
    void TearDown() override { EXPECT_THAT(audit(db), IsEmpty()); }

    void post(const std::vector<Line>& lines, const Entry& entry = {})
    {
        GL_PostJournal(db, company.approved(lines, entry), "SUPER").orThrow();
    }

    GLTRHdr expand(const QString& id, const QString& amount, Formulas formulas = Formulas::All)
    {
        const GLTRHdr journal = beginJournal(db, company.header(), "CLERK");
        EXPECT_EQ(GLTplDtl_to_GLTrDtl(db, journal, id, Decimal::of(amount), "CLERK", formulas),
                  Refusal::None);
        return company.reread(journal);
    }

    /// Of all the templates.
    int create(const QString& type, int firstPeriod = 3, int lastPeriod = 3)
    {
        // The last value lets a system journal come out posted; the replacement run further down
        // passes false and gets an unapproved one. A GJ stays unapproved even with true.
        return GL_CreateFromTemplate(
            db, {"A", "Z", firstPeriod, lastPeriod, type, "HQ", "01", "MAIN", "CLERK", true});
    }

    std::vector<GLTRHdr> created() { return db.all<GLTRHdr>("Remarks LIKE 'From Template=%'"); }
    QStringList linesOf(const GLTRHdr& journal) { return describeLines(company, journal); }
};
ON_BOTH_ENGINES(Templates);

TEST_P(Templates, EachKindOfLineGetsItsAmount)
{
    post({{.account = "Sales", .amount = "-10", .statistical = "40"}, {"Cash", "10"}});
    // FX is a fixed 250; FA is a factor of the 1000 passed in, so -0.5 turns the debit into a
    // credit of 500. FL is a factor of another line, 0.1 times 250 = 25, and gives 0 for a line
    // that refers to itself (7) or to one that does not exist (99). FS multiplies the statistical
    // balance, 2 times 40 = 80. OF closes the journal: debits of 250 and 2 USD at 10000 against
    // credits of 500, 25 and 80 leave 19645 to credit.
    addTemplate(company, {.TemplateID = "ALL"},
                {{"Bank", "D", "OF"},
                 {"Rent", "D", "FX", "250"},
                 {"Rent", "D", "FA", "-0.5"},
                 {"Cash", "D", "IN"},
                 {.account = "Payable", .side = "C", .kind = "FL", .figure = "0.1", .ofLine = 2},
                 {"Sales", "C", "FS", "2"},
                 {.account = "Cash", .side = "D", .kind = "FL", .ofLine = 7},
                 {.account = "Cash", .side = "D", .kind = "FL", .ofLine = 99},
                 {"Bank USD", "D", "FX", "2"}});

    const GLTRHdr journal = expand("ALL", "1000");
    EXPECT_THAT(linesOf(journal),
                ElementsAre("01.1100 C 19645", "01.5000 D 250", "01.5000 C 500", "01.1000 D 0",
                            "01.2000 C 25", "01.4000 C 80", "01.1000 D 0", "01.1000 D 0", "01.1110 D 2"));
    EXPECT_TRUE(journalState(db, journal).balanced());

    // The OF, FL and FS lines stay in the journal with 0 here, so it no longer balances.
    EXPECT_THAT(linesOf(expand("ALL", "1000", Formulas::FixedAndFactor)),
                ElementsAre("01.1100 D 0", "01.5000 D 250", "01.5000 C 500", "01.1000 D 0", "01.2000 C 0",
                            "01.4000 C 0", "01.1000 D 0", "01.1000 D 0", "01.1110 D 2"));
}

TEST_P(Templates, SplitsAddUpAndOpenGroupsGetTheDefault)
{
    // Half of 100.0001 is 50.00005, which four decimals cannot hold; one project gets 50.0001 and
    // the other 50, so the parts still make up the line. The template splits group 2 alone, and
    // group 1 falls to ADM in full.
    addTemplate(company, {.TemplateID = "HALF"},
                {{"Salaries", "D", "FA", "1", {{2, "P1", "50"}, {2, "P2", "50"}}},
                 {"Travel", "C", "FX", "3000000"},
                 {"Rent 02", "D"}});
    // A third has no exact percentage, yet the parts must come to 1000000 and 2000000, and with
    // FixedAndFactor the percentages must still pass as 100.
    db.insert(GLTplCC{"HALF", 2, 1, "ADM", false, 100.0 / 3, 1'000'000});
    db.insert(GLTplCC{"HALF", 2, 1, "OPS", false, 200.0 / 3, 2'000'000});

    const GLTRHdr journal = expand("HALF", "100.0001");
    EXPECT_THAT(linesOf(journal),
                ElementsAre("01.5200 D 100.0001 ADM 100.0001 P1 50.0001 P2 50",
                            "01.5100 C 3000000 ADM 1000000 OPS 2000000", "02.5000 D 100.0001"));
    EXPECT_EQ(company.lines(journal).back().EntityID, "02");
    const GLTRHdr byPercentages = expand("HALF", "100.0001", Formulas::FixedAndFactor);
    EXPECT_TRUE(CheckGLCC100(db, "HQ", byPercentages.GLTRSys));
}

TEST_P(Templates, ARefusedExpansionKeepsTheLines)
{
    addTemplate(company, {.TemplateID = "RENT"}, {{"Rent", "D"}, {"Bank", "C"}});
    const GLTRHdr journal = company.journal({{"Cash", "5"}, {"Sales", "-5"}});
    const auto expandRent = [&] { return GLTplDtl_to_GLTrDtl(db, journal, "RENT", 1, "CLERK"); };
    company.change(company.account("Rent"), [](GLCOA& account) { account.Blocked = true; });
    EXPECT_EQ(attempt(expandRent), Refusal::NoAccount);
    company.approve(journal);
    // Rent is still blocked here, so the answer Approved shows that the journal's state is tested
    // before its accounts.
    EXPECT_EQ(attempt(expandRent), Refusal::Approved);
    EXPECT_EQ(attempt([&] { return GLTplDtl_to_GLTrDtl_Delete(db, journal); }), Refusal::Approved);
}

TEST_P(Templates, TheHeaderSaysWhereTheAmountComesFrom)
{
    const std::vector<Split> departments{{1, "ADM", "25"}, {1, "OPS", "75"}};
    post({{"Rent", "100000"}, {"Travel", "40000", {}, departments}, {"Sales", "-140000"}}, {.period = 2});
    // Makes period 2's ending balances the beginning ones of period 3, which the cases below read
    // as 140000 beside a movement of 14000.
    GLCreate_TransferBalance(db, 2);
    post({{"Rent", "10000"}, {"Travel", "4000", {}, departments}, {"Sales", "-14000"}});
    post({{"Rent 02", "7"}, {"Bank 02", "-7"}}, {.entity = "02"});
    // Budget journals count once approved, without posting: ADM's quarter is 200 at the beginning
    // and 20 in the period. The journal for 8 is not approved and must not show up in the 220.
    company.approved({{"Travel", "800", {}, departments}, {"Bank", "-800"}}, {.period = 1, .type = "BJ"});
    company.approved({{"Travel", "80", {}, departments}, {"Bank", "-80"}}, {.type = "BJ"});
    company.journal({{"Travel", "8"}, {"Bank", "-8"}}, {.type = "BJ"});

    const int rent = company.account("Rent").COAID;
    const int travel = company.account("Travel").COAID;
    const GLTplHdr range{.Option_ = FromAccountRange, .COAID1 = rent, .COAID2 = travel};
    const GLTplHdr one{
        .Option_ = FromConsolidation, .COAID1 = travel, .CC_No = 1, .CC_ID = "ADM", .JournalBudget = "BJ"};
    const auto amount = [&](
                            GLTplHdr header, const std::function<void(GLTplHdr&)>& vary = [](auto&) {}) {
        vary(header);
        return templateAmount(db, header, 3, "01", RateTable(db, 3)).toString();
    };

    EXPECT_EQ(amount({.FixedAmt = 200}), "200");
    // The factor divides before the offset is added: 200 / 10 - 5 = 15.
    EXPECT_EQ(amount({.FixedAmt = 200, .Offset = -5, .Factor = 10}), "15");
    EXPECT_EQ(amount(range), "154000");
    EXPECT_EQ(amount(range, [](auto& h) { h.GetFromBegin_ = FromBeginning; }), "140000");
    EXPECT_EQ(amount(range, [](auto& h) { h.GetFromBegin_ = FromMovement; }), "14000");
    EXPECT_EQ(amount(range, [](auto& h) { h.CurrencyID = "USD"; }), "15.4");
    EXPECT_EQ(amount(range, [](auto& h) { h.CurrencyID = "EUR"; }), "12.32");
    EXPECT_EQ(amount(range, [&](auto& h) { h.COAID2 = company.account("Rent 02").COAID; }), "154000");
    EXPECT_EQ(amount(one), "44000");
    EXPECT_EQ(amount(one, [&](auto& h) { h.COAID1 = company.account("Sales").COAID; }), "154000");
    // Auto_ is what narrows the amount to the cost center, 25% of 44000; without it CC_ID has no
    // effect.
    EXPECT_EQ(amount(one, [](auto& h) { h.Auto_ = true; }), "11000");
    EXPECT_EQ(amount(one, [](auto& h) { h.UseBudget_ = h.Auto_ = true; }), "220");
    EXPECT_EQ(amount(one, [](auto& h) { h.UseBudget_ = h.Auto_ = true, h.GetFromBegin_ = FromBeginning; }),
              "200");
    EXPECT_EQ(amount(one, [](auto& h) { h.UseBudget_ = h.Auto_ = true, h.GetFromBegin_ = FromMovement; }),
              "20");
    // The budget is chosen under the cost center, and is out of sight without it.
    EXPECT_EQ(amount(one, [](auto& h) { h.UseBudget_ = true; }), "44000");
}

TEST_P(Templates, ABalanceIsNotTakenInACurrencyThatHasNoRate)
{
    post({{"Rent", "125000"}, {"Bank", "-125000"}});
    // The balance makes 10 EUR, and 15 with the offset. The offset also keeps the amount from
    // being 0 by itself, so the second run yields no journal because of the rate and not because
    // of a nought amount.
    addTemplate(company,
                {.TemplateID = "FEE",
                 .Option_ = FromConsolidation,
                 .COAID1 = company.account("Rent").COAID,
                 .Offset = 5,
                 .CurrencyID = "EUR"},
                {{"Rent", "D"}, {"Bank", "C"}});
    EXPECT_EQ(create("GJ"), 1);
    company.removeRate(3, "EUR");
    EXPECT_EQ(create("GJ"), 0);
}

TEST_P(Templates, ACostCentersBalanceIsSpreadWhicheverSideItIsOn)
{
    addSpreadingTemplate(company, "SPREAD");
    post({{"Travel", "1000"}, {"Bank", "-1000"}});
    post({{"Travel", "-200"}, {"Bank", "200"}}, {.period = 4});

    // Period 3's journal empties ADM, so period 4 finds just the credit of 200 and the sides
    // change places. OPS ends with 700 - 140 = 560 and SLS with 300 - 60 = 240, while ADM is back
    // at 0.
    EXPECT_EQ(create("SJ", 3, 4), 2);
    EXPECT_THAT(linesOf(created().at(0)),
                ElementsAre("01.5100 D 1000 OPS 700 SLS 300", "01.5100 C 1000 ADM 1000"));
    EXPECT_THAT(linesOf(created().at(1)),
                ElementsAre("01.5100 D 200 ADM 200", "01.5100 C 200 OPS 140 SLS 60"));
    EXPECT_THAT(
        db.values<Decimal>("SELECT Ending1 FROM vGLCCAccountSummary WHERE PeriodID = 5 AND Ending1 <> 0 "
                           "ORDER BY CC_ID"),
        ElementsAre(560, 240));
}

TEST_P(Templates, AGeneralTypeAlwaysAddsAndSkipsWhatCannotBeMade)
{
    // GOOD's Bank line comes out as 0, so its journal is lopsided by 10; a general type accepts
    // that and leaves the journal unapproved.
    addTemplate(company, {.TemplateID = "GOOD", .FixedAmt = 10}, {{"Rent", "D"}, {"Bank", "C", "IN"}});
    addTemplate(company, {.TemplateID = "EMPTY", .FixedAmt = 10}, {});
    addTemplate(company, {.TemplateID = "MIXED", .UseAmtDtl_ = true}, {{"Rent", "D", "FX"}, {"Bank", "C"}});
    addTemplate(company, {.TemplateID = "NOUGHT"}, {{"Rent", "D"}, {"Bank", "C"}});
    addTemplate(company, {.TemplateID = "BLOCKED", .FixedAmt = 10}, {{"Rent", "D"}, {"Cash", "C"}});
    addTemplate(company, {.TemplateID = "EURO", .FixedAmt = 10}, {{"Bank EUR", "D"}, {"Bank", "C", "OF"}});
    company.change(company.account("Cash"), [](GLCOA& account) { account.Blocked = true; });
    company.setPeriodStatus(2, 1);
    company.removeRate(3, "EUR");
    company.removeRate(4, "USD");

    // Six templates over three periods give one journal: period 2 is closed, period 4 has no
    // dollar rate, and in period 3 the templates other than GOOD cannot be made. The second run
    // adds a journal rather than replacing the first.
    EXPECT_EQ(create("GJ", 2, 4), 1);
    EXPECT_EQ(create("GJ", 2, 4), 1);
    const GLTRHdr journal = created().at(1);
    EXPECT_EQ(journal.Remarks, "From Template=GOOD");
    EXPECT_EQ(journal.TRDate, QDate(2017, 3, 31));
    EXPECT_FALSE(journal.Approved);
    EXPECT_EQ(company.approvals(journal).size(), 1U);
}

TEST_P(Templates, ASystemJournalThatPostingWouldRefuseIsNotCreated)
{
    // Each of these templates breaks one rule: a credit of 9.9 against 10, a Salaries line without
    // a project, splits of 90%, and an entity whose inter-entity rows are removed below.
    addTemplate(company, {.TemplateID = "LOPSIDED", .FixedAmt = 10},
                {{"Rent", "D"}, {"Bank", "C", "FA", "0.99"}});
    addTemplate(company, {.TemplateID = "NOPROJECT", .FixedAmt = 10}, {{"Salaries", "D"}, {"Bank", "C"}});
    addTemplate(company, {.TemplateID = "SHORT", .FixedAmt = 10},
                {{"Travel", "D", "FA", "1", {{1, "OPS", "90"}}}, {"Bank", "C"}});
    addTemplate(company, {.TemplateID = "STRANGER", .FixedAmt = 10}, {{"Rent 02", "D"}, {"Bank", "C"}});
    db.removeAll<GLXEntity>("EntityID = '02'");
    const QString before = company.snapshot();
    EXPECT_EQ(create("SJ"), 0);
    EXPECT_EQ(company.snapshot(), before);

    addTemplate(company, {.TemplateID = "SISTER", .FixedAmt = 10}, {{"Rent 03", "D"}, {"Bank", "C"}});
    EXPECT_EQ(create("SJ"), 1);
}

TEST_P(Templates, ARoundingDifferenceGoesOnTheLargestLine)
{
    // Each half of 100.0001 rounds up to 50.0001, so the debits come to 100.0002 and exceed the
    // credit by 0.0001. Travel, the largest line, takes the difference, and its splits follow: OPS
    // goes from 60.0001 to 60.0002 and ADM stays at 40.
    company.setRate(3, "USD", 3);
    addTemplate(company, {.TemplateID = "HALVES", .FixedAmt = Decimal::of("100.0001")},
                {{"Rent", "D", "FA", "0.5"},
                 {"Cash", "D", "FA", "0.5"},
                 {"Travel", "C", "FA", "1", {{1, "ADM", "40"}, {1, "OPS", "60"}}}});
    EXPECT_EQ(create("SJ"), 1);
    EXPECT_TRUE(created().at(0).Posted);
    EXPECT_EQ(linesOf(created().at(0)).last(), "01.5100 C 100.0002 ADM 40 OPS 60.0002");
}

TEST_P(Templates, ASystemRunReplacesOrRemovesOnlyItsUnpostedPredecessor)
{
    const GLTplHdr rent =
        addTemplate(company, {.TemplateID = "RENT", .FixedAmt = 10}, {{"Rent", "D"}, {"Bank", "C"}});
    ASSERT_EQ(create("SJ"), 1);
    const GLTRHdr first = created().at(0);
    company.change(rent, [](GLTplHdr& header) { header.FixedAmt = 20; });
    // The posted journal stands in the way: it is neither changed nor joined by a second one.
    EXPECT_EQ(create("SJ"), 0);

    GL_UnPostJournal(db, first).orThrow();
    EXPECT_EQ(GL_CreateFromTemplate(db, {"RENT", "RENT", 3, 3, "SJ", "HQ", "01", "MAIN", "CLERK", false}), 1);
    ASSERT_EQ(created().size(), 1U);
    EXPECT_EQ(created()[0].JournalNo, first.JournalNo);
    EXPECT_FALSE(created()[0].Approved);
    EXPECT_THAT(linesOf(first), ElementsAre("01.5000 D 20", "01.1100 C 20"));

    company.change(rent, [](GLTplHdr& header) { header.FixedAmt = 0; });
    // Again 0, but now the unposted predecessor goes, since a template of amount 0 has no journal
    // to put in its place.
    EXPECT_EQ(create("SJ"), 0);
    EXPECT_THAT(created(), IsEmpty());
}

} // namespace
