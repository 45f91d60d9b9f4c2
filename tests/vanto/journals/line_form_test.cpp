/*
 * Enters, corrects and deletes journal lines and their cost center splits through the windows,
 * then compares what is stored with worked amounts. The fixture holds one current journal; its
 * helpers open the line form or the allocation window on that journal, and the splits are read
 * back as short texts. A line's splits fall into groups that have to reach 100%, so many tests
 * leave a group short, expect the refusal and then complete it. The last test calls the exported
 * procedures, which take their input from shared buffers and leave their results there.
 */
#include "books/records/cost_centers.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "suite/settings.h"
#include "vanto/journals/lines/exports.h"
#include "vanto/journals/lines/line_form.h"

namespace {

using namespace driver;
using namespace books;
using ui::Request;
using ui::Response;

// Shown as soon as a share or amount is typed that exceeds what the rest of its group leaves free.
const QString tooLarge = "Total Percentage is more than 100%";
const QString differs = "Cost Center total must be same with detail amount";

// Both window helpers read the journal member when their lambda runs, so a test that needs other
// lines assigns the member before it opens a window.
class JournalLines : public WindowTest {
protected:
    // The form proposes the last description for the next line, and that text outlives a window.
    // Without this call the text of one test would turn up in the next.
    JournalLines() { vanto::forgetLastLineDescription(); }

    User& edit(Request request, int line = 0, JournalKind kind = JournalKind::General)
    {
        return user.open([=, this](suite::Context& context) {
            vanto::editJournalLine(context, request, journal, {.GLDetSys = line}, kind);
        });
    }

    // Opens the list of splits of one stored line directly, without passing through the line form.
    User& allocate(int line, JournalKind kind = JournalKind::General)
    {
        return user.open([=, this](suite::Context& context) {
            vanto::allocateJournalLine(context, {journal.SiteID, journal.GLTRSys, line}, kind);
        });
    }

    /// Line 1 is 1,000 of Travel, with these splits.
    void travel(const std::vector<support::Split>& splits, const QString& type = "GJ")
    {
        // With default splits off, the line has just the splits given here, so a test can start
        // from an incomplete or an empty group.
        journal =
            company.journal({{.account = "Travel", .amount = "1000", .splits = splits}, {"Bank", "-1000"}},
                            {.type = type, .defaultSplits = false});
    }

    // Stores a template as a header and one row for each split, both under the account's COAID.
    // The rows are numbered from 1 in the order given.
    void addTemplate(const QString& id, const QString& account, const std::vector<support::Split>& splits)
    {
        const int owner = company.account(account).COAID;
        db().insert(KXCCTpl{id, "Usual split", owner});
        int line = 0;
        for (const support::Split& split : splits)
            db().insert(KXCCTplDtl{id, owner, ++line, split.group, split.costCenter, true,
                                   Decimal::of(split.percent)});
    }

    // Gives the stored splits of the whole journal, not of one line, as center, percentage, amount
    // in the line's currency, Amount1 and Amount2. For 60 EUR at 12,500, with 10,000 to the
    // dollar, that reads "ADM 60 60 750000 75".
    QStringList splits()
    {
        QStringList result;
        for (const GLTRCCDtl& split : company.splits(journal)) {
            result << QStringList{split.CC_ID, split.Pct.toString(), split.Amount.toString(),
                                  split.Amount1.toString(), split.Amount2.toString()}
                          .join(' ');
        }
        return result;
    }

    // "1" makes the allocation form take the center through a look-up, "2" through a drop-down
    // list. The setting is read when that form opens, so it can change while the window behind it
    // stays open.
    void chooseCostCentersBy(const QString& formType)
    {
        user.changeLogin([=](suite::Login& login) { login.defaults.CCFormType = formType; });
    }

    GLTRHdr journal = company.journal({{"Rent", "500"}, {"Bank", "-500"}});
};

TEST_F(JournalLines, AreEnteredByKeyboardOneAfterTheOther)
{
    // With this setting the form goes on to a new line after a save, which is why Return on the
    // description ends in the account field again.
    suite::SETCONFIG(db(), "GL_QuickFormJ", "1");
    edit(Request::Insert).keys("01.4000").key("Tab");
    EXPECT_EQ(user.value("Debit/Credit:"), "Credit");
    EXPECT_FALSE(user.canSee("Cost Center ID:"));
    user.type("Account Code:", "01.1120").key("Return");
    EXPECT_EQ(user.focused(), "Amount:");
    user.keys("100").key("Tab").keys("Export").key("Return");

    EXPECT_EQ(user.focused(), "Account Code:");
    EXPECT_EQ(user.value("Description:"), "Export");
    user.key("Ctrl+'");
    EXPECT_EQ(user.value("Exchange Rate :"), "12,500.000000");
    // A line in currency 2 alone leaves the other two amounts at 0.
    user.tick("Currency 2 only").type("Amount 2:", "7").press("OK").press("Cancel");

    const auto lines = company.lines(journal);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2].DC, "C");
    // 100 at 12,500 is 1,250,000, and at 10,000 to the dollar that is 125.
    EXPECT_EQ(amountsOf(lines[2]), (Amounts{100, 1'250'000, 125}));
    EXPECT_EQ(lines[3].DC, "D");
    EXPECT_EQ(amountsOf(lines[3]), (Amounts{0, 0, 7}));
    // Rent and Bank cancel out, which leaves the credit of 125 and the debit of 7: -125 + 7 =
    // -118.
    EXPECT_EQ(company.reread(journal).Balance2, -118);
}

TEST_F(JournalLines, EnterLeadsThroughEveryGroupAndThroughACorrection)
{
    // Account 01.5200 needs two groups filled. The first refusal is for the group that takes ADM,
    // the second for Project, to which the form then turns.
    edit(Request::Insert).keys("01.5200").key("Return").keys("900").key("Return");
    user.expectMessage("Cost Center total must be 100%").keys("ADM").key("Return").keys("900").key("Return");
    user.key("Return").expectMessage("Cost Center total must be 100%");
    EXPECT_EQ(user.value("Cost Center Group :"), "Project");
    user.keys("P1").key("Alt+P").key("Tab").keys("100").key("Return").key("Return");
    EXPECT_EQ(user.title(), "");

    // Raising 900 to 1,200 leaves the splits of both groups behind, hence two refusals. ADM was
    // entered as an amount and is typed anew; P1 was entered as a percentage, and Enter is enough
    // to bring it to 1,200.
    edit(Request::Change, 3).key("Alt+A").keys("1200").key("Return").expectMessage(differs);
    user.key("Return").key("Tab").key("Tab").keys("1200").key("Return").key("Return").expectMessage(differs);
    user.key("Return").key("Return").key("Return");
    EXPECT_EQ(user.title(), "");
    EXPECT_THAT(splits(), ElementsAre("ADM 100 1200 1200 0.12", "P1 100 1200 1200 0.12"));
}

TEST_F(JournalLines, TakeOnlyAccountsThatTheJournalMayUse)
{
    company.change(company.account("Cash"), [](GLCOA& account) { account.Blocked = true; });
    user.changeLogin([](suite::Login& login) { login.Entity2 = "01"; });
    edit(Request::Insert);
    // Each is refused for its own reason: 01.1000 is the blocked Cash, 01.3100 is taken in the
    // "OB" journal further down but not in this one, and 02.1100 lies beyond the login's last
    // entity.
    for (const char* refused : {"01.1000", "01.3100", "02.1100"}) {
        user.type("Account Code:", refused);
        EXPECT_EQ(user.value("Account Code:"), "") << refused;
    }
    user.type("Account Code:", "01.50").press("Select");
    EXPECT_EQ(user.value("Account Code:"), "01.5000");
    user.press("Cancel");

    journal = company.journal({{"Bank", "5"}, {"Capital", "-5"}}, {.type = "OB"});
    edit(Request::Insert).type("Account Code:", "01.3100").type("Amount:", "9").press("OK");
    EXPECT_EQ(company.lines(journal).back().Code, "01.3100");
}

// Each form empties an account that the journal may not take. Only an account of an entity outside the
// login's range lets the focus go on, and only in the form of budget and system journals.
TEST_F(JournalLines, OnlyAnEntityOutsideTheRangeLetsTheFocusGoOnInABudgetOrSystemJournal)
{
    company.change(company.account("Cash"), [](GLCOA& account) { account.Blocked = true; });
    user.changeLogin([](suite::Login& login) { login.Entity2 = "01"; });
    const struct {
        JournalKind kind;
        const char* type;
        const char* code;
        bool keepsFocus;
    } cases[] = {
        {JournalKind::General, "GJ", "02.1100", true},
        {JournalKind::Budget, "BJ", "02.1100", false},
        {JournalKind::Budget, "BJ", "01.1000", true},
        {JournalKind::Budget, "BJ", "01.3100", true},
    };
    for (const auto& [kind, type, code, keepsFocus] : cases) {
        journal = company.journal({{"Rent", "500"}, {"Bank", "-500"}}, {.type = type});
        // Keys and a Tab are sent one by one because the test is about where the Tab leaves the
        // focus.
        edit(Request::Insert, 0, kind).focus("Account Code:").keys(code).key("Tab");
        EXPECT_EQ(user.value("Account Code:"), "") << type << code;
        EXPECT_EQ(user.focused() == "Account Code:", keepsFocus) << type << code;
        user.press("Cancel");
    }
}

// OK asks for the amount first. A code that names no account it may take, however that came about, is then
// emptied and marked, and the locator does not open again.
TEST_F(JournalLines, OkAsksForTheAmountAndThenEmptiesAnAccountThatIsNotValid)
{
    // Three ways to end up with a code in the field that OK has to refuse. In the last the account
    // was valid when typed, so the check on entry passed and OK is the first to notice the block.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an unknown code, the locator left",
         [this] { user.type("Account Code:", "99.9999").press("Exit"); }},
        {"a valid account, then an unknown code",
         [this] { user.type("Account Code:", "01.5000").type("Account Code:", "99.9999").press("Exit"); }},
        {"an account blocked meanwhile",
         [this] {
             user.type("Account Code:", "01.1000");
             company.change(company.account("Cash"), [](GLCOA& account) { account.Blocked = true; });
         }},
    };
    for (const auto& [way, enter] : cases) {
        edit(Request::Insert);
        enter();
        // The code must still be there before OK is pressed, or the emptying checked below would
        // prove nothing.
        EXPECT_NE(user.value("Account Code:"), "") << way;
        user.press("OK");
        EXPECT_EQ(user.focused(), "Amount:") << way;
        user.type("Amount:", "25").press("OK");
        EXPECT_EQ(user.focused(), "Account Code:") << way;
        EXPECT_EQ(user.value("Account Code:"), "") << way;
        EXPECT_EQ(user.title(), "Record Will Be Added") << way;
        user.press("Cancel");
    }
    // The form stays usable after the refusal: a valid account completes the same line, with the
    // amount typed before.
    edit(Request::Insert).type("Account Code:", "99.9999").press("Exit").type("Amount:", "25").press("OK");
    user.type("Account Code:", "01.5000").press("OK");
    EXPECT_EQ(user.title(), "");
    EXPECT_EQ(company.lines(journal).back().Amount, 25);
}

TEST_F(JournalLines, AnApprovalBegunMeanwhileStopsTheAccountAndTheScope)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { user.type("Account Code:", "01.5000"); },
         "Cannot change account code from approved transaction."},
        {[this] { user.tick("Currency 1 only"); }, "Cannot change detail from approved transaction."},
    };
    for (const auto& [change, message] : cases) {
        // Every round needs a fresh journal, since the last one has been approved by then.
        journal = company.journal({{"Rent", "500"}, {"Bank", "-500"}}, {.type = "GS"});
        edit(Request::Change, 1);
        company.approve(journal, "ANI");
        // Taken after the approval, so that a difference could come from the refused change alone.
        const QString approved = company.snapshot();
        change();
        user.expectMessage(message, "").press("Cancel");
        EXPECT_EQ(company.snapshot(), approved) << message.toStdString();
    }
}

TEST_F(JournalLines, CannotBeSavedWithoutARate)
{
    company.removeRate(3, "EUR");
    edit(Request::Insert).type("Account Code:", "01.5100").choose("Currency", "EUR");
    user.expectMessage("Exchange Rate for Currency = EUR had not been set.", "Error").type("Amount:", "10");
    EXPECT_FALSE(user.canUse("OK"));
    EXPECT_EQ(company.lines(journal).size(), 2);
    // The amount typed under EUR is kept and worked out again: 10 USD at 10,000 is 100,000.00.
    user.choose("Currency", "USD");
    EXPECT_TRUE(user.canUse("OK"));
    EXPECT_EQ(user.value("Amount 1:"), "100,000.00");
}

TEST_F(JournalLines, AForeignLineIsAllocatedByTemplateAndByShowAll)
{
    suite::SETCONFIG(db(), "CCShowAll", "1");
    // The template fills the first group alone, so OK still refuses the line until Project has its
    // shares as well.
    addTemplate("USUAL", "Salaries", {{1, "ADM", "60"}, {1, "OPS", "40"}});
    edit(Request::Insert).type("Account Code:", "01.5200").choose("Currency", "EUR").type("Amount:", "100");
    // The typed ID is looked up in capitals, which is also why "usual" finds the template further
    // down.
    user.tick("Use Template").type("Template ID:", "none").expectMessage("Cannot find TemplateID = NONE");
    user.lookUp("Template ID:").press("Select");
    EXPECT_THAT(user.column("EUR"), ElementsAre("60.0000", "40.0000"));
    user.screenshot("line-with-sheet").press("OK").expectMessage("Cost Center total must be 100%");

    user.choose("Cost Center Group :", "Project").press("Show All").doubleClick("P1").doubleClick("P2");
    user.press("OK").expectMessage("There are CC ID with zero percent");
    user.highlight("P1")
        .type("Pct", "30")
        .press("Save changes and go to the next row")
        .keys("30")
        .key("Return");
    // 30 and 30 make 60, which OK refuses. Prorate scales them up in proportion, to 50 and 50.
    EXPECT_EQ(user.value("TOTAL"), "60.000");
    user.press("OK").expectMessage(differs).press("Prorate").screenshot("show-all").press("OK");
    EXPECT_THAT(splits(), ElementsAre("ADM 60 60 750000 75", "OPS 40 40 500000 50", "P1 50 50 625000 62.5",
                                      "P2 50 50 625000 62.5"));

    // The splits still add up to the old 100. Taking the template again reworks its own group, and
    // Prorate does the same for Project; the percentages stay and the amounts double.
    user.type("Amount:", "200").press("OK").expectMessage(differs);
    user.type("Template ID:", "usual").answer("Yes", "Change the template ?");
    user.press("OK").expectMessage(differs).press("Show All").press("Prorate").press("OK").press("OK");
    EXPECT_EQ(user.title(), "");
    EXPECT_THAT(splits(), ElementsAre("ADM 60 120 1500000 150", "OPS 40 80 1000000 100",
                                      "P1 50 100 1250000 125", "P2 50 100 1250000 125"));
}

TEST_F(JournalLines, TheSheetKeepsEachSplitWithinItsRoom)
{
    travel({{1, "ADM", "60"}, {1, "OPS", "40"}});
    edit(Request::Change, 1);
    // Save is off because 60 and 40 leave no room for another split.
    EXPECT_FALSE(user.canUse("Save"));
    user.highlight("ADM");
    EXPECT_EQ(user.value("Cost Center ID:"), "ADM");
    // ADM's 60 leaves OPS at most 40, so 41 is refused and the old value returns.
    user.highlight("OPS").type("Pct:", "41").expectMessage(tooLarge);
    EXPECT_EQ(user.value("Pct:"), "40.000");
    user.type("Pct:", "10").press("Change").highlight("OPS").press("Delete").answer("Yes");
    user.press("Cancel").expectMessage(differs);

    user.type("Cost Center ID:", "OLD");
    EXPECT_EQ(user.value("Cost Center ID:"), "");
    // ADM is already in the group and is refused by name. The 400 stays in its field, so SLS is
    // then saved with it, as 40% of 1,000.
    user.type("Cost Center ID:", "ADM").type("Amount:#2", "400").press("Save").expectMessage("ADM");
    user.type("Cost Center ID:", "SLS").press("Save").press("Cancel");
    EXPECT_EQ(user.title(), "");
    EXPECT_THAT(splits(), ElementsAre("ADM 60 600 600 0.06", "SLS 40 400 400 0.04"));
}

TEST_F(JournalLines, TheSheetSendsTheFocusToTheCostCenter)
{
    journal = company.journal(
        {{.account = "Salaries", .amount = "1000", .splits = {{1, "ADM", "100"}}}, {"Bank", "-1000"}},
        {.defaultSplits = false});
    edit(Request::Change, 1);
    // The moves build on one another and must run in this order: Project is chosen, P1 is saved
    // there, and Clear then starts from the P1 that was saved.
    const std::pair<const char*, std::function<User&()>> moves[] = {
        {"another group", [&]() -> User& { return user.choose("Cost Center Group :", "Project"); }},
        {"Save",
         [&]() -> User& {
             return user.type("Cost Center ID:", "P1").type("Amount:#2", "1000").press("Save");
         }},
        {"Clear", [&]() -> User& { return user.highlight("P1").press("Clear"); }},
    };
    for (const auto& [move, steps] : moves) {
        // The focus is put elsewhere first, so that finding it on the cost center shows that the
        // move sent it there.
        user.focus("Description:");
        EXPECT_EQ(steps().focused(), "Cost Center ID:") << move;
    }
    user.press("OK");
    EXPECT_EQ(user.title(), "");
}

TEST_F(JournalLines, ACancelledNewLineLeavesNothingBehind)
{
    const QString before = company.snapshot();
    edit(Request::Insert).type("Account Code:", "01.5100").type("Amount:", "80");
    user.type("Cost Center ID:", "ADM").tick("Percentage?").type("Pct:", "25").focus("Pct:").key("Return");
    // The split is stored while its line is still being entered, 25% of 80 being 20. Cancel
    // therefore has to take back both the line and the split.
    EXPECT_THAT(splits(), ElementsAre("ADM 25 20 20 0.002"));
    user.press("Cancel");
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(JournalLines, AnotherUsersApprovalStands)
{
    travel({{1, "ADM", "100"}}, "GS");
    edit(Request::Change, 1).type("Description:", "Late edit");
    // The approval comes while the form is open with an unsaved description; the refusal on OK
    // then locks the controls.
    company.approve(journal, "ANI");
    const QString approved = company.snapshot();
    user.press("OK").expectMessage("Cannot insert/update detail to approved transaction.");
    for (const char* control : {"OK", "Account Code:", "Amount:", "Delete", "Use Template"})
        EXPECT_FALSE(user.canUse(control)) << control;
    user.press("Cancel");

    // The general form asks its question before it refuses, the budget form refuses at once.
    edit(Request::Delete, 1).answer("Yes").expectMessage("It cannot be deleted.");
    edit(Request::Delete, 1, JournalKind::Budget).expectMessage("It cannot be deleted.");
    EXPECT_EQ(company.snapshot(), approved);
}

TEST_F(JournalLines, WhatCannotBeCorrectedCanBeLeft)
{
    // A group at 60% would normally keep the window from closing. Where the user cannot correct
    // it, Cancel and Exit have to work all the same.
    travel({{1, "ADM", "60"}});
    const auto expectLockedButNotHeld = [this](JournalKind kind) {
        edit(Request::Change, 1, kind);
        EXPECT_FALSE(user.canUse("OK") || user.canUse("Save") || user.canUse("Delete"));
        user.press("Cancel");
        allocate(1, kind);
        EXPECT_FALSE(user.canUse("Insert") || user.canUse("Delete"));
        user.press("Change");
        EXPECT_FALSE(user.canUse("OK"));
        user.press("Cancel").press("Exit");
        EXPECT_EQ(user.title(), "");
    };
    expectLockedButNotHeld(JournalKind::System);
    // The System form was locked for this same journal by its kind; the general form is locked by
    // the void flag.
    company.change(journal, [](GLTRHdr& header) { header.Void_ = true; });
    expectLockedButNotHeld(JournalKind::General);
}

TEST_F(JournalLines, ABudgetLineHasItsOwnTextsAndIgnoresAClosedPeriod)
{
    travel({}, "BJ");
    // For an unfilled group the general form says "must be 100%" on OK and the other text on
    // Cancel. Here the two are the other way round.
    edit(Request::Change, 1, JournalKind::Budget).press("OK").expectMessage(differs);
    user.press("Cancel").expectMessage("Cost Center total must be 100%");
    // Status 1 closes period 3 while the form is open, and the amount is saved nonetheless.
    company.setPeriodStatus(3, 1);
    user.comeBack().type("Amount:", "70").press("OK");
    EXPECT_EQ(user.title(), "");
    EXPECT_EQ(company.lines(journal).front().Amount, 70);
}

TEST_F(JournalLines, RightsGuardScopeAndDelete)
{
    travel({{1, "ADM", "100"}});
    signOn("CLERK");
    edit(Request::Insert).expectMessage("Access is restricted");
    grant("CLERK", "fJournalDetail", "Access|Scope|||Delete|Show All", {{"Access"}});
    // The Delete button is hidden without the right, so the Del key is tried too; the split has to
    // survive it.
    edit(Request::Change, 1).highlight("ADM").key("Del");
    EXPECT_FALSE(user.canUse("Scope:") || user.canSee("Delete"));
    EXPECT_EQ(splits().size(), 1);
}

TEST_F(JournalLines, TheAllocationWindowStaysOpenUntilTheAmountsAddUp)
{
    travel({{1, "ADM", "33.333"}, {1, "OPS", "33.333"}});
    chooseCostCentersBy("1");
    allocate(1).press("Insert").press("OK");
    EXPECT_EQ(user.focused(), "CC ID:");
    user.lookUp("CC ID:");
    EXPECT_THAT(user.column("Cost Center ID"), ElementsAre("ADM", "OPS", "SLS"));
    // The two shares leave 333.34 of the 1,000, so 333.35 is one cent too much. Ticking Percentage
    // proposes what is left, 33.334.
    user.doubleClick("SLS").type("Amount:", "333.35").expectMessage(tooLarge).tick("Percentage");
    EXPECT_EQ(user.value("Pct:"), "33.334");
    // Three times 33.333 is 99.999, still short of 100, so Exit is refused.
    user.type("Pct:", "33.333").press("OK").press("Exit").expectMessage(differs);

    chooseCostCentersBy("2");
    user.press("Change");
    EXPECT_EQ(user.choices("CC ID:").size(), 3);
    user.type("Pct:", "33.334").press("OK").screenshot("allocation-full");
    EXPECT_FALSE(user.canUse("Insert") || user.canSee("Show All"));
    user.press("Exit");
    // The share that completes the group takes what the other two leave of the line's 0.1 USD.
    EXPECT_THAT(splits(), Contains("SLS 33.334 333.34 333.34 0.0334"));
    EXPECT_EQ(user.title(), "");
}

TEST_F(JournalLines, TheAllocationWindowTurnsToTheGroupThatHoldsIt)
{
    journal = company.journal({{.account = "Salaries", .amount = "90", .splits = {{1, "ADM", "100"}}}},
                              {.defaultSplits = false});
    chooseCostCentersBy("1");
    // ADM fills its own group, so Esc is held up by the empty Project group and Ins adds the split
    // there. No percentage is typed for P2: it takes the whole remainder, 100% of 90.
    allocate(1).key("Esc").expectMessage(differs).key("Ins").keys("P2").key("Alt+P").key("Return");
    user.key("Esc");
    EXPECT_EQ(user.title(), "");
    EXPECT_THAT(splits(), Contains("P2 100 90 90 0.009"));
}

TEST_F(JournalLines, ProceduresWorkOnTheBuffers)
{
    travel({});
    const GLTRDtl line = company.lines(journal).front();
    // Runs a procedure with its input laid out in the buffers and the request in GLOBALREQUEST.
    // They are set anew on each call, so whatever an earlier call left in these buffers does not
    // carry over. Everything is captured by value because the work runs inside the opened window.
    const auto call = [&](Request request, const std::function<void()>& procedure) -> User& {
        return user.open([=, this] {
            suite::buffer<GLTRHdr>() = journal;
            suite::buffer<GLTRDtl>() = line;
            suite::buffer<VCCDTL>().cc_no = 1;
            suite::GLOBALREQUEST = request;
            procedure();
        });
    };
    // The response is read on the window thread, where the procedures set it.
    const auto response = [] { return onWindowThread([] { return suite::GLOBALRESPONSE; }); };

    call(Request::Insert, [] { vanto::FGLTRCCDTL_ID(0, 0); })
        .type("CC ID:", "OPS")
        .tick("Percentage")
        .press("OK");
    EXPECT_EQ(onWindowThread([] { return suite::buffer<GLTRCCDtl>(); }), company.splits(journal).at(0));
    // Cancel drops the ADM that was just picked, so the one split from the call before remains.
    call(Request::None, vanto::FSHOWALLCCID).doubleClick("ADM").press("Prorate").press("Cancel");
    EXPECT_EQ(splits().size(), 1);
    // A first argument of 1 opens the form locked; with 0, in the next call but one, the same
    // split can be changed to Selling.
    call(Request::Change, [] { vanto::FGLTRCCDTL_DESC(1, 0); });
    EXPECT_FALSE(user.canUse("OK"));
    user.press("Cancel");
    call(Request::Change, [] { vanto::FGLTRCCDTL_DESC(0, 0); }).choose("CC ID:", "Selling").press("OK");
    call(Request::None, [] { vanto::BROWSEGLTRCCDTL(0, 0); });
    EXPECT_THAT(user.column("CC ID", "Shares"), ElementsAre("SLS"));
    user.press("Exit");
    const auto pickedCostCenter = [] {
        return onWindowThread([] { return suite::buffer<GLCostCenter>().CC_ID; });
    };
    call(Request::Select, vanto::GLTRCCDTL_CCID_LKU).doubleClick("OPS");
    EXPECT_EQ(pickedCostCenter(), "OPS");
    // The argument decides which group is offered: P2 belongs to Project, although the buffer's
    // cc_no is 1.
    call(Request::Select, [] { vanto::GLTRCCDTL_CCID_PRM("2"); }).doubleClick("P2");
    EXPECT_EQ(pickedCostCenter(), "P2");
    call(Request::Delete, [] { vanto::CHOOSE_CC_FORM(0, 0); }).answer("Yes");
    EXPECT_THAT(splits(), IsEmpty());

    call(Request::Select, vanto::GLTRCCDTL_CCNO_LKU).press("Select");
    EXPECT_EQ(onWindowThread([] { return suite::buffer<GLCOACCDTL>().CC_ID; }), "ADM");
    call(Request::Insert, [] { vanto::FJOURNALDTL(0, 1); }).type("Account Code:", "01.5000");
    user.type("Amount:", "5").press("OK");
    EXPECT_EQ(onWindowThread([] { return suite::buffer<GLTRDtl>(); }), company.lines(journal).at(2));
    // The buffer holds the Travel line again, so that line is deleted and not the one just added;
    // three lines become two.
    call(Request::Delete, [] { vanto::FJOURNALDETAIL(0, 0, 0); }).answer("Yes");
    EXPECT_EQ(response(), Response::Completed);
    EXPECT_EQ(company.lines(journal).size(), 2);
    call(Request::Select, vanto::SELECTKXCURRENCY1).expectMessage("SelectKXCurrency1");
    EXPECT_EQ(response(), Response::Cancelled);
}

} // namespace
