/*
 * Drives the reversal windows as a user would and checks what they leave in the books. A journal
 * is marked with a reverse-to date, and a reversing journal dated to that day is then created,
 * from the journal list for one journal or for a whole period's marked ones. Setup goes through
 * the fixture's company and database, so closed periods and missing rates are in place before the
 * window under test meets them.
 */
#include "books/journals/reversal.h"
#include "books/records/rates.h"
#include "vanto/journals/entry/entry_fixture.h"

namespace {

using namespace driver;
using namespace vanto;

using Reversing = JournalWindows;

TEST_F(Reversing, TheReversalCancelsTheJournalAndAnApprovedOneCanBeKept)
{
    const GLTRHdr journal = posted(rent);
    user.open(TJOURNALHDR).press("Mark for Rvrs");
    // The date field appears once the box is ticked, so the tick has to come before the typing.
    EXPECT_FALSE(user.canSee("Reverse To Date:"));
    user.tick("Mark for Reverse").type("Reverse To Date:", "01-04-2017").screenshot("mark").press("OK");
    user.press("Reverse").press("OK");
    EXPECT_EQ(user.focused(), "Journal Type:");
    EXPECT_THAT(user.choices("Journal Type:"), ElementsAre("Reversal"));
    user.choose("Journal Type:", "Reversal").screenshot("reverse").press("OK");
    user.expectMessage("Reversing Journal created successfully.");
    // Approved at once, so that the second attempt below finds an approved destination in its way.
    const GLTRHdr reversal = company.approve(newest());
    EXPECT_EQ(reversal.JournalNo, "RV170400001");

    const QString before = company.snapshot();
    user.press("Exit").open([&] { FGLREV(journal.SiteID, journal.GLTRSys); });
    user.choose("Journal Type:", "Reversal").tick("Cancel overwriting").press("OK");
    user.expectMessage("Existing approved destination is found.|Reversing journal is cancelled", "Failed");
    EXPECT_EQ(company.snapshot(), before);

    // The reversal is dated 1 April, so the login moves to period 4 before the list is opened to
    // post it.
    user.changeLogin([](Login& login) { login.CurrentPeriod = 4; });
    user.open(TJOURNALHDR).press("Post");
    EXPECT_EQ(balance("Rent", 4).Cr1, balance("Rent", 3).Dr1);
    EXPECT_EQ(balance("Bank", 4).Dr1, 500);
}

TEST_F(Reversing, TheDateNeedsAnOpenPeriodAndEveryRate)
{
    // At 12,500 to the euro, 20 EUR is 250,000, which the Bank line balances.
    const GLTRHdr journal = company.journal({{"Rent", "20", "EUR"}, {"Bank", "-250000"}});
    company.setPeriodStatus(1, 1);
    // The rate period now begins on 2 April, so 1 April falls in none.
    company.change(db().get<KXXRPeriod>(4), [](KXXRPeriod& period) { period.Date1 = {2017, 4, 2}; });
    company.removeRate(5, "USD");
    company.removeRate(6, "EUR");
    // The May date is refused for want of a USD rate although the journal has no USD line, because
    // lines also carry an amount in that currency.
    const std::vector<std::pair<QString, QString>> cases{
        {"01-01-2030", "Accounting Period for Reversal Date '01-01-2030' had not been set."},
        {"01-01-2017", "Accounting Period for Reversal Date \"01-01-2017\" had been closed."},
        {"01-04-2017", "Exchange Rate Period for Type 'STD' and Date \"01-04-2017\" had not been set."},
        {"01-05-2017",
         "Exchange Rate for Type 'STD', Date '01-05-2017', To Currency 'USD' had not been set."},
        {"01-06-2017",
         "Exchange Rate for Type = 'STD', Date \"01-06-2017\", To Currency = 'EUR' had not been set."},
    };
    user.open([&] { FGLREVMARK(journal.SiteID, journal.GLTRSys); }).tick("Mark for Reverse");
    for (const auto& [date, message] : cases)
        user.type("Reverse To Date:", date).press("OK").expectMessage(message, "Failed");
    EXPECT_FALSE(company.reread(journal).Rev_);
}

TEST_F(Reversing, ThePeriodsMarkedJournalsAreReversedAndCounted)
{
    user.open(CREATE_REVERSE).choose("Journal Type:", "Reversal").screenshot("reverse_period").press("OK");
    user.expectMessage("There is no journals to reverse from this period.");

    // Two journals are due in April and one in May. May's rate is removed after the marking, since
    // the marking window refuses a date without rates. The run then counts 2 and 1, and the failed
    // journal alone keeps its "x".
    for (const int month : {4, 4, 5})
        markForReversal(db(), posted(rent), {2017, month, 1}).orThrow();
    company.removeRate(5, "USD");
    user.open(TJOURNALHDR).press("Create Rvrs").choose("Journal Type:", "Reversal");
    user.tick("Clear reversal flag after proccess").press("OK");
    user.expectMessage("2 Journal(s) reversed successfully.|1 Journal(s) failed to be reversed.");
    EXPECT_THAT(user.column("R"), ElementsAre("", "", "x"));
}

} // namespace
