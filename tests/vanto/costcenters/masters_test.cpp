/*
 * Drives the windows that maintain cost center groups and their cost centers, the lookup that
 * selects one and the book that totals them. The tests act as a user and then compare messages,
 * rows, printed lines and stored records. Where a balance or a split is needed, post() books a
 * journal first. Most checks rest on the fixture's groups 1, Department, and 2, Project.
 */
#include "books/posting/post.h"
#include "books/records/cost_centers.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/costcenters/exports.h"

namespace {

using namespace driver;
using namespace books;
using testing::IsSupersetOf;

class CostCenterMasters : public WindowTest {
protected:
    void post(const std::vector<support::Line>& lines, const support::Entry& entry = {})
    {
        // orThrow() stops the test if the journal does not post, so that later checks never run
        // against missing balances.
        GL_PostJournal(db(), company.approved(lines, entry), "SUPER").orThrow();
    }
};

TEST_F(CostCenterMasters, AGroupIsNamedAndThenFilled)
{
    // Group 12 has no name yet, so its window opens with a message. Once the group is inserted,
    // the same procedure takes its title from the group's description.
    user.open(vanto::TVGLCC12).expectMessage("Cost Center Name not defined").press("Exit");
    user.open(vanto::TGLCOSTCENTERNAMES).press("Insert").type("CC No :", "13").type("Description:", "Region");
    // 13 is refused and 12 accepted, so 12 is the highest group number.
    user.press("OK").expectMessage("Cost center number may not exceed 12", "Warning");
    user.type("CC No :", "12").press("OK").press("Print");
    EXPECT_THAT(user.reportLines(), IsSupersetOf({"1 | Department", "12 | Region"}));
    user.press("Close").press("Exit");

    user.open(vanto::TVGLCC12);
    EXPECT_EQ(user.title(), "Region");
    user.press("Insert").type("CC ID:", "ADM").type("Description:", "Java");
    EXPECT_EQ(user.title(), "Update Region");
    // Group 1 has an ADM too, and that did not prevent the first insertion here: an ID must be
    // unique within its group, not across groups.
    user.press("OK").press("Insert").type("CC ID:", "ADM").press("OK").expectMessage("already exists");
    EXPECT_THAT(user.press("Cancel").rows(), ElementsAre("ADM|Java"));
    // Read before the change below, this record shows that an insertion fills the register fields
    // and leaves CHANGEUSER empty.
    const GLCostCenter added = db().get<GLCostCenter>(12, "ADM");
    EXPECT_TRUE(added.REGISTERDATE.isValid());
    EXPECT_EQ(added.REGISTERUSER, "SUPER");
    EXPECT_EQ(added.CHANGEUSER, "");

    user.press("Change").tick("Blocked").press("OK").press("Print");
    EXPECT_THAT(user.reportLines().filter("ADM"),
                ElementsAre("ADM | Java | " + added.REGISTERDATE.toString("dd-MM-yyyy") + " | Yes"));
}

TEST_F(CostCenterMasters, AChangeRecordsItsLoginAndObeysItsRights)
{
    GLCostCenter expected = db().get<GLCostCenter>(1, "OPS");
    // The list and its form have separate access names. Change on TvGLcc01 lets the double-click
    // through, but the form is refused until fvGLcc01 is granted below.
    grant("CLERK", "TvGLcc01", "Access|Insert|Change|Delete|Print", {{"Access", "Change"}});
    signOn("CLERK")
        .open(vanto::TVGLCC01)
        .key("Ins")
        .key("Del")
        .doubleClick("OPS")
        .expectMessage("restricted");

    grant("CLERK", "fvGLcc01", "Access|Blocked", {{"Access"}});
    user.doubleClick("OPS");
    EXPECT_FALSE(user.canUse("CC ID:") || user.canUse("Blocked"));
    user.type("Description:", "Works").press("OK");
    expected.Description = "Works";
    expected.CHANGEUSER = "CLERK";
    // Comparing the whole record proves that the save touched nothing but the description and
    // CHANGEUSER.
    EXPECT_EQ(db().reread(expected), expected);
}

TEST_F(CostCenterMasters, WhatIsInUseIsNeitherDeletedNorRenumbered)
{
    // The split gives Department a balance, while Project is merely in use. That is why the two
    // are refused with different messages, and why only Project's refusal comes after the question
    // is answered.
    post({{.account = "Travel", .amount = "90", .splits = {{1, "OPS", "100"}}}, {"Cash", "-90"}});
    db().insert(GLCostCenterNames{0, "None"});
    db().insert(GLCostCenterNames{5, "Spare"});
    // Taken after the two insertions and before the refused attempts, so that equality later
    // proves none of them changed a group.
    const auto groups = db().all<GLCostCenterNames>();

    user.open(vanto::TGLCOSTCENTERNAMES)
        .highlight("Project")
        .press("Delete")
        .answer("Yes")
        .expectMessage("is used by");
    user.highlight("Department").press("Delete").expectMessage("already has a balance");
    user.highlight("None").press("Delete").expectMessage("Cannot delete Cost Center Group = 0.");
    // Renumbering meets the same three refusals as deleting. The form stays open after each, so
    // Cancel must close it before the next group.
    for (const auto& [group, message] :
         {std::pair{"Project", "is used by"}, {"Department", "balance"}, {"None", "Group = 0."}})
        user.highlight(group)
            .press("Change")
            .type("CC No :", "7")
            .press("OK")
            .expectMessage(message)
            .press("Cancel");
    EXPECT_EQ(db().all<GLCostCenterNames>(), groups);

    // Spare is unused, so it can go from 5 to 7 and then be deleted, leaving 0, 1 and 2.
    user.highlight("Spare").press("Change").type("CC No :", "7").press("OK").press("Delete").answer("Yes");
    EXPECT_THAT(user.column("No"), ElementsAre("0", "1", "2"));

    user.press("Exit").open(vanto::TVGLCC01);
    for (const char* used : {"ADM", "OPS"})
        user.highlight(used).press("Delete").answer("Yes").expectMessage("is used by");
    user.highlight("SLS").press("Delete").answer("Yes");
    EXPECT_THAT(user.column("CC ID"), ElementsAre("ADM", "OLD", "OPS"));
}

TEST_F(CostCenterMasters, TheLookupOffersTheOpenOnesToWhoMaySeeTheGroups)
{
    // The request is set just before the call, and the chosen record is read back from the shared
    // buffer on the window thread. OLD is in the group's list but is not offered here.
    const auto lookUp = [] {
        suite::GLOBALREQUEST = ui::Request::Select;
        vanto::TGLCOSTCENTERID(1);
    };
    EXPECT_THAT(user.open(lookUp).column("CC ID"), ElementsAre("ADM", "OPS", "SLS"));
    user.doubleClick("OPS");
    EXPECT_EQ(onWindowThread([] { return suite::buffer<GLCostCenter>(); }), db().get<GLCostCenter>(1, "OPS"));
    signOn("CLERK").open(lookUp).expectMessage("restricted");
}

TEST_F(CostCenterMasters, TheBookAddsUpEachCostCenterForThePeriodAndThePermittedEntities)
{
    // Travel's 900,000 splits 60 to 40 into 540,000 for ADM and 360,000 for OPS. Salaries credits
    // ADM with 100,000, leaving 440,000 net, and credits P1 with the same 100,000, because each
    // group allocates the full amount on its own.
    post({{.account = "Travel", .amount = "900000", .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}}},
          {.account = "Salaries", .amount = "-100000", .splits = {{1, "ADM", "100"}, {2, "P1", "100"}}},
          {"Cash", "-800000"}});
    // This journal of period 4 and the next one of entity 02 must leave the totals untouched.
    post({{"Travel", "70000"}, {"Cash", "-70000"}}, {.period = 4});
    post({{"Travel 02", "50000"}, {"Cash 02", "-50000"}}, {.entity = "02"});
    user.changeLogin([](suite::Login& login) { login.Entity2 = "01"; });
    user.open(vanto::TGLCOSTCENTERNAMES).press("Print Book").screenshot("book");
    EXPECT_THAT(
        user.reportLines().filter("Total"),
        ElementsAre(
            "Total ADM - Administration | 0.00 | 540,000.00 | 100,000.00 | 440,000.00 | 0.00 | 54.00 | 10.00 | 44.00",
            "Total OPS - Operations | 0.00 | 360,000.00 | 0.00 | 360,000.00 | 0.00 | 36.00 | 0.00 | 36.00",
            "Total P1 - First project | 0.00 | 0.00 | 100,000.00 | -100,000.00 | 0.00 | 0.00 | 10.00 | -10.00"));
}

} // namespace
