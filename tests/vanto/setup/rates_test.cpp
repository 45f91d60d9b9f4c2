/*
 * Checks how a period gets its closing rate, what the rate lookups offer, and how the single setup
 * row is kept. The closing rate tests choose their period through the login, and the lookups take
 * a date or rate period from the journal buffer or an argument.
 */
#include "books/records/rates.h"
#include "vanto/accounts/accounts_fixture.h"
#include "vanto/setup/exports.h"

namespace {

using namespace driver;

class Rates : public AccountsFixture {
protected:
    Rates()
    {
        // With the closing rates cleared, a test decides which periods have one. Rate period 31
        // gets no rates, so choosing it shows an empty standard rate.
        db().execute("UPDATE KXPeriod SET ClosingRateID = NULL, ClosingRateStart_ = 0");
        db().insert(KXXRType{"TAX"});
        db().insert(KXXRPeriod{31, QDate(2017, 1, 31), QDate(2017, 1, 31), "TAX"});
    }

    User& openIn(int period)
    {
        return user.changeLogin([=](suite::Login& login) { login.CurrentPeriod = period; })
            .open(SETCLOSINGRATE);
    }
};

TEST_F(Rates, AClosingRateWaitsForThePreviousOneAndIsSetOnce)
{
    openIn(2)
        .type("Rate ID :", "2")
        .press("OK")
        .expectMessage("no Closing Rate in Previous Period", "Warning");
    EXPECT_EQ(user.title(), "");

    // Rate period 2 does not fit period 1, so the field returns to the last accepted value, 1.
    openIn(1).type("Rate ID :", "1").type("Rate ID :", "2");
    EXPECT_EQ(user.value("Rate ID :"), "1");
    EXPECT_EQ(user.value("Standard Rate :"), "10,000.00");
    user.lookUp("Rate ID :");
    EXPECT_THAT(user.rows("#2"), Contains("IDR|USD|10,000.00"));
    EXPECT_THAT(user.highlight("TAX").rows("#2"), IsEmpty());
    user.press("Select");
    EXPECT_EQ(user.value("Standard Rate :"), "");
    user.press("OK").answer("No", "one time only").press("OK").answer("Yes");
    EXPECT_EQ(company.period(1).ClosingRateID, 31);

    // Someone else sets it while the question is open.
    openIn(2).type("Rate ID :", "2").press("OK");
    // The row changes after the form has read it. Answering Yes must keep the other user's 5, show
    // it, and disable OK.
    company.change(company.period(2), [](KXPeriod& period) { period.ClosingRateID = 5; });
    user.answer("Yes");
    EXPECT_EQ(company.period(2).ClosingRateID, 5);
    EXPECT_EQ(user.value("Rate ID :"), "5");
    EXPECT_THAT(user.texts(), Contains("Closing rate already set."));
    EXPECT_FALSE(user.canUse("OK"));
    user.screenshot("SetClosingRate-set").press("Cancel");

    // Period 8 has no closing rate, yet period 9 may be set because it is marked as the start.
    company.change(company.period(9), [](KXPeriod& period) { period.ClosingRateStart_ = true; });
    openIn(9).type("Rate ID :", "9").press("OK").answer("Yes");
    EXPECT_EQ(company.period(9).ClosingRateID, 9);
}

TEST_F(Rates, LookupsListWhatHoldsForTheJournalOrTheDate)
{
    company.setRate(2, "USD", 13'333.5);
    // The date and the rate period differ on purpose: the first lookup goes by 31 January and
    // finds 1 and 31, while the last takes its rate from period 2.
    user.open([] { buffer<GLTRHdr>() = {.TRDate = QDate(2017, 1, 31), .XRPeriod = 2}; });
    call(Request::Select, SELECTKXXRPERIOD);
    EXPECT_THAT(user.column("XRate ID"), ElementsAre("1", "31"));
    user.press("Exit");
    call(Request::Select, [] { SELECTKXXRPERIOD2(QDate(2017, 2, 1)); });
    EXPECT_THAT(user.rows(), ElementsAre("2|01-02-2017|28-02-2017|STD"));
    user.press("Exit");
    call(Request::Select, SELECTKXXRATE).doubleClick("USD");
    EXPECT_EQ(onWindowThread([] { return buffer<KXXRate>().Rate; }), 13'333.5);
}

TEST_F(Rates, TheSetupRowIsAddedOrChangedButNeverDeleted)
{
    db().removeAll<KXSetup>({});
    user.open(BROWSEKXSETUP).press("Insert");
    EXPECT_EQ(user.title(), "Adding a KXSetup Record");
    // Delete on the only setup row opens it for changing.
    user.choose("Currency 1:", "EUR").choose("Currency 2:", "USD").press("OK").press("Delete");
    EXPECT_EQ(user.title(), "Changing a KXSetup Record");
    user.choose("Currency 2:", "EUR").press("OK").press("Close");
    EXPECT_THAT(db().all<KXSetup>(), ElementsAre(KXSetup{1, "EUR", "EUR"}));

    grant("CLERK", "KXSetup", "Access|OK", {{"Access"}});
    // Without the right to OK, the Return key must not save either.
    signOn("CLERK").open(UPDATEKXSETUP).choose("Currency 2:", "IDR").key("Return");
    EXPECT_FALSE(user.canUse("OK"));
    EXPECT_EQ(db().get<KXSetup>(1).Currency2, "EUR");
}

} // namespace
