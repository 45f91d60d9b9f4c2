/*
 * Edits the cost center shares of templates: reusable cost center templates, the shares of a
 * template line, those of a consolidation account, and the copying of shares to a range of
 * templates. The tests enter shares that fall short of or exceed the total and check when a window
 * refuses to close and when it lets the login go. Template T1, with Salaries as its consolidation
 * account, is stored by the fixture's constructor for every test.
 */
#include "books/allocation/template_shares.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/costcenters/allocation/exports.h"

namespace {

using namespace driver;
using namespace books;
using ui::Request;

const QString tooLarge = "Total Percentage is more than 100%";

class TemplateAllocation : public WindowTest {
protected:
    TemplateAllocation()
    {
        chooseCostCentersBy("1");
        db().insert(header);
    }

    // Form type 1 has the fields "CC No:" and "CC ID:", the latter typed as an ID. Type 2 has
    // "CC_No:" and "CC_ID:", both chosen by name, so startShare() works only with type 1.
    void chooseCostCentersBy(const QString& formType)
    {
        user.changeLogin([=](suite::Login& login) { login.defaults.CCFormType = formType; });
    }

    /// Calls the procedure with the record in its buffer.
    template <class R>
    User& open(const R& record, const std::function<void()>& procedure, Request request = Request::None)
    {
        // The record and request are set inside the callback, right before the procedure that
        // reads them from the shared state.
        return user.open([=] {
            suite::buffer<R>() = record;
            suite::GLOBALREQUEST = request;
            procedure();
        });
    }

    GLTplDtl addLine(const QString& kind, Decimal amount = {})
    {
        const GLTplDtl line{
            .TemplateID = "T1", .LineNo = 1, .COAID = salaries.COAID, .Amount = amount, .FType = kind};
        db().insert(line);
        return line;
    }

    // Leaves the form open, so that the caller enters the percentage or amount and presses OK.
    User& startShare(const QString& costCenter, const QString& insert = "Insert")
    {
        return user.press(insert).choose("CC No:", "Department").type("CC ID:", costCenter);
    }

    // Must stay above header, whose initialiser reads its COAID: members are initialised in the
    // order of declaration. Both are ready when the constructor's body inserts header.
    const GLCOA salaries = company.account("Salaries");
    const GLTplHdr header{.TemplateID = "T1", .Option_ = 2, .COAID1 = salaries.COAID};
};

TEST_F(TemplateAllocation, ACostCenterTemplateHoldsItsWindowUntilItAddsUp)
{
    open(salaries, vanto::BROWSEKXCCTPL);
    EXPECT_FALSE(user.canUse("Insert Line"));
    user.press("Insert").type("Template ID:", "USUAL").type("Description:", "Usual").press("OK");
    user.press("Exit").expectMessage("Detail for \"Usual\" can't be empty", "Warning");

    startShare("ADM", "Insert Line").type("LineNo:", "1").press("OK");
    EXPECT_EQ(user.focused(), "Percentage:");
    user.type("Percentage:", "60").press("OK");
    // No number is proposed for the next line: the user types it.
    startShare("ADM", "Insert Line");
    EXPECT_EQ(user.value("LineNo:"), "0");
    // The second ADM is what is refused, not the line number: changing the cost center alone lets
    // OK pass. OP is no complete ID, so a lookup opens, and Select takes OPS.
    user.type("LineNo:", "2").type("Percentage:", "30").press("OK").expectMessage("already exists");
    user.type("CC ID:", "OP").press("Select").press("OK");
    EXPECT_THAT(user.rows("Lines"),
                ElementsAre("Department|Administration|60.00", "Department|Operations|30.00"));
    user.screenshot("templates")
        .key("Esc")
        .expectMessage("Total Percentage for \"Usual : Department\" must be 100%");

    // A group is named through its default cost center, and Project has none.
    chooseCostCentersBy("2");
    user.press("Change Line");
    EXPECT_THAT(user.choices("CC_No:"), ElementsAre("Department", ""));
    user.choose("CC_No:", "").press("OK");
    EXPECT_EQ(user.focused(), "CC_ID:");
    user.choose("CC_No:", "Department").choose("CC_ID:", "Selling").type("Percentage:", "40").press("OK");
    // OK asks for a group, not for the name the form shows it by: a line of the nameless group is kept. The
    // list names its group directly.
    user.press("Insert Line").type("LineNo:", "3").choose("CC_No:", "").choose("CC_ID:", "First project");
    user.type("Percentage:", "100").press("OK");
    EXPECT_THAT(user.rows("Lines"), Contains("Project|First project|100.00"));
    // Exit passes now because each group adds up by itself: Department has 60 + 40 and Project has
    // 100.
    user.press("Exit");
    EXPECT_EQ(user.title(), "");

    // The template was made for Salaries, so none is offered for Travel.
    open(company.account("Travel"), vanto::SELECTKXCCTPL, Request::Select);
    EXPECT_THAT(user.rows("Templates"), IsEmpty());
}

TEST_F(TemplateAllocation, AFaultyTemplateDoesNotHoldALoginThatMayEditNothing)
{
    db().insert(KXCCTpl{"EMPTY", "Empty", salaries.COAID});
    const QString rights = "Access|Insert|Change|Delete|Insert2|Change2|Delete2";
    grant("CLERK", "BrowseKXCCTpl", rights, {{"Access", "Delete2"}});
    signOn("CLERK");
    // One editing right, Delete2, is enough for the window to stay open after the message. With
    // Access alone, below, the same message appears but the window closes.
    open(salaries, vanto::BROWSEKXCCTPL).key("Del").key("Ins").press("Exit").expectMessage("can't be empty");
    EXPECT_EQ(user.title(), "Cost Center Template");

    grant("CLERK", "BrowseKXCCTpl", rights, {{"Access"}});
    user.comeBack().press("Exit").expectMessage("can't be empty");
    EXPECT_EQ(user.title(), "");
}

TEST_F(TemplateAllocation, AFactorLineNeeds100PercentInTheGroupsThatItUses)
{
    open(addLine("FA"), vanto::GLTPLCC).press("Insert").press("OK");
    EXPECT_EQ(user.focused(), "CC No:");
    EXPECT_FALSE(user.canSee("Amount:") || user.canUse("Use Percentage"));
    user.choose("CC No:", "Department").type("CC ID:", "OLD");
    EXPECT_EQ(user.value("CC ID:"), "");
    // The excess is reported on entry and again on OK, so 120 cannot be saved.
    user.type("CC ID:", "ADM")
        .type("Percentage:", "120")
        .expectMessage(tooLarge)
        .press("OK")
        .expectMessage(tooLarge);
    user.type("Percentage:", "60").press("OK");
    startShare("OPS").type("Percentage:", "30").press("OK");
    // 60 + 30 leaves Department at 90, and GLTplHdr_CheckCC counts the template as faulty with 1.
    // The 10 for SLS completes it and the result becomes 0. Project has no shares and is not asked
    // for.
    user.press("Exit").expectMessage("Total Percentage for \"Department\" must be 100%");
    EXPECT_EQ(GLTplHdr_CheckCC(db(), "T1"), 1);

    startShare("SLS").type("Percentage:", "10").press("OK").screenshot("template-line").press("Exit");
    EXPECT_EQ(user.title(), "");
    EXPECT_EQ(GLTplHdr_CheckCC(db(), "T1"), 0);
}

TEST_F(TemplateAllocation, AFixedLineIsAllocatedByAmounts)
{
    open(addLine("FX", 1000), vanto::GLTPLCC);
    startShare("ADM").type("Amount:", "400").press("OK");
    startShare("OPS").tick("Use Percentage").type("Percentage:", "25").press("OK");
    // Either figure yields the other: 400 of 1000 is 40 percent, and 25 percent of 1000 is 250.
    // Together they make 650, so Exit is refused until the second share becomes 60 percent, or
    // 600.
    EXPECT_THAT(user.rows(), ElementsAre("Department|Administration|40.0000|400.00",
                                         "Department|Operations|25.0000|250.00"));
    user.press("Exit").expectMessage("Cost Center total for \"Department\" must me same with detail amount.");
    user.press("Change").type("Percentage:", "60").press("OK").press("Exit");
    EXPECT_EQ(user.title(), "");
}

TEST_F(TemplateAllocation, AConsolidationNeedsEveryGroup)
{
    open(header, [this] { vanto::TGLTPLCCHDR(salaries.COAID); });
    user.press("Insert").type("CC ID:", "OLD").type("Percentage:", "60").press("OK");
    EXPECT_EQ(user.focused(), "CC ID:");
    user.type("CC ID:", "ADM").press("OK");
    // 60 + 40.0001 exceeds the limit by the smallest step of four decimals, and even that is
    // refused.
    user.press("Insert").type("CC ID:", "OPS").type("Percentage:", "40.0001").expectMessage(tooLarge);
    user.press("OK")
        .expectMessage(tooLarge)
        .type("Percentage:", "40")
        .press("OK")
        .screenshot("consolidation");
    // Department is full at 100, so nothing more can be inserted there, but Exit still fails
    // because Project has no share. A factor line, by contrast, answers only for the groups it
    // uses.
    EXPECT_FALSE(user.canUse("Insert"));
    user.press("Exit").expectMessage("Cost Center total must be 100%");

    // A share keeps a cost center that has been closed since.
    company.change(GLCostCenter{1, "OPS"}, [](GLCostCenter& center) { center.Closed = true; });
    // 60 + 39.996 makes 99.996, which is 100.00 at two decimals, and Exit accepts it.
    user.press("Change").type("Percentage:", "39.996").press("OK");
    user.highlight("Project", "Groups").press("Insert").type("CC ID:", "P1").type("Percentage:", "100");
    user.press("OK").press("Exit");
    EXPECT_EQ(user.title(), "");
}

TEST_F(TemplateAllocation, AnEmptyConsolidationDoesNotHoldALoginThatMayNotInsert)
{
    // Change and Delete are of no use on an empty list. Without Insert the login could never
    // complete the total, so the message appears but the window closes.
    grant("CLERK", "BrowseGLTrCCDtl", "Access|Insert|Change|Delete", {{"Access", "Change", "Delete"}});
    signOn("CLERK");
    open(header, [this] { vanto::TGLTPLCCHDR(salaries.COAID); }).press("Exit").expectMessage("must be 100%");
    EXPECT_EQ(user.title(), "");
}

TEST_F(TemplateAllocation, IsCopiedToARangeOfTemplates)
{
    addLine("FA");
    db().insert(GLTplHdr{.TemplateID = "T0"});
    // A row under another copy set stands for a second window at work; it must neither count
    // towards this window's total nor be removed with its rows.
    const GLTplCCCopy ofAnotherWindow{newCopySet(db()), 1, "SLS", 5};
    db().insert(ofAnotherWindow);

    user.open(vanto::TGLCOPYCC).press("OK");
    EXPECT_EQ(user.focused(), "From Template ID:");
    user.lookUp("From Template ID:").doubleClick("T1");
    EXPECT_EQ(user.value("to"), "");
    EXPECT_EQ(user.focused(), "to");
    // T0 sorts before T1, so the end of the range is raised to its start, and T0 stays outside the
    // copy.
    user.type("to", "T0");
    EXPECT_EQ(user.value("to"), "T1");
    user.tick("Consolidation Acc and Line detail").press("OK").expectMessage("Total Percentage must be 100%");

    user.press("Insert").lookUp("CC_ID:").doubleClick("ADM").type("Pct:", "70").press("OK");
    user.press("OK").expectMessage("Total Percentage must be 100%");
    user.press("Insert").type("CC_ID:", "OPS").press("OK").expectMessage("can not be zero");
    // 70 + 31 would be 101 and is refused; 70 + 30 meets the required 100.
    user.type("Pct:", "31").press("OK").expectMessage(tooLarge).type("Pct:", "30").press("OK");
    user.screenshot("copy").press("OK").expectMessage("Process done");

    EXPECT_THAT(db().all<GLTplCC>(),
                ElementsAre(GLTplCC{"T1", 1, 1, "ADM", true, 70}, GLTplCC{"T1", 1, 1, "OPS", true, 30}));
    // Two shares for the consolidation account come on top of the two for the line. Afterwards
    // this window's own working rows are gone, and only the other set's row remains.
    EXPECT_EQ(db().count<GLTplCCHdr>(), 2);
    EXPECT_THAT(db().all<GLTplCCCopy>(), ElementsAre(ofAnotherWindow));
}

} // namespace
