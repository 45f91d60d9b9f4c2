#pragma once

#include "books/approval/approval.h"
#include "books/records/approval.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The approvers of a journal or a voucher, with the rule that governs them. Keep it as a member of the
/// window and put pane() among the window's tabs; it reads its own state after every action.
class ApprovalTab {
public:
    struct Options {
        /// Asked at each refresh. One that is not stored yet has no approvers and no rule.
        std::function<Document()> document;
        /// While it holds, the tab is captioned "Approved".
        Rule isApproved;
        /// Adds the button. It gets the highlighted row: an approved one is to be unapproved, any other
        /// approved.
        std::function<void(const ApprovalRow&)> toggle;
        /// A sequential rule reads "Sequential, Group" or "Sequential, No Group".
        bool namesGrouping = false;
        /// The set's description is left out on a pending row that the login cannot approve.
        bool hidesSetFromBystanders = false;
        /// For a mere view: no group, date or set description, and the rule is shown even when there is none.
        bool brief = false;
        /// Without a rule the box stays, with "-" for each of its texts.
        bool dashesWithoutRule = false;
        /// Above the rule. The vouchers speak of it in the singular.
        QString heading = "Approval Characteristics";
    };

    ApprovalTab(ui::Window& window, const Login& login, Options options);
    ApprovalTab(const ApprovalTab&) = delete;
    ApprovalTab& operator=(const ApprovalTab&) = delete;

    ui::Pane& pane() const { return *pane_; }
    List<ApprovalRow>& rows() const { return rows_; }
    /// Enabled on the login's own row, and for a supervisor on any approved one. Add the document's own
    /// conditions with enabledWhen().
    Action& button() const { return button_; }

private:
    std::vector<ApprovalRow> read(db::Database& db);
    Item characteristics(ui::Window& window);
    QString sequenceText() const;

    Options options_;
    List<ApprovalRow>& rows_;
    Action& button_;
    ui::Pane* pane_ = nullptr;
    KXApprovalSetDtl rule_;
    QString setDescription_;
};

} // namespace vanto
