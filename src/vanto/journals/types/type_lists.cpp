/*
 * Shows journal types either one kind to a window or all three kinds on tabs, with buttons for
 * printing, counters and the copying of users. In the tabbed window the current tab decides the
 * kind, and the filter, the edit form, the report and the rights ask for it anew at each use. Both
 * windows share the numbering button and the copy window, but counters reached from the tabs can
 * only be changed, not added or deleted.
 */
#include "vanto/journals/types/type_lists.h"

#include "books/types/journal_types.h"
#include "suite/reports/printing.h"
#include "vanto/journals/types/copy_window.h"
#include "vanto/journals/types/counters.h"
#include "vanto/journals/types/type_form.h"

namespace vanto {
namespace {

const char* const numberingTip = "1 Manual, 2 Continuous, 3 Periodic, 4 YYMM, 5 YYYY";
const char* const listRights = "Access|Insert|Change|Delete|CopyUser|Numbering|Print";

Action& numberingButton(Browse<GLJournalType>& window, CounterUpkeep upkeep)
{
    return window.action("Numbering")
        .enabledWhen([&window] {
            // The current row is null when there is none, which disables the button. The action
            // below can therefore count on a highlighted row.
            const GLJournalType* type = window.rows().current();
            return type && type->numbering() != NumberingMode::Manual;
        })
        .does([&window, upkeep] {
            browseCounters(window.context(), Request::None, window.rows().highlighted().JournalType, upkeep);
        });
}

class AllTypes : public Browse<GLJournalType> {
public:
    AllTypes(Context& context, Request request)
        : Browse(context, "TGLType_Master", "Journal Types", request),
          sheet_(tabs({tab(kinds[0]->tabTitle), tab(kinds[1]->tabTitle), tab(kinds[2]->tabTitle)}))
    {
        setRights(
            listRights +
                QString("||||CopyUser_Sys|Numbering_Sys|Print_Sys||||CopyUser_Bud|Numbering_Bud|Print_Bud"),
            generalTypes.listName);
        rows().column("Journal Type", &GLJournalType::JournalType);
        rows().column("Description", &GLJournalType::Description);
        rows().column("Numbering", &GLJournalType::Numbering).tip(numberingTip);
        rows().column("Approval Set", &GLJournalType::AppSetID);
        // Passed as a function, so the condition follows the tab instead of staying with the kind
        // that was current at construction.
        rows().where([this] { return kind().flagged(); }).savesLayout();
        setBody(Stack{sheet_, rows().searchBox(), rows()});

        const Edits edits = editedBy([this](Request edit, const GLJournalType& type) {
            // A delete is the list's own, and does not ask for the right to open the kind's form.
            if (edit == Request::Delete)
                return Form<GLJournalType>(this->context(), name(), edit, type).run();
            return editJournalType(this->context(), edit, type, kind());
        });
        Action& print = action("&Print").does([this] { printReport(this->context(), kind().reportId); });
        Action& copy = action("Copy &Users").enabledWhen(rows().hasRow()).does([this] {
            copyTypeUsers(this->context(), rows().highlighted().JournalType, kind());
        });
        // The edit buttons stay visible without their rights and are merely disabled, while the
        // other three disappear on tabs whose right is missing.
        setCommands(Row{edits.needRights(WhenMissing::Disable), print.visibleWhen(tabHas("Print")),
                        numberingButton(*this, CounterUpkeep::ChangeOnly).visibleWhen(tabHas("Numbering")),
                        copy.visibleWhen(tabHas("CopyUser"))});
    }

private:
    // The order must match that of the tabs, because `kind` uses the tab's position as an index: 0
    // is general, 1 system and 2 budget.
    static constexpr std::array kinds{&generalTypes, &systemTypes, &budgetTypes};

    const TypeKind& kind() const { return *kinds.at(sheet_.current()); }

    // The suffix is added when the rule is asked, not when it is made: on the system tab, "Print"
    // becomes "Print_Sys". The rule holds `this`, so it must not outlive the window.
    Rule tabHas(const QString& right) const
    {
        return [this, right] { return has(right + kind().rightSuffix); };
    }

    ui::Tabs& sheet_;
};

} // namespace

std::optional<GLJournalType> browseJournalTypes(Context& context, Request request, const TypeKind& kind)
{
    Browse<GLJournalType> window(context, kind.listName, kind.listTitle, request);
    window.setRights(listRights);
    List<GLJournalType>& types = window.rows();
    types.column("JournalType", &GLJournalType::JournalType).sortTitle("Journal Type");
    types.column("Description", &GLJournalType::Description);
    types.column("Numbering", &GLJournalType::Numbering).tip(numberingTip);
    if (kind.isSystem)
        types.column("System Type", &GLJournalType::SystemType);
    types.column("App Set ID", &GLJournalType::AppSetID).sortTitle("Approval Set ID");
    types.where(kind.listed()).savesLayout();

    // This and the copy action below refer to the parameters, which works because the window is
    // run before the function returns.
    const Edits edits = window.editedBy(
        [&](Request edit, const GLJournalType& type) { return editJournalType(context, edit, type, kind); });
    Action& print = printButton(window, kind.reportId, "Master Journal Type");
    // Only the budget list ties printing to a row; the other two can print while empty.
    if (kind.isBudget)
        print.enabledWhen(types.hasRow());
    Action& copy = window.action("Copy &User").enabledWhen(types.hasRow()).does([&] {
        copyTypeUsers(context, types.highlighted().JournalType, kind);
    });
    window.setCommands(Row{edits.needRights(WhenMissing::Disable), print.needs("Print", WhenMissing::Hide),
                           numberingButton(window, CounterUpkeep::Full).needs("Numbering", WhenMissing::Hide),
                           copy.needs("CopyUser", WhenMissing::Hide)});
    return window.run();
}

std::optional<GLJournalType> browseAllJournalTypes(Context& context, Request request)
{
    return AllTypes(context, request).run();
}

Response copyTypeUsers(Context& context, const QString& fromType, const TypeKind& kind)
{
    // Targets must match both flags exactly. A system type that also carries the budget flag can
    // thus be the source, since its list shows it, but is not offered as a target.
    const auto types = context.db().all<GLJournalType>(kind.flagged());
    return runCopyWindow(
        context,
        {
            .name = kind.copyName,
            .title = kind.copyTitle,
            .source = fromType,
            .targets = choicesOf(types, &GLJournalType::JournalType, &GLJournalType::JournalType),
            .copy = [&](const QString& toType) { GLCopyGLJournalTypeUsers(context.db(), fromType, toType); },
        });
}

} // namespace vanto
