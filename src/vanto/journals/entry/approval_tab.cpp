/*
 * Builds a tab with a document's approvers beside the approval rule that applies to it. Loading
 * the approver list also loads the rule, which the labels and the pane's visibility then read. The
 * options decide how much is shown and whether the approve button is placed.
 */
#include "vanto/journals/entry/approval_tab.h"

#include "ui/translator.h"

namespace vanto {

ApprovalTab::ApprovalTab(ui::Window& window, const Login& login, Options options)
    : options_(std::move(options)),
      rows_(window.listOf<ApprovalRow>([this, &window] { return read(window.db()); })),
      button_(window.action(
          [this] { return rows_.current() && rows_.current()->Approved ? "Unapprove" : "Approve"; }))
{
    button_.roomFor({"Approve", "Unapprove"});
    rows_.named("Approvers").height(3);
    rows_.markColumn("A", &ApprovalRow::Approved);
    if (!options_.brief)
        rows_.column("Group No", &ApprovalRow::GroupNo, "@n3");
    rows_.column("Approver No", &ApprovalRow::ApproverNo, "@n-7");
    rows_.column("Approver ID", &ApprovalRow::ApproverID, "@s12");
    if (!options_.brief)
        rows_.column("Approved Date", &ApprovalRow::ApprovedDate);

    // Approvers may act on their own row, whatever the case of the login's name. A supervisor may
    // also act on another's row, but only once it is approved, which means only to unapprove it.
    // The login is held by reference and must outlive the tab.
    button_.does([this] { options_.toggle(rows_.highlighted()); }).enabledWhen([this, &login] {
        const ApprovalRow* row = rows_.current();
        return row && (row->ApproverID.compare(login.CurrentLogin, Qt::CaseInsensitive) == 0 ||
                       (login.isSupervisor() && row->Approved));
    });

    Row content{rows_, characteristics(window)};
    // Without a toggle function the button stays off the tab, as its action would have nothing to
    // call.
    if (options_.toggle)
        content.add(Stack{button_});
    pane_ = &window.tab([this] { return options_.isApproved() ? "&Approved" : "&Approval"; }, content);
}

// Refreshes rule_ and setDescription_ besides returning the rows. A document without a rule gets
// an empty one, whose AppSetDtlID of 0 is the sign of that elsewhere.
std::vector<ApprovalRow> ApprovalTab::read(db::Database& db)
{
    const Document document = options_.document();
    rule_ = db.find<KXApprovalSetDtl>(GetPK_Approval(db, document)).value_or(KXApprovalSetDtl{});
    setDescription_ = db.find<KXApprovalSet>(rule_.AppSetID).value_or(KXApprovalSet{}).Description;
    return approvalRows(db, document);
}

Item ApprovalTab::characteristics(ui::Window& window)
{
    // Without a frame, which would take half the width from the approvers.
    Stack lines{window.heading(options_.heading)};
    if (!options_.brief) {
        // With hidesSetFromBystanders, the set's name is blank while the current row is unapproved
        // and the user may not act on it.
        lines.add(window.note([this] {
            const bool standsBy = rows_.current() && !rows_.current()->Approved && !button_.isEnabled();
            return options_.hidesSetFromBystanders && standsBy ? QString() : setDescription_;
        }));
    }
    // Wraps a text so that the choice between it and the dash is made when the label is drawn up,
    // not now, before any rule is read.
    const auto unlessDash = [this](std::function<QString()> text) {
        return [this, text] {
            return options_.dashesWithoutRule && rule_.AppSetDtlID == 0 ? QString("-") : text();
        };
    };
    lines.add(window.label(unlessDash([this] { return sequenceText(); })));
    // A partial rule with a Minimal of 2 reads "Partial, Minimal = 2".
    lines.add(window.label(unlessDash([this] {
        return rule_.Partial_ ? ui::translated("Partial") + ", Minimal = " + QString::number(rule_.Minimal)
                              : "Not Partial";
    })));
    // Without a rule the pane is hidden, unless the tab is brief or shows dashes in its place.
    return window.pane(lines).visibleWhen(
        [this] { return options_.brief || options_.dashesWithoutRule || rule_.AppSetDtlID != 0; });
}

QString ApprovalTab::sequenceText() const
{
    if (!rule_.Sequential_)
        return "Not Sequential";
    if (!options_.namesGrouping)
        return "Sequential";
    return rule_.ByGroup_ ? "Sequential, Group" : "Sequential, No Group";
}

} // namespace vanto
