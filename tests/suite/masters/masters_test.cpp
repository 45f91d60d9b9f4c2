/*
 * Drives the master windows as a user would and checks both what they show and what reaches the
 * database. Each test starts from the NewBooks fixture and runs on both engines. Many steps
 * provoke a refusal first, then correct the entry in the form that is still open and save it, so
 * the order of the presses matters.
 */
#include "books/company/approval_sets.h"
#include "books/records/company.h"
#include "books/records/periods.h"
#include "suite/help.h"
#include "suite/masters/masters.h"
#include "suite/new_books.h"
#include "suite/other_modules.h"
#include "suite/rights.h"
#include "suite/settings.h"
#include "suite/sign_on.h"

namespace suite {
namespace {

using namespace books;
using testing::Contains;
using testing::ElementsAre;

class Masters : public NewBooks {};
ON_BOTH_ENGINES(Masters);

TEST_P(Masters, PeriodsAreAddedByTheYearAndCannotOverlap)
{
    user.open(browsePeriods).press("Add a Year").answer("Yes");
    // Twelve months were added and the last is period 36, so the new year runs from 25 to 36 and
    // November is 35.
    EXPECT_THAT(user.highlighted(), support::Says("36|December 2019"));

    const auto before = db.all<KXPeriod>();
    // One shared day is already an overlap: December starts on 01-12-2019, the very date typed as
    // November's end.
    user.doubleClick("November 2019").type("End Date:", "01-12-2019").press("OK");
    user.expectMessage("must not overlap: December 2019 runs from 01-12-2019 to 31-12-2019.");
    // Compares whole tables, to show that the refused save changed no period at all.
    EXPECT_EQ(db.all<KXPeriod>(), before);

    user.type("End Date:", "30-11-2019").choose("Cash and Bank:", "Open").press("OK");
    EXPECT_EQ(db.get<KXPeriod>(35).CAStatus, PeriodStatus::Open);
}

TEST_P(Masters, ARatePeriodFollowsTheLastAndRefusesARateOfZero)
{
    user.open(browseExchangeRates).press("Insert").press("OK");
    // Nothing was typed, so the number, type and dates are those the form proposes: period 25, the
    // month after the last one.
    EXPECT_EQ(user.highlighted("Rate Periods"), "25|STD|01-01-2019|31-01-2019");
    EXPECT_THAT(user.rows("Rates"), ElementsAre("IDR|1.0000"));

    user.press("Insert Rate")
        .choose("Currency:", "USD - US Dollar")
        .press("OK")
        .expectMessage("greater than 0");
    user.type("Rate:", "14250.123456").press("OK").press("Exit");
    // The rate is stored with all six decimals; the list below rounds it to four, 14,250.1235.
    EXPECT_EQ(db.get<KXXRate>(25, "IDR", "USD").Rate, 14250.123456);

    std::optional<KXXRPeriod> picked;
    // Opens at period 24 with its rate of 15,500, so that Down moves to the new period 25, which
    // Select then returns.
    user.open([&](Context& context) { picked = SELECTVIEWXRRATE(context, 24); });
    EXPECT_THAT(user.rows("Rates"), Contains("USD|15,500.0000"));
    EXPECT_THAT(user.key("Down").rows("Rates"), Contains("USD|14,250.1235"));
    user.press("Select");
    EXPECT_EQ(picked.value().XRPeriod, 25);
}

TEST_P(Masters, AnApprovalSetIsSavedOnlyWithApprovers)
{
    user.open(browseApprovalSets).press("Insert").type("Approval Set ID:", "two");
    user.press("OK").expectMessage("at least one approver");
    // A set without rules was refused above; here it is a rule without approvers.
    user.press("Insert").press("OK").expectMessage("at least one approver");
    user.tick("Sequential: they approve in the order listed");
    user.press("Insert").choose("Login ID:", "CLERK - Citra").press("OK");
    user.press("Insert").choose("Login ID:", "BOSS").press("OK").press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("1|0.00|Sequential, all needed|CLERK, BOSS"));
    // OK on the rule only brings it into the set's form. Nothing is stored until the set itself is
    // saved, under its ID in capitals.
    EXPECT_FALSE(db.find<KXApprovalSet>("TWO"));
    user.press("OK");

    // Deletes an approver and accepts the rule, but cancels the set, so both approvers must still
    // be stored.
    user.press("Change").press("Change").press("Delete").press("OK").press("Cancel");
    const auto rules = rulesOfSet(db, "TWO");
    // Asserted, since the next line would read past the end of an empty list.
    ASSERT_EQ(rules.at(0).approvers.size(), 2u);
    EXPECT_EQ(rules[0].approvers[0].LoginID, "CLERK");
    user.highlight("STD").press("Delete").answer("Yes").expectMessage("is used by");
}

TEST_P(Masters, AUserKeepsTheirPasswordUnlessANewOneIsTypedTwice)
{
    user.open(browseUsers)
        .highlight("CLERK")
        .press("Change")
        .choose("To Entity:", "01")
        .doubleClick("01")
        .press("OK");
    // The password fields were left empty, so the old password still signs the user on, now with
    // the new entity.
    EXPECT_EQ(verify(db, "CLERK", "secret").value().Entity2, "01");
    EXPECT_THAT(loginEntities(db, "CLERK"), ElementsAre("01"));

    user.press("Change").type("New Password:", "other").press("OK").expectMessage("not the same");
    user.type("Repeat Password:", "other").press("OK");
    EXPECT_TRUE(verify(db, "CLERK", "other"));

    // BOSS can neither be lowered to Operator, as the last supervisor, nor deleted while signed
    // on.
    user.highlight("BOSS")
        .press("Change")
        .choose("Level:", "Operator")
        .press("OK")
        .expectMessage("last supervisor");
    user.press("Cancel").press("Delete").expectMessage("signed on with");
}

TEST_P(Masters, OnlyASupervisorSetsRightsAndTheyHoldAtOnce)
{
    user.open(browseSites).key("Ctrl+F8").highlight("CLERK").tick("Access").tick("Change");
    user.highlight("BOSS").tick("Delete", false);
    EXPECT_THAT(user.rows(), ElementsAre("BOSS||x|x|x|", "CLERK|Citra|x||x|"));
    // The browse was open before the rights changed, yet it loses Delete as soon as they are
    // saved.
    EXPECT_FALSE(user.press("OK").canUse("Delete"));
    user.key("Ctrl+F8").highlight("CLERK").press("All").press("Cancel").press("Exit");
    // Bits 0 and 2, for Access and Change: 1 + 4 = 5. The later All was cancelled and must leave
    // no trace.
    EXPECT_EQ(rightsOf(db, "CLERK", "TKXSite"), 0b0101u);

    user.signOn(scratch.location(), "CLERK").open(browseSites);
    EXPECT_FALSE(user.canUse("Insert"));
    user.key("Ctrl+F8").expectMessage("Only a supervisor").press("Exit");
    user.open(browseUsers).expectMessage("Only a supervisor");
    for (const auto master :
         {browsePeriods, browseExchangeRates, browseApprovalSets, browseCountries, editSettings})
        user.open(master).expectMessage("restricted");
}

TEST_P(Masters, SettingsStoreOnlyWhatWasChanged)
{
    // A setting that the test doesn't touch in the window; its value has to survive the save.
    SETCONFIG(db, "RUV_CounterAcc_UserLimited", "2");
    user.open(editSettings).choose("Decimals shown in amounts:", "4");
    user.tick("Received checks open in the single-entry editor").type("Line 10:", "ROUND").press("OK");

    EXPECT_EQ(amountDecimals(db), 4);
    EXPECT_EQ(GETCONFIG(db, "RUV_CounterAcc_UserLimited"), "2");
    EXPECT_EQ(db.get<KXSetup>(1).COLUMN_5, "2");
    const Login login = signOn(db, "CLERK");
    EXPECT_TRUE(login.ReceiveCheck);
    EXPECT_EQ(login.ListID[9], "ROUND");

    storeRights(db, "CLERK", "KXConfig", "Access|Change", 1);
    user.signOn(scratch.location(), "CLERK").open(editSettings);
    // Even with Access and Change stored for CLERK, neither the box nor the button can be used.
    EXPECT_FALSE(user.canUse("Decimals shown in amounts:") || user.canUse("Change"));
}

TEST_P(Masters, HelpOpensAtTheWindowsTopic)
{
    // F1 is pressed two forms down from the list and still finds the topic of approval sets.
    user.open(browseApprovalSets).press("Change").press("Change").key("F1");
    EXPECT_EQ(user.highlighted(), "Approval sets");
    // A topic that help doesn't know opens its first page instead of failing.
    user.press("Close").open([](Context& context) { context.showHelp("Unheard of"); });
    EXPECT_EQ(user.highlighted(), "Getting started");
}

TEST_P(Masters, AnotherModulesFormNamesTheModuleAndTheDocument)
{
    user.open([](Context& context) { showOtherModuleForm(context, "FARINVOICE", "SI-17"); });
    EXPECT_THAT(user.texts(), testing::IsSupersetOf({"Receivables", "Sales Invoice", "SI-17"}));
}

} // namespace
} // namespace suite
