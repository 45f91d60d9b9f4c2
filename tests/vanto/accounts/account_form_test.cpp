/*
 * Works the account form as a user would and checks the messages, the focus and the records that
 * result. A test prepares the company's data, opens the form from the account list or directly
 * through call(), and reads the saved account back by its description. The first two tests switch
 * the login to the form with lookups; the others use the form as the fixture sets it up. Together
 * they cover segment values, the history of code changes, foreign exchange accounts, system types,
 * deletion and the key that repeats saved values.
 */
#include "books/records/cash_flow.h"
#include "vanto/accounts/accounts_fixture.h"

namespace {

using namespace driver;
using AccountForm = AccountsFixture;

const QString autoAdjust = "Auto Adjust Unrealized Foreign Exchange Gain/Loss";
const QString forexAccount = "Unrealized Forex Gain/Loss Account:";

TEST_F(AccountForm, WithLookupsKeepsTheHistoryOfSavedCodeChangesOnly)
{
    // Has the second segment, Account, checked against its list of values, which the next lines
    // fill.
    company.change(db().get<GLTableNames>(1), [](GLTableNames& layout) { layout.S02_ = true; });
    for (const GLSegment& value : {GLSegment{"5001", "Office rent"}, GLSegment{"1100", "Taken"}})
        db().insert(GLSegment::table(2), &value);
    user.changeLogin([](suite::Login& login) { login.defaults.fGLCOAFormType = "L"; });

    // 9 is not in the list, so typing it opens the lookup.
    user.open(TGLCOA).doubleClick("01.5000").type("Account:", "9");
    EXPECT_EQ(user.title(), "Account");
    // 1100 is a listed value, but the code it makes belongs to another account. The save is
    // refused after the reason was given, and must leave no history behind.
    user.doubleClick("1100").press("OK").type("Reason of change:", "Slip").press("OK");
    user.expectMessage("already exists");
    EXPECT_FALSE(db().any<GLCOAHist>());

    user.lookUp("Account:").doubleClick("5001");
    EXPECT_THAT(user.texts(), Contains("Office rent"));
    user.screenshot("fGLCOA_lookup-filled").press("OK");
    EXPECT_EQ(user.focused(), "Reason of change:");
    // Spaces do not count as a reason, so the window keeps the focus and waits.
    user.type("Reason of change:", "   ").press("OK");
    EXPECT_EQ(user.focused(), "Reason of change:");
    user.type("Reason of change:", "New chart").press("OK");
    EXPECT_EQ(company.account("Rent").ChangedBy, "SUPER");

    // Leaving the lookup without a choice keeps the code. Only Blocked changes, so no reason is
    // asked for, and the history below still has one row.
    user.press("Change").lookUp("Account:").press("Exit").tick("Blocked").press("OK");
    EXPECT_EQ(user.highlighted(), "01.5001|Rent|01|X|Rent");
    user.press("History");
    // The columns are the number of the change, the user, the old code, the new code and the
    // reason.
    EXPECT_THAT(user.rows(), ElementsAre("1|SUPER|01.5000|01.5001|New chart"));
    user.press("OK");
    // A blocked account is not offered where an account is to be selected.
    call(Request::Select, SELECTGLCOA);
    EXPECT_THAT(user.column("Account Code"), Not(Contains("01.5001")));
    user.press("Exit");

    // A stored value that is not listed may stay, and declining the reason does not stop a change.
    user.doubleClick("01.1000").choose("Entity ID:", "Entity 02").type("Account Code:", "02.CASH");
    // Closing the window that asks for the reason saves the account without a history row, hence
    // the count of one below.
    user.press("OK").closeWindow();
    EXPECT_EQ(company.account("Cash").SEGMENT01, "02");
    EXPECT_EQ(db().count<GLCOAHist>(), 1);
}

TEST_F(AccountForm, WithLookupsAnUnlistedValueIsSavedUnlessItIsInTheFourthSegment)
{
    // Adds a fourth segment named Group and has it checked, like the second, against a list of its
    // own.
    company.change(db().get<GLTableNames>(1), [](GLTableNames& layout) {
        layout.NOS = 4;
        layout.S02_ = true;
        layout.SEGMENT04 = "Group";
        layout.LS04 = 2;
        layout.S04_ = true;
    });
    const GLSegment group{"G1", "Group one"};
    db().insert(GLSegment::table(4), &group);
    user.changeLogin([](suite::Login& login) { login.defaults.fGLCOAFormType = "L"; });

    // The list of a validated segment opens for a value it does not hold; closed, it leaves the value.
    user.open(TGLCOA).press("Insert").type("Description:", "Deposit").type("Account:", "1300");
    EXPECT_EQ(user.title(), "Account");
    user.press("Exit");
    EXPECT_EQ(user.focused(), "Account:");
    EXPECT_EQ(user.value("Account:"), "1300");
    user.type("Group:", "G1").press("OK");
    EXPECT_EQ(company.account("Deposit").SEGMENT02, "1300");

    // The fourth segment alone is looked up again at OK.
    user.press("Insert").type("Description:", "Loan").type("Account:", "1400").press("Exit");
    // Leaving the list accepts ZZ for the moment, but OK opens the list again, and leaving it once
    // more saves nothing.
    user.type("Group:", "ZZ").press("Exit").press("OK");
    EXPECT_EQ(user.title(), "Group");
    user.press("Exit");
    EXPECT_EQ(user.focused(), "Group:");
    EXPECT_FALSE(db().any<GLCOA>(db::is(&GLCOA::LongDesc, "Loan")));
    // Choosing a listed value in the list that OK opened completes the save without another OK.
    user.press("OK").doubleClick("G1");
    EXPECT_EQ(company.account("Loan").SEGMENT04, "G1");
}

TEST_F(AccountForm, AFixedCurrencyNeedsAutoAdjustAndAnEntityAccountForItsForex)
{
    call(Request::Change, FGLCOA, "Cash");
    EXPECT_FALSE(user.canSee(forexAccount));
    // Each OK meets one rule: first the forex account is missing, then Auto Adjust is off, then
    // the account typed is refused and the focus returns to it.
    user.tick("Fixed Currency").press("OK").expectMessage("Account cannot be blank", "Error");
    user.tick(autoAdjust, false).press("OK").expectMessage("should also Auto Adjust", "Error");
    user.tick(autoAdjust).type(forexAccount, "01.4000").press("OK");
    EXPECT_EQ(user.focused(), forexAccount);
    // An incomplete code opens the lookup, where Select takes the forex account.
    user.type(forexAccount, "01.4").press("Select").screenshot("fGLCOA-forex").press("OK");
    // The link is stored as the other account's COAID, while the form shows its code, as the view
    // below confirms.
    EXPECT_EQ(company.account("Cash").FX_GL_ACCOUNT, company.account("Forex").COAID);

    call(Request::View, FGLCOA, "Cash");
    EXPECT_EQ(user.value(forexAccount), "01.4900");
}

TEST_F(AccountForm, TheSystemTypeOfAnAccountInUseIsPutBack)
{
    // The two amounts cancel out, so the journal balances. It is what makes Rent an account in
    // use.
    company.journal({{"Rent", "500"}, {"Bank", "-500"}});
    call(Request::Change, FGLCOA, "Rent").turnTo("Cost Centers").turnTo("Other Info");
    EXPECT_THAT(user.choices("System Account:"), Not(Contains("Manufacturing Module")));
    // The message comes as soon as the type is chosen, before OK, and the earlier type returns.
    user.choose("System Account:", "Tax Account").expectMessage("used in manual journals", "Warning");
    EXPECT_EQ(user.value("System Account:"), "Non system account");
    user.screenshot("fGLCOA-other").press("Cancel");

    call(Request::Change, FGLCOA, "Forex")
        .choose("System Account:", "AR Module")
        .expectMessage("GL Grouping");
    user.press("Cancel");
    call(Request::Change, FGLCOA, "Cash")
        .choose("System Account:", "Cash Module")
        .tick("Department")
        .press("OK");
    EXPECT_EQ(company.account("Cash").SystemAcc_, SystemAccount::Cash);
    EXPECT_TRUE(company.account("Cash").CC01_);
}

TEST_F(AccountForm, DeletesOnlyWhatNothingButItsHistoryNames)
{
    company.journal({{"Rent", "500"}, {"Bank", "-500"}});
    // Travel is refused at once, whereas Rent and Forex are refused only after the question is
    // answered.
    call(Request::Delete, CHOOSE_COA_FORM, "Travel").expectMessage("already has a balance or a cost center");
    call(Request::Delete, CHOOSE_COA_FORM, "Rent").answer("Yes").expectMessage("Account 01.5000 is used by");
    call(Request::Delete, CHOOSE_COA_FORM, "Forex").answer("Yes").expectMessage("is used by entities");

    // Kept now because the account can no longer be looked up once it is deleted.
    const int cash = company.account("Cash").COAID;
    for (const char* reason : {"First", "Second"})
        user.open([=] { FGLCHIST(cash, "NEW", "OLD"); }).type("Reason of change:", reason).press("OK");
    // FGLCHIST takes the new code before the old one, but the record holds the old one first. The
    // second change of the same account gets number 2.
    EXPECT_EQ(db().get<GLCOAHist>(cash, 2), (GLCOAHist{cash, 2, "SUPER", "OLD", "NEW", "Second"}));
    // Two history rows name this account, and they do not hold up its deletion.
    call(Request::Delete, CHOOSE_COA_FORM, "Cash").answer("Yes");
    EXPECT_FALSE(db().find<GLCOA>(cash));
}

TEST_F(AccountForm, TheHistoryKeyBringsBackTheLastSavedValuesButNotTheEntityOrCashFlow)
{
    db().insert(GLCashFlow{"CUST", "", "I", "Receipts"});
    user.open(TGLCOA).press("Insert").type("Description:", "Deposit").type("Account:", "1300");
    user.choose("Cash Flow:", "Receipts").turnTo("Other Info").choose("Entity ID:", "Entity 02").press("OK");
    // The last saved entity must differ from the one a new account starts with; otherwise the
    // check for Entity 01 below would prove nothing.
    ASSERT_EQ(company.account("Deposit").EntityID, "02");

    // The key fills the focused field alone, so each field is focused before it is pressed.
    user.press("Insert").focus("Description:").key("Ctrl+'");
    EXPECT_EQ(user.value("Description:"), "Deposit");
    user.focus("Cash Flow:").key("Ctrl+'");
    EXPECT_EQ(user.value("Cash Flow:"), "");
    user.turnTo("Other Info").focus("Entity ID:").key("Ctrl+'");
    EXPECT_EQ(user.value("Entity ID:"), "Entity 01");
    user.press("Cancel");
}

} // namespace
