/*
 * Lets users browse, edit and print the numbered groups that cost centers belong to. The browse
 * window opens the form for a single group, and the form refuses numbers that are too high.
 * Renumbering a group passes the same checks as deleting it, so a group that has balances keeps
 * its number.
 */
#include "vanto/costcenters/groups.h"

#include "books/records/balances.h"
#include "suite/reports/printing.h"

namespace vanto {
namespace {

void printGroups(suite::Report& report)
{
    report.list<GLCostCenterNames>(
        {.columns = {{"No", &GLCostCenterNames::No_}, {"Description", &GLCostCenterNames::Description}}});
}

const suite::BuiltInReport
    groupReport({.id = "5510035", .title = "Master Cost Center Group", .fill = printGroups});

} // namespace

CostCenterGroupForm::CostCenterGroupForm(Context& context, Request request, const GLCostCenterNames& group)
    : Form(context, "fGLCostCenterNames", request, group)
{
    setBody(Fields{{"CC No :", entry(record().No_, "@n2")}, {"Description:", entry(record().Description)}});
}

void CostCenterGroupForm::check()
{
    // The limit itself passes: 12 is accepted and 13 is refused.
    if (record().No_ > maxCostCenterGroups)
        refuse(record().No_, warning("Cost center number may not exceed 12"));
    // Another number takes the old one away, as a delete does.
    if (!isNew() && record().No_ != stored().No_)
        checkDelete();
}

// Goes by the stored number, not the one typed, so that renumbering 3 to 5 is judged by the
// balances of group 3.
void CostCenterGroupForm::checkDelete()
{
    if (db().any<GLTransCCBalance>(db::is(&GLTransCCBalance::CC_No, stored().No_)))
        refuse(warning("Cannot delete because this cost center already has a balance"));
    // Group 0 can be neither deleted nor renumbered, even without a balance.
    if (stored().No_ == 0)
        refuse(warning("Cannot delete Cost Center Group = 0."));
}

std::optional<GLCostCenterNames> browseCostCenterGroups(Context& context, Request request)
{
    Browse<GLCostCenterNames> window(context, "TGLCostCenterNames", "Cost Center Group", request);
    window.setRights("Access|Insert|Change|Delete|Print|Print Book");
    window.rows().column("No", &GLCostCenterNames::No_, "@n2");
    window.rows().column("Description", &GLCostCenterNames::Description);
    // One row more than the highest number, so that groups 0 to 12 fit.
    window.rows().height(maxCostCenterGroups + 1).savesLayout();
    window.setCommands(Row{
        window.editedIn<CostCenterGroupForm>().needRights(WhenMissing::Disable),
        printButton(window, "5510035").needs("Print", WhenMissing::Hide),
        printButton(window, "5510056").text("Print Book").needs("Print Book", WhenMissing::Hide),
    });
    return window.run();
}

} // namespace vanto
