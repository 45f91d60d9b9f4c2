/*
 * Lets the user browse, edit and select approval sets, each with its rules and their approvers.
 * The nested dialogs work on copies in memory: an approver is copied back into its rule when its
 * dialog completes, a rule into the form's vector likewise, and the database sees nothing of it
 * until the form stores the set with all its rules. Both inner lists share the same helpers, which
 * number the rows in order to find the item that a row stands for.
 */
#include "books/company/approval_sets.h"

#include "suite/masters/masters.h"
#include "suite/settings.h"
#include "suite/users.h"
#include "suite/windows.h"
#include "ui/translator.h"

namespace suite {
namespace {

using books::KXApprovalSet;
using books::KXApprovalSetDtl;
using books::RuleWithApprovers;
using Approver = books::KXApprovalSetUsers;
using namespace vocabulary;

/// A row of a list that is held in memory until its set is saved.
template <class T>
struct Numbered {
    // Counted from 1, so the item's index is number - 1. It holds only until the items change,
    // because deleting one moves up those after it.
    int number = 0;
    T item;
};

// The list keeps a reference to `items` and builds its rows from it at each reading, so the vector
// must outlive the window and may change in between.
template <class T>
List<Numbered<T>>& listOver(ui::Window& window, const std::vector<T>& items)
{
    auto& list = window.listOf<Numbered<T>>([&items] {
        std::vector<Numbered<T>> rows;
        for (const T& item : items)
            rows.push_back({int(rows.size()) + 1, item});
        return rows;
    });
    list.column("No", &Numbered<T>::number, "@n_3");
    list.height(6);
    return list;
}

/// `edit` shows an item in a dialog and says whether that was completed.
template <class T, class Edit>
Edits editsOver(List<Numbered<T>>& list, std::vector<T>& items, Edit edit)
{
    // The row arrives as a copy, and `edit` changes only that copy. A cancelled dialog therefore
    // leaves the items as they were, including any approvers edited inside a rule. An insert goes
    // to the end of the vector, wherever the highlight is.
    return list.editedBy([&items, edit](Request request, Numbered<T> row) {
        if (request == Request::Delete)
            items.erase(items.begin() + row.number - 1);
        else if (edit(row.item))
            (request == Request::Insert ? items.emplace_back() : items[row.number - 1]) = row.item;
    });
}

bool editApprover(Context& context, Approver& approver, bool byGroup)
{
    // Raised before the dialog is built, so that a new approver's 0 becomes 1 even when the group
    // field stays hidden.
    approver.GroupNo = std::max(approver.GroupNo, 1);
    Dialog dialog(context, "fKXApprovalSetUsers", "Approver");
    const Choices logins = choicesOf(users(context.db()), &KXUser::LoginID, describe);
    dialog.setBody(Fields{
        {"Login ID:", dialog.dropList(approver.LoginID, logins).required()},
        {"Group:", dialog.entry(approver.GroupNo, "@n_3").required().visibleWhen([=] { return byGroup; })}});
    return dialog.run() == Response::Completed;
}

bool editRule(Context& context, RuleWithApprovers& edited)
{
    // A reference into the edited copy: the check boxes write to it, and the conditions below read
    // it to show the Group column and to enable the number of approvals.
    KXApprovalSetDtl& rule = edited.rule;
    Dialog dialog(context, "fKXApprovalSetDtl", "Approval Rule");
    auto& approvers = listOver(dialog, edited.approvers);
    approvers.column(
        "Approver ID", [](const auto& row) { return row.item.LoginID; }, "@s25");
    approvers.column("Group", [](const auto& row) { return row.item.GroupNo; }).visibleWhen([&] {
        return rule.ByGroup_;
    });
    const Edits edits = editsOver(approvers, edited.approvers, [&](Approver& approver) {
        return editApprover(context, approver, rule.ByGroup_);
    });

    dialog.setBody(
        Stack{Fields{{"From Amount:",
                      Row{dialog.entry(rule.FromAmount, Picture::amount(amountDecimals(context.db()))),
                          dialog.note(context.login().Ccy1)}}},
              dialog.checkBox("&Sequential: they approve in the order listed", rule.Sequential_),
              dialog.checkBox("By &group: the order runs between groups", rule.ByGroup_),
              dialog.checkBox("&Partial: some of them are enough", rule.Partial_),
              Fields{{"Approvals Needed:",
                      dialog.entry(rule.Minimal, "@n_3").enabledWhen([&] { return rule.Partial_; })}},
              approvers, edits});
    dialog.onOk([&] {
        // The check comes first and sees the group numbers as they were entered, before they are
        // levelled and sorted.
        books::checkRule(edited);
        // Groups are hidden unless the rule uses them, and must not then decide the order unseen.
        for (Approver& approver : edited.approvers)
            approver.GroupNo = rule.ByGroup_ ? approver.GroupNo : 1;
        // A stable sort keeps the listed order within a group, which counts when approval is
        // sequential: A in group 2, B in 1 and C in 2 become B, A, C. Without groups all the
        // numbers are 1 and nothing moves.
        std::ranges::stable_sort(edited.approvers, {}, &Approver::GroupNo);
    });
    return dialog.run() == Response::Completed;
}

// A sequential rule by group that needs two approvals gives "Sequential, by group, 2 needed". Each
// phrase is translated by itself, before the commas join them.
QString characteristicsOf(const KXApprovalSetDtl& rule)
{
    QStringList words{rule.Sequential_ ? "Sequential" : "Any order"};
    if (rule.ByGroup_)
        words << "by group";
    words << (rule.Partial_ ? QString("%1 needed").arg(rule.Minimal) : "all needed");
    for (QString& word : words)
        word = ui::translated(word);
    return words.join(", ");
}

QString approversOf(const RuleWithApprovers& rule)
{
    QStringList logins;
    for (const Approver& approver : rule.approvers)
        logins << approver.LoginID;
    return logins.join(", ");
}

class ApprovalSetForm : public Form<KXApprovalSet> {
public:
    ApprovalSetForm(Context& context, Request request, KXApprovalSet set)
        : Form(context, "fKXApprovalSet", request, std::move(set)),
          rules_(books::rulesOfSet(db(), record().AppSetID))
    {
        // The list refers to rules_, a member, so both live as long as the form.
        auto& rules = listOver(*this, rules_);
        rules.column(
            "From Amount", [](const auto& row) { return row.item.rule.FromAmount; },
            Picture::amount(amountDecimals(db())));
        rules.column(
            "Approval", [](const auto& row) { return characteristicsOf(row.item.rule); }, "@s28");
        rules.column(
            "Approvers", [](const auto& row) { return approversOf(row.item); }, "@s40");
        // The rule that editRule() gets is the row's copy, together with its approvers;
        // editsOver() puts it back into rules_ only if the dialog completes.
        const Edits edits =
            editsOver(rules, rules_, [&context](RuleWithApprovers& rule) { return editRule(context, rule); });

        setBody(Stack{
            Fields{{"Approval Set ID:",
                    entry(record().AppSetID).upperCase().required().readOnly([this] { return !isNew(); })},
                   {"Description:", entry(record().Description)}},
            heading("Rules"),
            paragraph(
                "A journal follows the rule with the lowest amount, a voucher the highest that its total reaches."),
            rules, edits});
    }

private:
    void store() override
    {
        // A change hands over the set as it was stored next to the edited one, while rules_ goes
        // as a whole in both cases: which rules were added, changed or deleted is not recorded
        // here.
        if (isNew())
            books::addApprovalSet(db(), record(), rules_);
        else
            books::changeApprovalSet(db(), stored(), record(), rules_);
    }

    std::vector<RuleWithApprovers> rules_;
};

void addColumns(List<KXApprovalSet>& sets)
{
    sets.column("App Set ID", &KXApprovalSet::AppSetID);
    sets.column("Description", &KXApprovalSet::Description);
    sets.height(12);
}

} // namespace

void browseApprovalSets(Context& context)
{
    Browse<KXApprovalSet> window(context, "TKXApprovalSet", "Approval Sets");
    // The same list stands under this access name in guardedWindows(), as a text of its own, so a
    // change here has to be repeated there.
    window.setRights("Access|Insert|Change|Delete");
    window.setCommands(window.editedIn<ApprovalSetForm>().needRights(WhenMissing::Disable));
    addColumns(window.rows());
    window.run();
}

std::optional<KXApprovalSet> SELECTKXAPPROVALSET(Context& context, const QString& setId)
{
    Browse<KXApprovalSet> window(context, "SelectKXApprovalSet", "Select an Approval Set", Request::Select);
    addColumns(window.rows());
    // Only the id is filled in for the row to highlight; the other fields keep their defaults.
    window.rows().highlight(KXApprovalSet{setId});
    return window.run();
}

} // namespace suite
