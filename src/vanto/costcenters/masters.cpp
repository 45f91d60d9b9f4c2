/*
 * Maintains the cost centers of one group through a master list, an edit form, a printed list and
 * a lookup of the open ones. The group number picks the rows and also shapes the master's window
 * names and report id. The master reads the group's name when it opens and hands it to the form
 * for the title. Edits go through editCostCenter, which passes on only the record's key.
 */
#include "vanto/costcenters/masters.h"

#include "suite/reports/printing.h"
#include "ui/translator.h"

namespace vanto {
namespace {

// Pads the group to two digits, so 3 gives "TvGLcc03" and 12 gives "TvGLcc12".
QString numbered(const QString& stem, int group)
{
    return stem + QString::number(group).rightJustified(2, '0');
}

// Group 1 has report 5510005 and group 12 has 5510016. The print button and the report definitions
// both take the id from here, so they stay in step.
QString reportIdOf(int group)
{
    return QString::number(5510004 + group);
}

class CostCenterForm : public Form<GLCostCenter> {
public:
    CostCenterForm(Context& context, Request request, const GLCostCenter& costCenter,
                   const QString& groupName)
        : Form(context, numbered("fvGLcc", costCenter.CC_No), request, costCenter)
    {
        setRights("Access|Blocked");
        setTitle(ui::translated("Update") + ' ' + groupName);
        setButtons({}, Row{okButton(), cancelButton()});
        // The ID is part of the key, so it can be typed only for a new cost center.
        setBody(Fields{
            {"CC ID:", entry(record().CC_ID).readOnly([this] { return !isNew(); })},
            {"Description:", entry(record().Description)},
            {"Register Date:", Row{display([this] { return record().REGISTERDATE.date(); }, "@d6-"),
                                   display([this] { return record().REGISTERDATE.time(); }, "@t4"), stretch}},
            {"", checkBox("Blocked", record().Closed).needs("Blocked", WhenMissing::Disable)},
        });
    }

private:
    void prime() override
    {
        record().REGISTERUSER = login().CurrentLogin;
        record().REGISTERDATE = db().now();
    }

    // CHANGEUSER has to be set before Form::store() writes the record. A new record is left
    // without one, as it already carries its registering user.
    void store() override
    {
        if (!isNew())
            record().CHANGEUSER = login().CurrentLogin;
        Form::store();
    }
};

void addColumns(List<GLCostCenter>& list)
{
    list.column("CC ID", &GLCostCenter::CC_ID).sortTitle("ID");
    list.column("Description", &GLCostCenter::Description);
    list.orderBy(&GLCostCenter::CC_ID);
}

void printCostCenters(suite::Report& report, int group)
{
    // A group without a name record prints without a subtitle.
    if (const auto name = report.db.find<GLCostCenterNames>(group))
        report.subtitle(name->Description);
    report.list<GLCostCenter>({
        .columns = {{"CC ID", &GLCostCenter::CC_ID},
                    {"Description", &GLCostCenter::Description},
                    {"Register Date", [](const GLCostCenter& center) { return center.REGISTERDATE.date(); }},
                    {"Blocked", &GLCostCenter::Closed}},
        .where = db::is(&GLCostCenter::CC_No, group),
    });
}

// Each group has a report of its own. The group is captured by value because the filling runs
// later, when the report is printed.
const suite::BuiltInReport masterReports(maxCostCenterGroups, [](int group) {
    return suite::ReportDefinition{
        .id = reportIdOf(group), .title = "Master Cost Center", .fill = [group](suite::Report& report) {
            printCostCenters(report, group);
        }};
});

class CostCenterMaster : public Browse<GLCostCenter> {
public:
    CostCenterMaster(Context& context, Request request, int group)
        : Browse(context, numbered("TvGLcc", group), "Cost Center", request, GLCostCenter::ofGroup(group)),
          group_(group)
    {
        setRights("Access|Insert|Change|Delete|Print");
        addColumns(rows());
        rows().savesLayout();
        // Reads groupName_ when an edit starts, not here: it is still empty in the constructor and
        // is filled by opening().
        const Edits edits = editedBy([this](Request edit, const GLCostCenter& costCenter) {
            return editCostCenter(this->context(), edit, costCenter, group_, groupName_);
        });
        setCommands(Row{edits.needRights(WhenMissing::Disable),
                        printButton(*this, reportIdOf(group)).needs("Print", WhenMissing::Hide)});
    }

private:
    void opening() override
    {
        // Without a group record the title stays "Cost Center" and groupName_ stays empty.
        if (const auto group = db().find<GLCostCenterNames>(group_)) {
            groupName_ = group->Description;
            setTitle(groupName_);
        } else {
            tell({"Cost Center Name not defined"});
        }
    }

    int group_;
    QString groupName_;
};

} // namespace

std::optional<GLCostCenter> editCostCenter(Context& context, Request request, const GLCostCenter& costCenter,
                                           int group, const QString& groupName)
{
    // For an insert the ID is blank whatever row was passed, so that a new record does not start
    // from an existing key.
    const GLCostCenter key{group, request == Request::Insert ? QString() : costCenter.CC_ID};
    return CostCenterForm(context, request, key, groupName).run();
}

std::optional<GLCostCenter> browseCostCenters(Context& context, Request request, int group)
{
    return CostCenterMaster(context, request, group).run();
}

std::optional<GLCostCenter> listOpenCostCenters(Context& context, Request request, int group)
{
    Browse<GLCostCenter> window(context, "TGLCostCenterID", "Cost Center", request);
    window.setRights("Access|Insert|Change|Delete", "TGLCostCenterNames");
    addColumns(window.rows());
    // A blocked cost center drops out of this lookup but stays in the master, where it can be
    // unblocked.
    window.rows().where(db::is(&GLCostCenter::CC_No, group) && db::is(&GLCostCenter::Closed, false));
    return window.run();
}

} // namespace vanto
