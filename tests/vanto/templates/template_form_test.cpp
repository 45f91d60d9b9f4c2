/*
 * Tests the forms that keep journal templates, their lines and the cost center shares of a line or
 * of a consolidation account. A template is saved first, then gets lines, and a line then gets
 * shares, which must add up before the form may be left. Some changes reach the database before OK
 * is pressed, so the tests look at the tables while a form is still open and again after Cancel or
 * OK. User rights and failing checks are tried on the same path.
 */
#include "driver/window_test.h"
#include "suite/calling.h"
#include "support/templates.h"
#include "vanto/journals/templates/exports.h"

namespace {

using namespace books;
using namespace driver;
using support::addSpreadingTemplate;
using support::addTemplate;
using ui::Request;

class TemplateForms : public WindowTest {
protected:
    User& change(const QString& id) { return user.open(vanto::TGLTEMPLATES).highlight(id).press("Change"); }

    // The procedures take no arguments and read the record and the request from globals, so both
    // are set immediately before the call. The header is captured by value, so the lambda does not
    // depend on the caller's copy.
    User& call(void (*procedure)(), Request request, const GLTplHdr& header)
    {
        return user.open([=] {
            suite::buffer<GLTplHdr>() = header;
            suite::GLOBALREQUEST = request;
            procedure();
        });
    }

    // Expects the allocation window in front and the share form that takes a cost center by id,
    // which a test selects through CCFormType. Without that setting the prompt for the id is not
    // the one used here.
    void addShare(const QString& costCenter, const QString& percent)
    {
        user.press("Insert")
            .choose("CC No:", "Department")
            .type("CC ID:", costCenter)
            .type("Percentage:", percent)
            .press("OK");
    }
};

TEST_F(TemplateForms, ATemplateIsSavedThenGivenLinesAndTheirAllocation)
{
    // Blocking Cash makes 01.1000 unusable. It is then refused when typed and missing from the
    // lookup.
    company.change(company.account("Cash"), [](GLCOA& account) { account.Blocked = true; });
    user.changeLogin([](suite::Login& login) { login.defaults.CCFormType = "1"; });
    user.open(vanto::TGLTEMPLATES).press("Insert").type("Template ID:", "TRIP").type("Description:", "Trips");
    // Lines need a saved template to belong to, so Insert is off until OK has stored the header
    // and the template is opened again.
    EXPECT_FALSE(user.canUse("Insert"));
    user.press("OK").press("Change").press("Insert");

    for (const char* refused : {"", "01.1000", "01.3100"}) {
        user.type("Account Code:", refused).press("OK");
        EXPECT_EQ(user.focused(), "Account Code:") << refused;
    }
    // The template does not take its amounts from the lines, so a line cannot be given a fixed
    // one.
    EXPECT_FALSE(user.canUse("Fixed"));
    user.type("Account Code:", "01.5100").press("OK");
    user.press("Insert").lookUp("Account Code:");
    EXPECT_THAT(user.column("Account Code"), Not(Contains("01.1000")));
    user.doubleClick("01.1100").choose("DC:", "Credit").press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("1|01.5100|Travel|D|IDR|0.00|FA|1.0000|0",
                                         "2|01.1100|Bank|C|IDR|0.00|FA|1.0000|0"));
    // The Bank line, just added, cannot be allocated, whereas the Travel line can.
    EXPECT_FALSE(user.canUse("Cost Center"));

    user.highlight("Travel").press("Cost Center");
    // 60 and 30 make 90, so the window refuses to close; another 10 brings the total to 100 and
    // lets it go.
    addShare("ADM", "60");
    addShare("OPS", "30");
    user.closeWindow().expectMessage("must be 100%");
    addShare("SLS", "10");
    user.closeWindow().screenshot("template with lines").press("OK");
    EXPECT_EQ(db().count<GLTplCC>(), 3);

    EXPECT_THAT(user.press("Print").reportLines(), Contains(support::Says("01.5100 | Travel | D")));
    // Deleting the template from the list takes its lines along.
    user.press("Close").press("Delete").answer("Yes");
    EXPECT_EQ(db().count<GLTplDtl>(), 0);
}

TEST_F(TemplateForms, AnIncompleteAllocationHoldsTheFormUnlessItIsViewed)
{
    // The line has a fixed amount of 1000 but only 90 allocated. With fixed amounts the shares
    // must add up to the amount of the line, not to 100.
    const GLTplHdr header = addTemplate(company, {.TemplateID = "FIX", .UseAmtDtl_ = true},
                                        {{"Travel", "D", "FX", "1000", {{1, "ADM", "90"}}}});
    // Viewing changes nothing, so the wrong allocation does not keep the form open.
    call(vanto::FGLTEMPLATES, Request::View, header).press("Cancel");
    EXPECT_EQ(user.title(), "");

    change("FIX").press("Cancel").expectMessage("Account Code = 01.5100 must be same with detail amount");
    // No puts the tick back. Yes turns the line from FX with 1000 into FA with 0.00, and the
    // shares are then measured as percentages.
    user.tick("Use Amount in Details", false).answer("No", "will clear fixed amounts");
    EXPECT_TRUE(user.isTicked("Use Amount in Details"));
    user.tick("Use Amount in Details", false).answer("Yes");
    EXPECT_THAT(user.rows(), ElementsAre("1|01.5100|Travel|D|IDR|0.00|FA|1.0000|0"));
    // The 90 is still short of 100 percent. Deleting the line removes its allocation from the
    // check, so the second OK goes through.
    user.press("OK")
        .expectMessage("Account Code = 01.5100 must be 100%")
        .press("Delete")
        .answer("Yes")
        .press("OK");
    EXPECT_FALSE(db().reread(header).UseAmtDtl_);
}

TEST_F(TemplateForms, RightsDecideTheButtonsAndWhoIsHeldByAWrongAllocation)
{
    addTemplate(company, {.TemplateID = "TRIP"}, {{"Travel", "D", "FA", "1", {{1, "ADM", "90"}}}});
    const QString listRights = "Access|Insert|Change|Delete|Print|Update Cost Center";
    // The first list names the rights that the window knows, the second those the user gets.
    // Insert and Delete stay visible but disabled, while Print and Update Cost Center disappear.
    grant("CLERK", "TGLTemplates", listRights, {{"Access", "Change"}});
    signOn("CLERK").open(vanto::TGLTEMPLATES);
    EXPECT_FALSE(user.canUse("Insert") || user.canUse("Delete"));
    EXPECT_FALSE(user.canSee("Print") || user.canSee("Update Cost Center"));
    // The right to Change in the list is not enough, as the form behind the button has an access
    // right of its own.
    user.press("Change").expectMessage("Access is restricted");

    const QString formRights = "Access|Insert|Change|Delete|Cost Center";
    grant("CLERK", "fGLTemplates", formRights, {{"Access", "Cost Center"}});
    grant("CLERK", "GLTplCC", "Access");
    // The user may open the allocation and correct it, so Cancel is refused while the shares make
    // only 90.
    user.press("Change").press("Cancel").expectMessage("must be 100%");
    EXPECT_FALSE(user.canSee("Insert") || user.canSee("Change") || user.canSee("Delete"));
    user.press("Cost Center").press("Exit").expectMessage("must be 100%");
    EXPECT_EQ(user.title(), "Record Will Be Changed");

    // Without the Cost Center button this user has no way to correct the shares, but both OK and
    // Cancel still report them.
    grant("CLERK", "fGLTemplates", formRights, {{"Access"}});
    EXPECT_FALSE(user.comeBack().canSee("Cost Center"));
    user.press("OK").expectMessage("must be 100%").press("Cancel").expectMessage("must be 100%");

    // Granted without a second list, the rights are given in full. The copy window also needs
    // access under its own name.
    grant("CLERK", "TGLTemplates", listRights);
    grant("CLERK", "BrowseGLTrCCDtl", "Access");
    EXPECT_EQ(user.comeBack().press("Update Cost Center").title(), "Copy Cost Center Allocation");
}

TEST_F(TemplateForms, AFailingAllocationCheckSavesNothingAndLetsCancelThrough)
{
    const GLTplHdr header = addTemplate(company, {.TemplateID = "TRIP"}, {{"Travel", "D"}});
    change("TRIP").type("Description:", "Trips");
    // The check of the allocation reads this view, so dropping it makes the check itself fail. OK
    // then keeps the form open and saves nothing, while Cancel shows the error and still closes.
    db().execute("DROP VIEW vSumGLTplCC");
    user.press("OK").expectMessage("", "File Error").press("Cancel").expectMessage("", "File Error");
    EXPECT_EQ(user.title(), "Journal Templates");
    EXPECT_EQ(db().reread(header), header);
}

TEST_F(TemplateForms, AnOptionNeedsItsAccountsAndClearsTheOthers)
{
    const GLTplHdr header = addTemplate(company, {.TemplateID = "ONE", .FixedAmt = 5, .EntityID = "01"}, {});
    // The template belongs to entity 01, so the account of entity 02 is cleared from the field. A
    // range also needs its end, and OK goes there when it is blank.
    change("ONE").tick("Account Code From / To").type("From Account Code:", "02.5000");
    EXPECT_EQ(user.value("From Account Code:"), "");
    user.type("From Account Code:", "01.5000").press("OK");
    EXPECT_EQ(user.focused(), "To Account Code :");
    user.lookUp("To Account Code :").doubleClick("01.5200").screenshot("template of a range").press("OK");
    // The template now takes its amount from a range of accounts, so the fixed amount of 5 is
    // reset to 0.
    EXPECT_EQ(db().reread(header).FixedAmt, 0);
    EXPECT_EQ(db().reread(header).COAID2, company.account("Salaries").COAID);

    // The cost center prompts stay hidden until there is a consolidation account that has cost
    // centers; ticking too early only brings a warning.
    user.press("Change").tick("Consolidation").tick("Use Amount From Cost Center");
    user.expectMessage("Consolidation Account must have cost center account to use this option", "Warning");
    EXPECT_FALSE(user.canSee("From CC ID:"));
    user.type("Consolidation Acc:", "01.5100");
    user.tick("Use Amount From Cost Center")
        .lookUp("From CC No:")
        .doubleClick("Department")
        .type("From CC ID:", "OLD");
    EXPECT_EQ(user.value("From CC ID:"), "");
    // The account is filled in, but it has no allocation yet and OK is refused. The share inserted
    // below supplies one.
    user.lookUp("From CC ID:")
        .doubleClick("ADM")
        .press("OK")
        .expectMessage("Consolidation Account can not blank");
    db().insert(GLTplCCHdr{"ONE", 1, "OPS", true, 100});
    user.press("Cost Center Consolidation Account").closeWindow();
    user.tick("Use Journal Budget").type("Journal Budget:", "GJ").press("OK");
    EXPECT_EQ(user.focused(), "Journal Budget:");
    user.lookUp("Journal Budget:").doubleClick("BJ").screenshot("template of a cost center").press("OK");

    const GLTplHdr saved = db().reread(header);
    // Moving from a range to a consolidation account clears the end of the range.
    EXPECT_EQ(saved.COAID2, 0);
    EXPECT_EQ(saved.CC_ID, "ADM");
    EXPECT_EQ(saved.JournalBudget, "BJ");
}

TEST_F(TemplateForms, CancelBringsBackADeletedConsolidationAllocation)
{
    addSpreadingTemplate(company, "SPREAD");
    // Taken before the form opens, as the form deletes these rows while it is being edited.
    const auto rows = db().all<GLTplCCHdr>();
    change("SPREAD").lookUp("Consolidation Acc:");
    EXPECT_THAT(user.column("Account Code"), Not(Contains("01.5000")));
    // Another consolidation account makes the old shares meaningless, so they are deleted at once,
    // before OK. Cancel therefore has to write them back.
    user.doubleClick("01.5200");
    EXPECT_EQ(db().count<GLTplCCHdr>(), 0);
    user.tick("Use Amount From Cost Center", false).press("Cancel");
    EXPECT_EQ(db().all<GLTplCCHdr>(), rows);

    // The typed id belongs to an existing template, whose allocation must not be deleted by a form
    // that is only inserting.
    user.press("Insert").type("Template ID:", "SPREAD").tick("Consolidation");
    EXPECT_EQ(db().all<GLTplCCHdr>(), rows) << "a new template must not touch the one whose id was typed";
    // The same change followed by OK makes the deletion final.
    user.press("Cancel").press("Change").tick("Use Amount From Cost Center", false).press("OK");
    EXPECT_EQ(db().count<GLTplCCHdr>(), 0);
}

TEST_F(TemplateForms, UntickingTheCostCenterDropsItsAllocationButKeepsTheBudgetChoice)
{
    const GLTplHdr header = company.change(addSpreadingTemplate(company, "SPREAD"), [](GLTplHdr& h) {
        h.UseBudget_ = true;
        h.JournalBudget = "BJ";
    });
    change("SPREAD").type("Journal Budget:", "");
    EXPECT_NE(user.focused(), "Journal Budget:") << "a blank budget type is no wrong one";
    user.press("OK");
    EXPECT_EQ(user.focused(), "Journal Budget:") << "but OK asks for one";

    // Unticking deletes the allocation at once and hides the budget prompts. Hidden is not
    // cleared: the budget choice is still stored as true after OK.
    user.type("Journal Budget:", "BJ").tick("Use Amount From Cost Center", false);
    EXPECT_EQ(db().count<GLTplCCHdr>(), 0);
    for (const char* hidden : {"Cost Center Consolidation Account", "From CC ID:", "Use Journal Budget"})
        EXPECT_FALSE(user.canSee(hidden)) << hidden;
    user.press("OK");
    const GLTplHdr saved = db().reread(header);
    EXPECT_FALSE(saved.Auto_);
    EXPECT_TRUE(saved.UseBudget_);
}

TEST_F(TemplateForms, LinesAreAlsoKeptInTheirOwnWindowAndByAccountNumber)
{
    const GLTplHdr header = addTemplate(company, {.TemplateID = "FIX", .UseAmtDtl_ = true}, {});
    // An account tied to one currency passes it to the line, so the prompt shows USD and cannot be
    // changed.
    const GLCOA dollars =
        company.change(company.account("Bank USD"), [](GLCOA& account) { account.FixedCcy = true; });
    call(vanto::FGLTPLDTL, Request::Insert, header).lookUp("Account Code:").doubleClick("01.1110");
    EXPECT_EQ(user.value("Currency:"), "USD");
    EXPECT_FALSE(user.canUse("Currency:"));
    user.tick("Fixed").type("Amount:", "12.5").screenshot("line formula").press("OK");

    // The browse shows the line just saved, with 12.5 as 12.50 and FX for a fixed amount. Such a
    // line has no use for a formula factor, so that prompt is hidden.
    call(vanto::BROWSEGLTPLDTL, Request::None, header);
    EXPECT_THAT(user.rows(), ElementsAre("1|01.1110|Bank USD|D|USD|12.50|FX|1.000000|0"));
    user.press("Edit");
    EXPECT_FALSE(user.canSee("Formula Factor:"));
    user.press("Cancel").press("Exit").open(vanto::TGLTPLHDR);
    EXPECT_THAT(user.column("COAID", "#2"), ElementsAre(QString::number(dollars.COAID)));
}

} // namespace
