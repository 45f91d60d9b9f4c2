/*
 * Lists and edits the cost-center groups of one account, each with a default center. The list
 * reads a joined table that adds the names to the GLCOACCDTL rows, while the form edits the plain
 * row. The account id is passed along from the browse to the form and is put into the row just
 * before editing.
 */
#include "vanto/accounts/account_groups.h"

#include "books/accounts/chart.h"

namespace vanto {
namespace {

class AccountGroupForm : public Form<GLCOACCDTL> {
public:
    AccountGroupForm(Context& context, Request request, const GLCOACCDTL& group)
        : Form(context, "fGLCOACC", request, group)
    {
        setTitle("Cost Center for this Account");
        const auto groups = [this] {
            return choicesOf(db().all<GLCostCenterNames>(), &GLCostCenterNames::No_,
                             &GLCostCenterNames::Description);
        };
        const auto openCenters = [this] {
            return choicesOf(db().all<GLCostCenter>(db::is(&GLCostCenter::CC_No, record().CC_No) &&
                                                    db::is(&GLCostCenter::Closed, false)),
                             &GLCostCenter::CC_ID, &GLCostCenter::Description);
        };
        // A center that has been closed since it was chosen is missing from openCenters. It is
        // found here by group and id, so the stored row shows a description.
        const auto closedCenter = [this] {
            return db()
                .find<GLCostCenter>(record().CC_No, record().CC_ID)
                .value_or(GLCostCenter{})
                .Description;
        };
        // A center is identified within its group, so accepting a group clears the center, and one
        // from the new group has to be chosen.
        setBody(Fields{
            {"Cost Center Group:",
             dropList(record().CC_No, groups).required().onAccept([this] { record().CC_ID.clear(); })},
            {"Default Cost Center:",
             dropList(record().CC_ID, openCenters).required().unlistedAs(closedCenter)},
        });
        setButtons({}, Row{okButton(), cancelButton()});
    }

private:
    void checkDelete() override
    {
        if (isUsedByCostCenterTemplate(db(), stored()))
            refuse(warning("It is used by CC Template and cannot be deleted.", Icon::Stop));
    }
};

} // namespace

const db::Table& NamedAccountGroup::table()
{
    using R = NamedAccountGroup;
    // The left join keeps a row whose default center is not found, and coalesce turns the missing
    // name into an empty text. The inner join drops a row whose group number has no entry in
    // GLCostCenterNames. Centers are matched on both columns because CC_ID alone does not tell the
    // group.
    static const db::Table table = GLCOACCDTL::table().joined(
        "NamedAccountGroup",
        "SELECT g.*, n.Description AS GroupName, coalesce(c.Description, '') AS DefaultName FROM GLCOACCDTL g "
        "JOIN GLCostCenterNames n ON n.No_ = g.CC_No "
        "LEFT JOIN GLCostCenter c ON c.CC_No = g.CC_No AND c.CC_ID = g.CC_ID",
        {COLUMN(GroupName).width(25), COLUMN(DefaultName).width(25)});
    return table;
}

std::optional<GLCOACCDTL> editAccountGroup(Context& context, Request request, int coaid, GLCOACCDTL group)
{
    // Set before the form is built, so an inserted row, too, belongs to this account.
    group.COAID = coaid;
    return AccountGroupForm(context, request, group).run();
}

std::optional<GLCOACCDTL> browseAccountGroups(Context& context, int coaid, Request request)
{
    Browse<NamedAccountGroup> window(context, "BrowseGLCOACC", "Browse GLCost Center", request);
    window.setRights("Access|Insert|Change|Delete");
    List<NamedAccountGroup>& list = window.rows();
    list.column("CC_No", &NamedAccountGroup::GroupName);
    list.column("CC_Description", &NamedAccountGroup::DefaultName);
    list.height(maxCostCenterGroups).where(db::is(&GLCOACCDTL::COAID, coaid));
    // The handler captures by reference, which holds because the window is run before this
    // function returns.
    const Edits edits = window.editedBy(
        [&](Request edit, const GLCOACCDTL& group) { return editAccountGroup(context, edit, coaid, group); });
    window.setBody(Stack{Fields{{"COA ID:", window.display(coaid)}}, list});
    window.setCommands(edits.needRights(WhenMissing::Disable));
    return window.run();
}

} // namespace vanto
