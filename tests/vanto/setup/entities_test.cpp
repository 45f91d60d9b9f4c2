/*
 * Drives the entity windows through a scripted user, then reads the database to see what was
 * stored. Each chain of calls leaves a window open for the next one, and later steps use rows that
 * earlier steps saved, so the order inside a test matters. Some windows are opened from the entity
 * list, while others are called with a request, as another procedure would call them. The latter
 * hand back their result through the global response and the record buffer.
 */
#include "books/records/suite.h"
#include "vanto/accounts/accounts_fixture.h"
#include "vanto/setup/entity_setup.h"
#include "vanto/setup/exports.h"

namespace {

using namespace driver;

// The tests pick prompts by position, 0 for the previous period's account and 6 for the fixed
// assets, so a new entry belongs at the end. The texts must match the labels on the windows
// exactly.
const QStringList prompts{"Previous Period Profit/Loss Account:",
                          "Last Year's Retained Earning Account:",
                          "Unrealized Forex Gain/Loss Account:",
                          "Undefined G/L Grouping Account:",
                          "Gain/Loss on Inventory:",
                          "Rounding Account:",
                          "Gain/Loss on Fixed Asset:"};

class Entities : public AccountsFixture {
protected:
    // The forms tested with this helper take an account's numeric id instead of its code, so the
    // id is looked up by name and turned into text that can be typed.
    QString idOf(const QString& name) { return QString::number(company.account(name).COAID); }
};

TEST_F(Entities, ANewOneBorrowsItsAccountsUntilItHasItsOwn)
{
    // The pairs with other entities stay out of reach while the entity is still being inserted. OK
    // turns down 01.1100 and goes back to the first prompt; 01.3200 is then accepted for all
    // seven.
    user.open(TKXENTITIES).press("Insert").type("Entity ID:", "04").type("Description:", "Fourth");
    EXPECT_FALSE(user.canUse("Interentity accounts"));
    user.type(prompts[0], "01.1100").press("OK");
    EXPECT_EQ(user.focused(), prompts[0]);
    for (const QString& prompt : prompts)
        user.type(prompt, "01.3200");
    user.press("OK").press("Exit");
    EXPECT_EQ(db().get<KXEntity>("04").GL_UFXType, "FX");

    // Entity 04 has no accounts until this copy, which creates 04.3100, 04.1900 and 04.2900 for
    // the steps below. Entity 01, where the range lies, is not offered as a target.
    user.open(TGLCOA)
        .press("Copy Accounts")
        .type("From Account Code:", "01.1000")
        .type("To Code:", "01.5200");
    EXPECT_THAT(user.choices("To Entity:"), ElementsAre("02", "03", "04"));
    user.choose("To Entity:", "04").press("OK").press("Exit");

    user.open(TKXENTITIES).doubleClick("04");
    EXPECT_FALSE(user.canUse("Entity ID:"));
    for (const QString& prompt : prompts)
        user.lookUp(prompt).doubleClick("04.3100");
    user.screenshot("fKXEntity2-filled").press("Insert");
    // OK with no second entity chosen moves the focus to that prompt. Its choices leave out 04, as
    // an entity is not paired with itself.
    user.type("Inter-entity A/R:", "04.1900").type("Inter-company A/P:", "04.2900").press("OK");
    EXPECT_EQ(user.focused(), "Entity 2:");
    EXPECT_THAT(user.choices("Entity 2:"), ElementsAre("01", "02", "03"));
    user.choose("Entity 2:", "01").press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("04|01|04.1900|Due From|04.2900|Due To"));
    user.press("OK");
    // The entity row stores an account's id, so a second read is needed to compare it with the
    // code that was picked.
    EXPECT_EQ(db().get<GLCOA>(db().get<KXEntity>("04").FAGAINLOSS).Code, "04.3100");

    user.press("Company Info").type("Company Name:", "Fourth Ltd").press("OK");
    user.highlight("03").press("Company Info").press("Cancel");
    EXPECT_THAT(db().all<KXCompanyInfo>(),
                ElementsAre(KXCompanyInfo{"03"}, KXCompanyInfo{"04", "Fourth Ltd"}));

    // The refusal comes after the question is answered, and it must not leave half a deletion
    // behind: the pair 04 and 01 is still there.
    user.highlight("04").press("Delete").answer("Yes").expectMessage("Entity 04 is used by");
    EXPECT_TRUE(db().find<GLXEntity>("04", "01"));
    user.press("Print").screenshot("report-entities");
}

TEST_F(Entities, TheIdFormsTakeOnlyEntityAccounts)
{
    // Although called with a delete request, this form still edits: row 01 exists afterwards with
    // the new accounts.
    call(Request::Delete, FKXENTITY_COAID_LITE);
    EXPECT_EQ(user.value("Entity ID:"), "01");
    EXPECT_THAT(user.texts(), Not(Contains(prompts[6])));
    user.type("Rounding Account:", "999").press("Exit").press("OK");
    EXPECT_EQ(user.focused(), "Rounding Account:");
    // Here OK brings up the lookup for the wrong id 999, and picking 01.3100 lets the interrupted
    // OK finish. The row is saved without a second OK.
    user.type("Rounding Account:", idOf("Forex 02")).type(prompts[0], "999").press("Exit").press("OK");
    user.doubleClick("01.3100");
    EXPECT_EQ(db().get<KXEntity>("01").RE_ACCOUNT, company.account("Retained Earnings").COAID);
    EXPECT_EQ(db().get<KXEntity>("01").ROUND_ACC, company.account("Forex 02").COAID);

    // An id that is not accepted falls back to 0. The pair is stored by its own OK, so the Cancel
    // that closes the entity form does not undo it.
    call(Request::Change, FKXENTITY).press("Change").type("Inter-entity A/P:", idOf("Payable"));
    EXPECT_EQ(user.value("Inter-entity A/P:"), "0");
    user.press("OK").type("Inter-entity A/P:", idOf("Forex")).press("OK").press("Cancel");
    EXPECT_EQ(db().get<GLXEntity>("01", "02").COAID_CR, company.account("Forex").COAID);

    // The account was stored by id above; this form shows the same account by its code.
    call(Request::View, FKXENTITY2);
    EXPECT_EQ(user.value("Rounding Account:"), "02.4900");
}

TEST_F(Entities, TheListKeepsToTheRangeAndTheLookupDoesNot)
{
    // No entity has the id 09, so the list is empty and its buttons have no row to work on. The
    // lookup ignores the limit and shows the three entities.
    limitToEntity("09");
    user.open(TKXENTITY_CHOOSER);
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_FALSE(user.canUse("Company Info") || user.canUse("Entity Setup"));
    call(Request::Select, SELECTKXENTITY);
    EXPECT_THAT(user.column("Entity ID"), ElementsAre("01", "02", "03"));
    const auto response = [] { return onWindowThread([] { return suite::GLOBALRESPONSE; }); };
    // Its buttons are hidden; the list alone selects, and Esc leaves.
    for (const char* hidden : {"Select", "Close", "Help"})
        EXPECT_FALSE(user.canSee(hidden)) << hidden;
    user.key("Esc");
    EXPECT_EQ(response(), ui::Response::Cancelled);
    call(Request::Select, SELECTKXENTITY).highlight("03").key("Return");
    EXPECT_EQ(response(), ui::Response::Completed);
    EXPECT_EQ(onWindowThread([] { return buffer<KXEntity>().EntityID; }), "03");
}

TEST_F(Entities, SetupRunsBesideTheListAndStoresOrderedRanges)
{
    user.open(TKXENTITIES).highlight("02").press("Entity Setup");
    EXPECT_FALSE(user.canSee("Disable amount paid"));
    // The second box appears only once the first is ticked. Unticking the first again makes the
    // second count as off, which is why "0" is stored below although it was ticked.
    user.tick("Download Collection Run").tick("Disable amount paid").tick("Download Collection Run", false);
    // The two ranges are compared differently. Supplier group 10 to 9 is refused and 10 to 10
    // accepted, as numbers would be; item field 9 to 10 is refused because "10" sorts before "9"
    // as text, while "A" sorts after it. The supplier range is reported first.
    user.type("From Item Extra Field 1 :", "9").type("To Item Extra Field 1", "10");
    user.type("From Supplier Group B :", "10").type("To Supplier Group B", "9").press("OK");
    EXPECT_EQ(user.focused(), "From Supplier Group B :");
    user.type("To Supplier Group B", "10").press("OK");
    EXPECT_EQ(user.focused(), "From Item Extra Field 1 :");
    // A refused OK writes nothing, not even the settings that were in order.
    EXPECT_FALSE(db().any<KXEntConfig>());
    user.screenshot("TKXEntitiesSetup-ranges");

    user.type("To Item Extra Field 1", "A").press("OK");
    EXPECT_EQ(user.title(), "Entities");
    EXPECT_EQ(db().count<KXEntConfig>(), 46);
    EXPECT_EQ(db().get<KXEntConfig>("02", "SupGrpBT").Module, "AP");
    EXPECT_EQ(suite::GETENTCONFIG(db(), "02", "SupGrpBT"), "10");
    EXPECT_EQ(suite::GETENTCONFIG(db(), "02", "HH_UseDisableAmtPaid"), "0");
    user.open([] { TKXENTITIESSETUP("02"); });
    EXPECT_EQ(user.value("To Item Extra Field 1"), "A");
}

TEST_F(Entities, SetupOutlivesItsCaller)
{
    // The caller's OK starts the setup and ends the caller. The setup window must go on without
    // it, still taking input and saving, and leave no window open when it closes.
    user.open([](Context& context) {
        Dialog caller(context, "Caller", "Caller");
        caller.onOk([&] { openEntitySetupBeside(context, "01"); });
        caller.run();
    });
    user.press("OK").type("From Item Group :", "5").press("OK");
    EXPECT_EQ(suite::GETENTCONFIG(db(), "01", "ItmGrpF"), "5");
    EXPECT_EQ(user.title(), "");
}

} // namespace
