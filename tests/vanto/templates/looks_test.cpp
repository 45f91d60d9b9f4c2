/*
 * Walks through the template and recurring journal windows in both languages and hands each one to
 * look under a name of its own. What look finds wrong gathers in faults, which is checked at the
 * end of a test, so one bad window does not hide the others. The walks depend on the sample
 * company's templates, and a window must be closed again before the buttons of the one below it
 * can be used.
 */
#include "books/records/accounts.h"
#include "books/records/journals.h"
#include "books/records/templates.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "suite/calling.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/journals/templates/exports.h"

namespace {

using namespace books;

class TemplateLooks : public driver::LooksTest {
protected:
    // A line stores its account's id, but the list is searched by the text it shows, so the code
    // has to be fetched first.
    QString codeOf(const GLTplDtl& line) const { return db().get<GLCOA>(line.COAID).Code; }
};

// A TEST_P runs only when it is instantiated, so without this the tests below would not run at
// all. The parameter is the language.
LOOKS_IN_BOTH_LANGUAGES(TemplateLooks);

// The sample's templates as they are with lines and allocations, and the windows behind their buttons, which
// the empty windows of a new template do not show.
TEST_P(TemplateLooks, ATemplateWithLinesAndAllocationsShowsEverythingInFull)
{
    // The first line of RENT is the one with an allocation. It is read from the database so that
    // the test does not depend on its account code.
    const GLTplDtl split = db().get<GLTplDtl>("RENT", 1);
    user.open(vanto::TGLTEMPLATES);
    look("templates");
    user.highlight("RENT").press("Change");
    look("template");
    user.highlight(codeOf(split)).press("Change");
    look("template line");
    user.lookUp("Account Code:");
    look("accounts of a line");
    user.press("Exit").press("Cancel").highlight(codeOf(split)).press("Cost Center");
    look("line allocation");
    user.press("Change");
    look("line share");
    // Three windows close here: the share, the allocation and the template form. The list is then
    // in front again for the next template.
    user.press("Cancel").closeWindow().press("Cancel");

    user.highlight("DEPR").press("Change");
    look("template of fixed lines");
    user.highlight(codeOf(db().get<GLTplDtl>("DEPR", 1))).press("Change").turnTo("Formula");
    look("fixed line");
    user.press("Cancel").press("Cancel");

    // This button belongs to the list and needs no template form to be open.
    user.press("Update Cost Center");
    look("copy allocation");
    user.lookUp("From Template ID:");
    look("templates to copy to");
    user.press("Exit");
    user.press("Insert");
    look("share to copy");
    user.press("Cancel").press("Cancel");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// A template whose amount is a cost center's share of its consolidation account, with the allocation of
// that account; one that reads a range of accounts; the forms in which a cost center is typed; and the
// browses that no menu opens.
TEST_P(TemplateLooks, TheOtherSourcesFormsAndBrowsesShowInFull)
{
    const GLTplDtl split = db().get<GLTplDtl>("RENT", 1);
    // The sample has no such template, so it is written straight to the tables. It borrows the
    // account of the RENT line, which already exists, and fills in the cost center and budget
    // fields so that their prompts have something to show.
    db().insert(GLTplHdr{.TemplateID = "SPREAD",
                         .Description = "Spread the rent",
                         .Option_ = 2,
                         .COAID1 = split.COAID,
                         .CurrencyID = "IDR",
                         .Auto_ = true,
                         .CC_No = 1,
                         .CC_ID = "ADM",
                         .UseBudget_ = true,
                         .JournalBudget = "BJ"});
    // The allocation needs at least one share, or there would be no row to highlight and change
    // below.
    db().insert(GLTplCCHdr{"SPREAD", 1, "WHS", true, 100});
    user.open(vanto::TGLTEMPLATES).highlight("SPREAD").press("Change");
    look("consolidation template");
    user.press("Cost Center Consolidation Account");
    look("consolidation allocation");
    user.highlight("WHS", "Shares").press("Change");
    look("consolidation share");
    user.press("Cancel").closeWindow().press("Cancel");

    // The tick only brings up the range prompts; Cancel drops it, so RENT is unchanged when it is
    // opened again below.
    user.highlight("RENT").press("Change").tick("Account Code From / To");
    look("template of an account range");
    user.lookUp("To Account Code :");
    look("accounts to end a range");
    user.press("Exit").press("Cancel").closeWindow();

    // This login default swaps the share form for the one where a cost center is typed by id. It
    // is set before the list is opened again.
    user.changeLogin([](suite::Login& login) { login.defaults.CCFormType = "1"; });
    user.open(vanto::TGLTEMPLATES).highlight("RENT").press("Change").press("Cost Center").press("Change");
    look("line share by id");
    user.lookUp("CC ID:");
    look("cost centers of a line share");
    user.press("Exit").press("Cancel").closeWindow().press("Cancel").closeWindow();
    // The browse takes no argument and finds its template through the shared buffer, so the id is
    // set just before the call, in the same procedure.
    user.open([] {
        suite::buffer<GLTplHdr>().TemplateID = "RENT";
        vanto::BROWSEGLTPLDTL();
    });
    look("template lines");
    user.closeWindow().open(vanto::TGLTPLHDR);
    look("templates with lines");
    user.closeWindow();
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// Journals made from templates and recurring definitions, and the budget and system journals that hold them.
TEST_P(TemplateLooks, JournalsFromTemplatesAndTheirListsShowInFull)
{
    // The journal made here is the one that the list of system journals shows next, so this step
    // has to come first.
    user.open(vanto::PRE_CREATEJOURNAL_TEMPLATE)
        .type("From Template ID:", "RENT")
        .choose("Journal Type:", "TJ");
    look("create from templates");
    user.lookUp("To Template ID:");
    look("usable templates");
    user.press("Exit").press("OK").answer("OK");

    user.open(vanto::TSYSTEMJOURNALHDR);
    look("system journals");
    // The number is given when the journal is created, so it is read back by type before the row
    // can be highlighted.
    const GLTRHdr made = db().first<GLTRHdr>(db::Sql("JournalType = 'TJ'")).value();
    user.highlight(made.JournalNo).press("Change");
    look("system journal");
    user.press("Cancel").closeWindow();

    user.open(vanto::TBUDGETJOURNALHDR);
    look("budget journals");
    user.press("Change");
    look("budget journal");
    user.press("Cancel").press("Insert").choose("Journal Type:", "Annual Budget").tick("Use Template");
    look("new budget journal");
    user.press("Cancel").closeWindow();

    user.open(vanto::TJOURNALTORECUR);
    look("journals to recur");
    user.press("Change");
    look("journal to recur");
    user.lookUp("Journal No:");
    look("journals that may recur");
    user.press("Exit").press("Cancel").closeWindow();
    user.open(vanto::CREATE_RECUR);
    look("create recurring journals");
    // The wording follows the language of the run, while the window title is the same in both.
    user.press("OK").expectMessage(
        GetParam() == "English" ? "1 Journal(s) recurred" : "1 jurnal berhasil diulang", "Recurring Journal");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
