/*
 * Drives the account list TGLCOA and the group window BROWSEGLCOACC through a simulated user. The
 * tests follow a cost center group as it is given to an account, copied over a range, refused or
 * deleted, and then turn to what a limited login, a View request or a missing right leaves on the
 * screen. Each test arranges its rows, login or rights before it opens the window that it
 * examines. Results are read from the window, from the database, or from a report that is run
 * beside it.
 */
#include "suite/reports/print_button.h"
#include "suite/sign_on.h"
#include "vanto/accounts/accounts_fixture.h"

namespace {

using namespace driver;
using AccountList = AccountsFixture;

TEST_F(AccountList, AGroupIsGivenToAnAccountAndCopiedToARange)
{
    user.open(TGLCOA).highlight("01.1000");
    // The copy is off here and is pressed further down, once the account has a group to give away.
    EXPECT_FALSE(user.canUse("Copy Cost Center/Template"));
    // "#2" picks the second control with that caption, here the Insert that adds a group and not
    // the one for accounts. OK on the empty form is refused and leaves the focus on the field that
    // is missing.
    user.press("Insert#2").press("OK");
    EXPECT_EQ(user.focused(), "Cost Center Group:");
    user.choose("Cost Center Group:", "Project").choose("Default Cost Center:", "First project");
    // Going from Project to Department has to drop "First project", which belongs to the old
    // group. That is why OK stops at the default again.
    user.choose("Cost Center Group:", "Department").press("OK");
    EXPECT_EQ(user.focused(), "Default Cost Center:");
    EXPECT_THAT(user.choices("Default Cost Center:"), ElementsAre("Administration", "Operations", "Selling"));
    user.choose("Default Cost Center:", "Selling").press("OK");
    EXPECT_THAT(user.rows("Groups"), ElementsAre("Department|Selling"));

    user.press("Copy Cost Center/Template").type("Account ID 1:", "01.1100");
    user.type("Account ID 2:", "none").press("Exit").press("OK").expectMessage("none does not exist");
    // The range runs from 01.1100 to 01.1120. The checks below take 01.1110, which neither field
    // names, and 01.1200, which lies beyond the end and must stay without groups.
    user.lookUp("Account ID 2:").doubleClick("01.1120").screenshot("PreCopyCC-filled").press("OK");
    EXPECT_THAT(user.highlight("01.1110").rows("Groups"), ElementsAre("Department|Selling"));
    user.screenshot("TGLCOA-filled").press("Cost Center Template");
    EXPECT_EQ(user.title(), "Cost Center Template");
    user.closeWindow();
    EXPECT_THAT(user.highlight("01.1200").rows("Groups"), IsEmpty());
    user.highlight("01.1000").press("Delete").expectMessage("already has a balance or a cost center");
}

TEST_F(AccountList, OnlyTheAccountsOwnTemplatesHoldAGroup)
{
    const int travel = company.account("Travel").COAID;
    const int salaries = company.account("Salaries").COAID;
    // Both accounts get a header row of template T, but only Travel gets a detail row. The refusal
    // for Travel and the deletion for Salaries therefore show that the detail decides.
    db().insert(KXCCTpl{"T", "", travel});
    db().insert(KXCCTpl{"T", "", salaries});
    db().insert(KXCCTplDtl{"T", travel, 1, 1, "ADM", true, 100});

    user.open([=] { BROWSEGLCOACC(travel); }).press("Delete").expectMessage("It is used by CC Template");
    user.press("Insert")
        .choose("Cost Center Group:", "Project")
        .choose("Default Cost Center:", "First project");
    user.press("OK").press("Exit");
    EXPECT_TRUE(db().find<GLCOACCDTL>(travel, 2));
    user.open([=] { BROWSEGLCOACC(salaries); }).press("Delete").answer("Yes");
    // Nothing follows the bar because the remaining group has no default cost center.
    EXPECT_THAT(user.rows(), ElementsAre("Project|"));
}

TEST_F(AccountList, ASegmentWithoutANameStillShowsItsValue)
{
    // Only the name of segment 02 is emptied. Its label goes from the window, while the
    // description of its value 5000 must still be found.
    company.change(db().get<GLTableNames>(1), [](GLTableNames& layout) { layout.SEGMENT02.clear(); });
    const GLSegment premises{"5000", "Premises"};
    db().insert(GLSegment::table(2), &premises);
    user.open(TGLCOA).highlight("01.5000");
    EXPECT_THAT(user.texts(), testing::IsSupersetOf({"Entity:", "Premises"}));
    EXPECT_THAT(user.texts(), Not(Contains("Segment 02:")));
}

TEST_F(AccountList, ALimitedLoginSeesOnlyItsEntityOnScreenAndOnPaper)
{
    limitToEntity("02");
    user.open(TGLCOA);
    EXPECT_THAT(user.column("Entity ID"), testing::AllOf(testing::SizeIs(16), testing::Each("02")));
    user.press("Print").screenshot("report-accounts");

    // The report gets a login of its own, so the limit set on the user above does not reach it and
    // is set again.
    suite::Login login = suite::signOn(db(), "SUPER");
    login.Entity1 = login.Entity2 = "02";
    QStringList codes;
    for (const auto& section : suite::runReport(db(), login, {"5510004"}).sections) {
        for (const auto& row : section.rows) {
            // Only rows of cells begin with an account code; left(3) turns 02.1000 into "02.".
            if (row.kind == suite::ReportContent::Kind::Cells)
                codes << row.cells.front().left(3);
        }
    }
    EXPECT_THAT(codes, testing::AllOf(testing::SizeIs(16), testing::Each("02.")));
}

TEST_F(AccountList, ACopyOfGroupsKeepsToTheLoginsEntities)
{
    limitToEntity("01");
    const auto groupsOf = [this](const QString& name) {
        return db().count<GLCOACCDTL>(db::is(&GLCOACCDTL::COAID, company.account(name).COAID));
    };
    user.open(TGLCOA).highlight("01.5200").press("Copy Cost Center/Template");
    user.type("Account ID 1:", "02.1000").type("Account ID 2:", "02.1100").press("OK");
    // With both ends in entity 02 the copy is refused. The range 01.5000 to 02.1100 is accepted
    // although it crosses into 02, and then only the accounts of 01 receive the groups.
    user.expectMessage("belong to other entities").type("Account ID 1:", "01.5000").press("OK");
    EXPECT_EQ(groupsOf("Rent"), 2);
    EXPECT_EQ(groupsOf("Cash 02"), 0);
}

TEST_F(AccountList, OpenedForViewingItOffersNothingThatWrites)
{
    call(Request::View, TGLCOA).highlight("01.5200");
    for (const char* command :
         {"Insert", "Insert#2", "Copy Accounts", "Copy Cost Center/Template", "Cost Center Template"})
        EXPECT_FALSE(user.canUse(command)) << command;
    EXPECT_TRUE(user.canUse("History"));
}

TEST_F(AccountList, CommandsNeedTheirRightAndAnAccount)
{
    // The third argument lists the rights that the window knows, the last one those that CLERK is
    // given.
    grant("CLERK", "TGLCOA",
          "Access|Insert|Change|Delete|Insert2|Change2|Delete2|SubLedger|Copy Account|Copy Cost Center|"
          "Cost Center Template|Print",
          {{"Access", "Insert2", "Print"}});
    signOn("CLERK").open(TGLCOA).highlight("01.5100");
    // A missing right shows in two ways: the first Insert stays in sight but is off, while the
    // commands in the loop below are hidden.
    EXPECT_TRUE(user.canSee("Insert") && !user.canUse("Insert") && user.canUse("Insert#2"));
    for (const char* hidden : {"Change#2", "Subsidiary Ledger", "Copy Accounts", "Copy Cost Center/Template",
                               "Cost Center Template"})
        EXPECT_FALSE(user.canSee(hidden)) << hidden;

    // A search without a match leaves no account to work on, so even Insert#2 and Print, for which
    // CLERK has the rights, go off.
    user.type("Search:", "no such code");
    for (const char* disabled : {"Insert#2", "History", "Print"})
        EXPECT_FALSE(user.canUse(disabled)) << disabled;
    EXPECT_THAT(user.rows("Groups"), IsEmpty());
}

} // namespace
