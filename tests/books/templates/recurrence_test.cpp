/*
 * Checks how GLCreate_Recur copies an approved master journal into another period, and how
 * recursAtOldRates warns beforehand that a rate is missing there. Each test registers its masters
 * through recurring, runs the copying for one period as CLERK and finds the result through copyOf,
 * which follows the link from copy to master. The rates a test sets or removes before the run
 * decide which amounts the copy gets.
 */
#include "books/posting/post.h"
#include "books/templates/recurrence.h"
#include "support/company_test.h"
#include "support/templates.h"

namespace {

using namespace books;
using namespace support;

class Recurrence : public CompanyTest {
protected:
    GLTRHdr recurring(const GLTRHdr& master, int first = 1, int last = 12, bool active = true)
    {
        addRecurringJournal(db, {0, first, last, active, master.JournalNo});
        return master;
    }

    // Needs a copy to exist in that period, since value() on an empty result throws; call it after
    // a run that made one.
    GLTRHdr copyOf(const GLTRHdr& master, int period)
    {
        return db.first<GLTRHdr>(db::Sql("RecurrenceOf = ? AND PeriodID = ?", master.GLTRSys, period))
            .value();
    }

    const std::vector<Line> rent{{"Rent", "500"}, {"Bank", "-500"}};
    const Reach clerk{"CLERK", "HQ", "HQ", "01", "02"};
};
ON_BOTH_ENGINES(Recurrence);

TEST_P(Recurrence, ACopyTakesTheRatesOfItsDateOrElseTheMasters)
{
    const GLTRHdr master = recurring(company.approved(
        {{"Travel", "10", "USD", {{1, "ADM", "60"}, {1, "OPS", "40"}}}, {"Bank USD", "-10"}}));
    company.setRate(2, "USD", 11000);
    company.removeRate(4, "USD");

    EXPECT_FALSE(recursAtOldRates(db, 2));
    ASSERT_EQ(GLCreate_Recur(db, 2, clerk), 1);
    const GLTRHdr earlier = copyOf(master, 2);
    EXPECT_EQ(earlier.TRDate, QDate(2017, 2, 15));
    EXPECT_EQ(earlier.XRStdRate, 11000);
    EXPECT_EQ(describeLines(company, earlier), describeLines(company, master));
    // The 10 USD are 110000 at February's 11000, of which ADM's 60% is 66000. The copy in period 4
    // finds no rate and falls back on the master's 10000, hence 100000.
    EXPECT_EQ(company.lines(earlier).at(0).Amount1, 110000);
    EXPECT_EQ(company.splits(earlier).at(0).Amount1, 66000);
    EXPECT_EQ(GL_PostJournal(db, company.approve(earlier), "SUPER"), Refusal::None);

    EXPECT_TRUE(recursAtOldRates(db, 4));
    ASSERT_EQ(GLCreate_Recur(db, 4, clerk), 1);
    EXPECT_EQ(copyOf(master, 4).XRPeriod, master.XRPeriod);
    EXPECT_EQ(company.lines(copyOf(master, 4)).at(0).Amount1, 100000);
}

TEST_P(Recurrence, TheOldRateWarningLooksAtTheWorkingPairOnTheMastersDateMovedOn)
{
    recurring(company.approved({{"Travel", "10", "EUR"}, {"Bank", "-125000"}}));
    company.removeRate(4, "EUR");
    EXPECT_FALSE(recursAtOldRates(db, 4)) << "a line's own currency is no matter of the warning";

    // A master dated outside its period, as one brought in from elsewhere may be, is moved on from its date.
    recurring(company.change(company.approved(rent, {.period = 10}),
                             [](GLTRHdr& header) { header.TRDate = QDate(2017, 1, 31); }),
              11, 12);
    company.removeRate(3, "USD");
    // The master belongs to period 10, so period 12 moves its date two months on, from 31 January
    // to 31 March, where the rate is gone.
    EXPECT_TRUE(recursAtOldRates(db, 12));
    // Period 11 must land on 28 February: a date that ran over into March would meet the missing
    // rate and warn here already.
    EXPECT_FALSE(recursAtOldRates(db, 11));
    company.removeRate(2, "USD");
    EXPECT_TRUE(recursAtOldRates(db, 11)) << "the 31st of January moves to the end of February";
}

TEST_P(Recurrence, OnlyMastersThatAreDueAndWithinReachRecurAndOnlyOnce)
{
    // Registered twice, yet copied once; posting it adds the inter-entity lines that the copy must
    // leave out.
    const GLTRHdr due = recurring(recurring(company.approved({{"Rent 02", "5"}, {"Bank", "-5"}})));
    GL_PostJournal(db, due, "SUPER").orThrow();
    recurring(company.approved(rent), 1, 12, false);
    recurring(company.approved(rent), 5, 12);
    // No period lies from 12 to 1, so a reversed range yields no copy.
    recurring(company.approved(rent), 12, 1);
    recurring(company.journal(rent));
    recurring(company.approved(rent, {.period = 4}));
    recurring(company.approved(rent, {.site = "BR"}));
    recurring(company.approved(rent, {.entity = "03"}));
    recurring(company.approved(rent, {.batch = "AUX"}));
    recurring(company.approved(rent, {.type = "RV"}));
    recurring(company.approved(rent, {.type = "BJ"}));
    recurring(company.approved({{"Cash", "5"}, {"Bank", "-5"}}));
    db.remove(GLBatchUsers{"AUX", "CLERK"});
    db.remove(GLJournalTypeUsers{"RV", "CLERK"});
    company.change(company.account("Cash"), [](GLCOA& account) { account.Blocked = true; });

    company.setPeriodStatus(4, 1);
    EXPECT_EQ(GLCreate_Recur(db, 4, clerk), 0);
    company.setPeriodStatus(4, 0);
    EXPECT_EQ(GLCreate_Recur(db, 4, clerk), 1);
    EXPECT_EQ(company.lines(copyOf(due, 4)).size(), 2U) << "posting's inter-entity lines are left out";
    EXPECT_EQ(GLCreate_Recur(db, 4, clerk), 0);
}

} // namespace
