/*
 * Works the three cash flow lists as a user would: codes are entered and printed, deletion of
 * codes in use is refused, and the subgroup lookup is sorted, searched and closed. The codes form
 * a chain, in which a cash flow refers to a subgroup and a subgroup to a group.
 */
#include "books/records/cash_flow.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/reports/cash_flow/exports.h"

namespace {

using namespace driver;
using namespace books;

using CashFlow = WindowTest;

TEST_F(CashFlow, CodesAreKeptInSubgroupsInGroupsAndPrinted)
{
    // Closes the preview and the list too, so the next step has to open a window again.
    const auto printed = [&] {
        const QStringList lines = user.press("Print").reportLines();
        user.press("Close").press("Exit");
        return lines;
    };
    user.open(vanto::TGLCFGROUP1)
        .press("Insert")
        .type("Group ID:", "OP")
        .type("Description:", "Operations")
        .press("OK");
    EXPECT_THAT(printed(), Contains("OP | Operations"));

    user.open(vanto::TGLCFGROUP2).press("Insert").type("Subgroup ID:", "TR").type("Description:", "Trade");
    user.choose("Group:", "Operations").press("OK");
    EXPECT_EQ(user.highlighted(), "TR|Trade|Operations");
    EXPECT_THAT(printed(), Contains("TR | Trade | Operations"));

    user.open(vanto::TGLCASHFLOW)
        .press("Insert")
        .type("Cash Flow ID:", "SUP")
        .type("Description:", "Suppliers");
    user.choose("Subgroup:", "Trade").choose("I/O:", "Outflow").press("OK");
    // An ID alone is enough: I/O then reads I, and the empty group sorts ahead of Operations.
    user.press("Insert").type("Cash Flow ID:", "X").press("OK").choose("Sort By:", "Group");
    EXPECT_THAT(user.rows(), ElementsAre("X||||I", "SUP|Suppliers|Trade|Operations|O"));
    EXPECT_THAT(printed(), Contains("SUP | Suppliers | Trade | Operations | Outflow"));
}

TEST_F(CashFlow, NothingInUseIsDeleted)
{
    db().insert(GLCFGroup1{"OP"});
    db().insert(GLCFGroup2{"TR", "OP"});
    db().insert(GLCashFlow{"SUP", "TR", "O"});
    company.change(company.account("Payable"), [](auto& account) { account.CashFlowID = "SUP"; });
    // The account holds SUP, SUP holds TR and TR holds OP; each refusal leaves the next reference
    // in place.
    for (void (*list)() : {vanto::TGLCASHFLOW, vanto::TGLCFGROUP2, vanto::TGLCFGROUP1})
        user.open(list).press("Delete").answer("Yes").expectMessage("is used by").press("Exit");
}

TEST_F(CashFlow, TheSubgroupLookupOrdersAndLocatesByItsTab)
{
    db().insert(GLCFGroup1{"FIN", "Financing activities"});
    db().insert(GLCFGroup1{"OP"});
    db().insert(GLCFGroup2{"A", "OP"});
    db().insert(GLCFGroup2{"P", "FIN"});
    db().insert(GLCFGroup2{"Z", "FIN"});
    user.open([] {
        suite::GLOBALREQUEST = ui::Request::Select;
        vanto::SELECTGLCFGROUP2();
    });
    user.turnTo("GLC9:FK_GLCFGROU_REFERENCE_GLCFGROU");
    EXPECT_THAT(user.column("Group ID 2"), ElementsAre("P", "Z", "A"));
    // On this tab typing searches by group: o finds OP and so moves from Z to A.
    user.highlight("Z").keys("o").press("Select");
    EXPECT_EQ(onWindowThread([] { return suite::buffer<GLCFGroup2>().GroupID2; }), "A");

    // No Select request is set this time, so there is no Select button.
    user.open(vanto::SELECTGLCFGROUP1);
    EXPECT_FALSE(user.canSee("Select"));
    user.press("Close");
    EXPECT_EQ(onWindowThread([] { return suite::GLOBALRESPONSE; }), ui::Response::Completed);
}

} // namespace
