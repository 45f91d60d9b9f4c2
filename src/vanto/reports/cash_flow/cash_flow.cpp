/*
 * Lists, edits and prints a three-level classification: a cash-flow code names a subgroup, and a
 * subgroup names a group. Each master browse function builds its window, adds the columns and
 * hands it to `runMaster`, which ties in the matching form and the print button and then runs it.
 * The print button gets a report id that also stands in one of the report constants here, so the
 * two must stay equal. The select functions do not pass through `runMaster` and show a bare list
 * without commands of their own.
 */
#include "vanto/reports/cash_flow/cash_flow.h"

#include "suite/reports/printing.h"

namespace vanto {
namespace {

// A code with the descriptions of its subgroup and group, read in one query for the list and the
// report. Both descriptions are nullable because the left joins keep a code whose `GroupID2`
// matches no subgroup; an inner join would drop it from both.
struct ListedCode : GLCashFlow {
    QString SubgroupName;
    QString GroupName;

    static const db::Table& table()
    {
        using R = ListedCode;
        // The group is reached through `s.GroupID`, not from the code itself, so a code without a
        // subgroup has no group name either.
        static const db::Table table = GLCashFlow::table().joined(
            "ListedCode",
            "SELECT c.*, s.Description AS SubgroupName, g.Description AS GroupName FROM GLCashFlow c "
            "LEFT JOIN GLCFGroup2 s ON s.GroupID2 = c.GroupID2 LEFT JOIN GLCFGroup1 g ON g.GroupID = s.GroupID",
            {COLUMN(SubgroupName).width(200).nullable(), COLUMN(GroupName).width(200).nullable()});
        return table;
    }
};

// A subgroup with its group's description. One whose `GroupID` matches no group is still listed,
// with a null `GroupName`.
struct ListedSubgroup : GLCFGroup2 {
    QString GroupName;

    static const db::Table& table()
    {
        using R = ListedSubgroup;
        static const db::Table table = GLCFGroup2::table().joined(
            "ListedSubgroup",
            "SELECT s.*, g.Description AS GroupName FROM GLCFGroup2 s LEFT JOIN GLCFGroup1 g ON g.GroupID = s.GroupID",
            {COLUMN(GroupName).width(200).nullable()});
        return table;
    }
};

// Finishes and runs a master window whose columns the caller has already added. The result is the
// form's own record type, so a window over `ListedCode` returns a `GLCashFlow` without the joined
// descriptions.
template <class FormClass, class Listed>
std::optional<typename FormClass::Record> runMaster(Browse<Listed>& window, const QString& reportId)
{
    window.setRights("Access|Insert|Change|Delete|Print");
    // A login without the edit rights still sees those buttons, disabled, while the print button
    // disappears without "Print".
    window.setCommands(Row{window.template editedIn<FormClass>().needRights(WhenMissing::Disable),
                           printButton(window, reportId).needs("Print", WhenMissing::Hide)});
    return window.run();
}

void printCodes(suite::Report& report)
{
    // Any `IO` other than "O", an empty one included, prints as "Inflow". The browse window shows
    // the stored letter instead.
    report.list<ListedCode>(
        {.columns = {
             {"Cash Flow ID", &ListedCode::CashFlowID},
             {"Description", &ListedCode::Description},
             {"Sub Group", &ListedCode::SubgroupName},
             {"Group", &ListedCode::GroupName},
             {"I/O", [](const ListedCode& code) { return code.IO == "O" ? "Outflow" : "Inflow"; }},
         }});
}

void printSubgroups(suite::Report& report)
{
    // The last column prints the joined description of the group, not the `GroupID` that the
    // subgroup stores.
    report.list<ListedSubgroup>({.columns = {{"SubGroup", &ListedSubgroup::GroupID2},
                                             {"Description", &ListedSubgroup::Description},
                                             {"Group", &ListedSubgroup::GroupName}}});
}

void printGroups(suite::Report& report)
{
    report.list<GLCFGroup1>(
        {.columns = {{"Group ID", &GLCFGroup1::GroupID}, {"Description", &GLCFGroup1::Description}}});
}

// No code here refers to these three constants by name; constructing them at program start is
// their whole use. Their ids recur as literals in the browse functions: 5510036 for groups,
// 5510037 for subgroups and 5510038 for codes.
const suite::BuiltInReport
    groupReport({.id = "5510036", .title = "Master GL Cash Flow Group", .fill = printGroups});
const suite::BuiltInReport
    subgroupReport({.id = "5510037", .title = "Master GL Cash Flow Sub Group", .fill = printSubgroups});
const suite::BuiltInReport
    codeReport({.id = "5510038", .title = "Master GL Cash Flow Codes", .fill = printCodes});

} // namespace

CashFlowForm::CashFlowForm(Context& context, Request request, const GLCashFlow& code)
    : Form(context, "fGLCashFlow", request, code)
{
    setButtons({}, Row{okButton(), cancelButton()});
    // Read once while the form is built, so a subgroup added elsewhere while the form is open does
    // not join the list. The list shows descriptions, and the record keeps the `GroupID2`.
    const Choices subgroups =
        choicesOf(db().all<GLCFGroup2>(), &GLCFGroup2::GroupID2, &GLCFGroup2::Description);
    setBody(Fields{
        {"Cash Flow ID:", entry(record().CashFlowID)},
        {"Description:", textBox(record().Description)},
        {"Subgroup:", dropList(record().GroupID2, subgroups).withoutHistory()},
        {"I/O:", dropList(record().IO, Choices{{"I", "Inflow"}, {"O", "Outflow"}})},
    });
}

CashFlowSubgroupForm::CashFlowSubgroupForm(Context& context, Request request, const GLCFGroup2& subgroup)
    : Form(context, "fGLCFGroup2", request, subgroup)
{
    setButtons({}, Row{okButton(), cancelButton()});
    // As in the code form, the choices are a snapshot taken at construction: `GroupID` is stored
    // and the description is shown.
    const Choices groups = choicesOf(db().all<GLCFGroup1>(), &GLCFGroup1::GroupID, &GLCFGroup1::Description);
    setBody(Fields{
        {"Subgroup ID:", entry(record().GroupID2)},
        {"Description:", textBox(record().Description)},
        {"Group:", dropList(record().GroupID, groups).withoutHistory()},
    });
}

CashFlowGroupForm::CashFlowGroupForm(Context& context, Request request, const GLCFGroup1& group)
    : Form(context, "fGLCFGroup1", request, group)
{
    setButtons({}, Row{okButton(), cancelButton()});
    setBody(Fields{{"Group ID:", entry(record().GroupID)}, {"Description:", textBox(record().Description)}});
}

std::optional<GLCashFlow> browseCashFlowCodes(Context& context, Request request)
{
    Browse<ListedCode> window(context, "TGLCashFlow", "Cash Flow Codes", request);
    window.rows().column("Cash Flow ID", &ListedCode::CashFlowID).sortTitle("Cash Flow");
    window.rows().column("Description", &ListedCode::Description);
    window.rows().column("Sub Group", &ListedCode::SubgroupName);
    window.rows().column("Group", &ListedCode::GroupName);
    // Shows the raw "I" or "O", and is kept out of the choices for sorting.
    window.rows().column("I/O", &ListedCode::IO).noSortChoice();
    return runMaster<CashFlowForm>(window, "5510038");
}

std::optional<GLCFGroup2> browseCashFlowSubgroups(Context& context, Request request)
{
    Browse<ListedSubgroup> window(context, "TGLCFGroup2", "Cash Flow Subgroup", request);
    window.rows().column("SubGroup", &ListedSubgroup::GroupID2);
    window.rows().column("Description", &ListedSubgroup::Description);
    // Two columns carry the heading "Description". The sort title and the tip tell the group's
    // from the subgroup's own.
    window.rows()
        .column("Description", &ListedSubgroup::GroupName)
        .sortTitle("Group")
        .tip("The group's description");
    return runMaster<CashFlowSubgroupForm>(window, "5510037");
}

std::optional<GLCFGroup1> browseCashFlowGroups(Context& context, Request request)
{
    Browse<GLCFGroup1> window(context, "TGLCFGroup1", "Cash Flow Group", request);
    window.rows().column("Group ID", &GLCFGroup1::GroupID);
    window.rows().column("Description", &GLCFGroup1::Description);
    return runMaster<CashFlowGroupForm>(window, "5510036");
}

std::optional<GLCFGroup2> selectCashFlowSubgroup(Context& context, Request request)
{
    Browse<GLCFGroup2> window(context, "SelectGLCFGroup2", "Select a GLCFGroup2 Record", request);
    List<GLCFGroup2>& subgroups = window.rows();
    subgroups.column("Group ID 2", &GLCFGroup2::GroupID2);
    subgroups.column("Group ID", &GLCFGroup2::GroupID);
    // Cuts the description to its first 50 characters, which matches the width in the picture
    // "@s50".
    subgroups.column(
        "Description", [](const GLCFGroup2& row) { return row.Description.left(50); }, "@s50");
    ui::Tabs& orders =
        window.tabs({window.tab("GLC9:KEY1"), window.tab("GLC9:FK_GLCFGROU_REFERENCE_GLCFGROU")});
    // The tabs only switch the sort order of one list. Index 0 is the first tab and sorts by
    // `GroupID2`; the other sorts by `GroupID`, so the order of the tabs above must agree with
    // this test. The handler holds the local references, which stay valid until `run` returns.
    orders.onChange(
        [&] { subgroups.orderBy(orders.current() == 0 ? &GLCFGroup2::GroupID2 : &GLCFGroup2::GroupID); });
    window.setPlain();
    window.setBody(Stack{orders, subgroups});
    return window.run();
}

std::optional<GLCFGroup1> selectCashFlowGroup(Context& context, Request request)
{
    Browse<GLCFGroup1> window(context, "SelectGLCFGroup1", "Select a GLCFGroup1 Record", request);
    window.rows().column("Group ID", &GLCFGroup1::GroupID);
    // Only the first 10 characters are shown; the record that the window returns is not shortened
    // by this.
    window.rows().column("Description", [](const GLCFGroup1& row) { return row.Description.left(10); });
    window.setPlain();
    // With a single tab there is no order to switch, hence no change handler as in
    // `selectCashFlowSubgroup`.
    window.setBody(Stack{window.tabs({window.tab("GLC6:KEY1")}), window.rows()});
    return window.run();
}

} // namespace vanto
