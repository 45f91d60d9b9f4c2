#pragma once

#include "books/records/cash_masters.h"
#include "books/records/rates.h"
#include "books/vouchers/approval.h"
#include "vanto/cashforms/editor_kinds.h"
#include "vanto/journals/entry/approval_tab.h"

namespace vanto {

/// What all voucher editors share: the header with its date, type, rate and number, approval, saving and
/// closing. A new voucher's header is stored on opening and removed again by Cancel. Lines and all that
/// belongs to them are stored as they are entered.
class VoucherForm : public Form<CATRHdr> {
protected:
    VoucherForm(Context& context, const EditorKind& editor, Request request, const CATRHdr& header);

    const EditorKind& editor() const { return editor_; }
    /// As stored, and as of the last readState().
    const VoucherState& state() const { return state_; }
    const CATrType& type() const { return type_; }
    const QString& cashCurrency() const { return cashCurrency_; }
    bool isReadOnly() const { return isViewing() || state_.isClosed(); }
    Rule whileEditable() const;
    bool hasTypeDateAndRate() const;
    /// The header has a new rate that the lines on screen do not show.
    bool awaitsReopening() const { return awaitsReopening_; }

    /// Ties the control to the right, if this editor has a right of that name.
    template <class Control>
    Control& governed(Control& control, const QString& right)
    {
        if (editor_.knowsRight(right))
            control.needs(right,
                          editor_.disablingRights.contains(right) ? WhenMissing::Disable : WhenMissing::Hide);
        return control;
    }

    // The header's fields. Each is declared by one call.

    /// "Date:", "Type:", "Rate ID:", "Rate Type:" and "Std Rate:".
    Fields dateTypeAndRate();
    Field& numberField();
    Field& manualReferenceField();
    Field& entityField();
    ui::Pane& approvalPane() { return governed(approvals_.pane(), "Approve"); }
    /// In the bar at the foot, before " Immediate Approve".
    void addCommands(Item commands);

    /// After lines have changed: a voucher that was opened for a change gets the approvers of its new total.
    void RefreshApprovalRows();

    void opening() override;
    void readState() override;
    void checkClose(Response response) override;

    /// After a date, a type or a Rate ID has been accepted.
    virtual void headerChanged() {}
    /// The first of OK's checks that is the editor's own.
    virtual void checkRequiredFields() {}
    /// A message has named this line.
    virtual void pointAtLine(int /*number*/) {}

private:
    // voucher_header.cpp
    void openNewVoucher();
    std::optional<Message> whyDateIsOutside() const;
    void acceptDate();
    void checkDateAgainstChecks();
    void acceptType();
    void chooseRatePeriod(bool isForDate);
    void acceptRatePeriod();
    void takeStandardRate(Decimal rate, const QString& noticeEnding);
    void tellNoStandardRate();
    void acceptNumber();
    bool isNumberedByHand() const { return type_.Numbering == NumberingMode::Manual; }

    // voucher_form.cpp
    void prime() override;
    void checkNumberAndRate(bool forApproval = false);
    void store() override;
    void check() override;
    void checkNewHeader();
    void save() override;
    void saved() override;
    void checkDelete() override;
    void erase() override;
    Field& immediateBox();
    bool mayApproveAtOnce() const;
    VoucherApprover approver() const;
    void toggleApproval(const ApprovalRow& row);
    void report(const Finding& found, Occasion occasion);
    void refuseAny(const std::vector<Fault>& faults);
    bool hasUnsavedChanges() const;
    /// Says whether there was one to tell of.
    bool tellOfIncompleteSplit();

    const EditorKind& editor_;
    ApprovalTab approvals_;
    Field* immediate_ = nullptr;
    VoucherState state_;
    CATrType type_;
    /// The header as the window showed it when it had opened.
    CATRHdr asOpened_;
    KXXRType rateType_;
    QString cashCurrency_;
    bool approvalMayChange_ = false;
    bool approvesAtOnce_ = false;
    bool enforcesServerDate_ = false;
    /// False from opening a new voucher, and from a date without a rate period, until a rate is found.
    bool hasFoundRate_ = true;
    bool awaitsReopening_ = false;
    bool wasApprovalPressed_ = false;
};

/// Makes the voucher's approval rows anew, unless the login's period is closed for cash.
void renewApprovalRows(Context& context, const VoucherKey& voucher);

} // namespace vanto
