/*
 * Lets a login maintain the definitions of financial statements and print them. The list holds the
 * definitions that the login may see, and its commands hand the highlighted one to the row list,
 * the column list, the copy window or a print button. Both print buttons follow one path, which
 * checks the right to print, offers to compute the figures and then previews; they differ in the
 * function that computes. The form edits the definition's own fields and, on its last tab, its
 * users.
 */
#include "vanto/reports/definitions.h"

#include "books/statements/figures.h"
#include "vanto/reports/columns.h"
#include "vanto/reports/copying.h"
#include "vanto/reports/definition_fields.h"
#include "vanto/reports/rows.h"
#include "vanto/reports/statement_report.h"

namespace vanto {
namespace {

/// `name` is the button's and the caption of its question.
Action& launchButton(Browse<GLRptList>& window, const QString& name, decltype(&Create_GLRptFig) compute)
{
    // The click comes after this function has returned, so `name` and `compute` are captured by
    // value. The window is held by reference and must outlive its button.
    return window.action(name).failsAs(FailureStyle::plain()).does([=, &window] {
        const GLRptList report = window.rows().highlighted();
        const Login login = window.login();
        if (!mayPrintStatement(window.db(), report.ReportID, login.CurrentLogin))
            window.refuse(Message{notAuthorizedToPrint});
        // A no skips only the computing, and the preview then shows whatever figures this login
        // already has. The figures belong to the login, so a refresh passes its name and current
        // period along with the report.
        if (ask({"Do you want to refresh data?", name, Icon::Exclamation})) {
            window.longWork("Computing the figures...", [&](db::Database& db) {
                compute(db, report.ReportID, login.CurrentLogin, login.CurrentPeriod);
            });
        }
        printStatement(window.context(), report);
    });
}

} // namespace

DefinitionForm::DefinitionForm(Context& context, Request request, const GLRptList& report)
    : Form(context, "fGLRptList", request, report)
{
    setRights("Access|Insert|Change|Delete");
    GLRptList& edited = record();
    setBody(tabs({
        tab("ID", Fields{{"Report ID:", entry(edited.ReportID)},
                         {"", checkBox("Display Current Period Description", edited.DISPLAYPERIOD_)},
                         {"Description:", entry(edited.Description)},
                         {"Description 2:", entry(edited.Description2)},
                         {"Header Note:", textBox(edited.HEADER_)},
                         {"Footer Note:", textBox(edited.FOOTER_)},
                         {"Number of Column:", entry(edited.No_of_Col, "@n_2")}}),
        tab("Compare with", Fields{{"From Account ID:", accountBound(*this, context, edited.FROMCOACODE)},
                                   {"To Account ID:", accountBound(*this, context, edited.TOCOACODE)},
                                   {"Amount Type:", dropList(edited.AMTTYPE, amountTypes())},
                                   {"", checkBox("Use Column Filter", edited.COLFILTER_)}}),
        usersTab(*this, "&Users", reportUsers, stored().ReportID),
    }));
}

// The accounts to compare with need both ends or neither, and blanks count as empty. With 1000 as
// the start and no end, `lacksStart` is false while the test of the end is true, so the end, being
// the empty one, is refused.
void DefinitionForm::check()
{
    const bool lacksStart = record().FROMCOACODE.trimmed().isEmpty();
    if (lacksStart != record().TOCOACODE.trimmed().isEmpty())
        refuse(lacksStart ? record().FROMCOACODE : record().TOCOACODE);
}

// Adding also needs the login, which store() has no way to take.
void DefinitionForm::save()
{
    if (isNew())
        addDefinition(db(), record(), login().CurrentLogin);
    else
        store();
}

std::optional<GLRptList> browseDefinitions(Context& context, Request request)
{
    Browse<GLRptList> window(context, "TGLRptList", "GL Report List", request);
    window.setRights("Access|Insert|Change|Delete|Copy|Print|QuickPrint");
    List<GLRptList>& reports = window.rows();
    reports.column("Report ID", &GLRptList::ReportID);
    reports.column("Description", &GLRptList::Description);
    reports.column("Description 2", &GLRptList::Description2);
    reports.where(definitionsVisibleTo(context.db(), context.login().CurrentLogin));

    // These commands capture the locals by reference, which holds because they are used within
    // run() below. The inner lists open with a default request, not with the one given to this
    // window.
    Action& rows = window.action("Rows...").does([&] { browseRows(context, {}, reports.highlighted()); });
    Action& columns =
        window.action("Columns...").does([&] { browseColumns(context, {}, reports.highlighted()); });
    Action& copy =
        window.action("Copy").does([&] { copyDefinition(context, reports.highlighted().ReportID); });
    Action& print = launchButton(window, "Print", Create_GLRptFig);
    Action& quickPrint = launchButton(window, "Quick Print", Create_Bal_GLRptFig);
    // Each of these commands works on the highlighted definition, so an empty list disables them.
    for (Action* command : {&rows, &columns, &copy, &print, &quickPrint})
        command->enabledWhen(reports.hasRow());
    window.setCommands(Row{window.editedIn<DefinitionForm>().needRights(WhenMissing::Disable), rows, columns,
                           copy.needs("Copy", WhenMissing::Hide), print.needs("Print", WhenMissing::Hide),
                           quickPrint.needs("QuickPrint", WhenMissing::Hide)});
    return window.run();
}

} // namespace vanto
