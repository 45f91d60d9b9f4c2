// Opening, approving, saving and closing a voucher.

#include "vanto/cashforms/voucher_form.h"
#include "ui/translator.h"

#include "books/records/periods.h"
#include "books/vouchers/header.h"
#include "books/vouchers/lines.h"
#include "core/clock.h"
#include "vanto/journals/entry/approving.h"

namespace vanto {

VoucherForm::VoucherForm(Context& context, const EditorKind& editor, Request request, const CATRHdr& header)
    : Form(context, editor.procedure, request, header), editor_(editor),
      approvals_(*this, login(),
                 {.document = [this] { return approvalOf(stored()); },
                  .isApproved = [this] { return state_.header.Approved; },
                  .toggle = [this](const ApprovalRow& row) { toggleApproval(row); },
                  .namesGrouping = !editor.singleEntry,
                  .hidesSetFromBystanders = true,
                  .dashesWithoutRule = true,
                  .heading = "Approval Characteristic"}),
      enforcesServerDate_(suite::configNumber(db(), "CA_ENFORCE_SERVER_DATE") != 0), hasFoundRate_(!isNew())
{
    setRights(editor.rights, editor.accessName);
    // Some titles end in blanks, which the translation table does not hold.
    const auto titled = [](QString title, const QString& number) {
        const QString words = title.trimmed();
        return title.replace(words, ui::translated(words)) + "  (" + number + ")";
    };
    setTitles(titled(editor.newTitle, ui::translated("New")), titled(editor.changeTitle, record().TRNo));
    approvals_.button().enabledWhen([this] { return !isNew() && approvalMayChange_; });
    okButton().enabledWhen([this] { return hasFoundRate_ || isReadOnly(); });
    immediate_ = &immediateBox();
    addCommands({});
}

void VoucherForm::addCommands(Item commands)
{
    setButtons(Row{std::move(commands), *immediate_}, Row{okButton(), cancelButton(), helpButton()});
}

Rule VoucherForm::whileEditable() const
{
    return [this] { return !state_.isClosed(); };
}

/// The server's day, and for a settlement the workstation's. Opening tells of a day outside the login's
/// period and leaves the date to be typed.
void VoucherForm::prime()
{
    const QDate day = editor_.settles() ? core::today() : db().now().date();
    record() = {.SiteID = login().CurrentSiteID,
                .EntityID = login().CurrentEntityID,
                .PeriodID = login().CurrentPeriod,
                .XRPeriod = db().find<KXXRPeriod>(login().CACurrentXRPeriod) ? login().CACurrentXRPeriod : 0,
                .TRDate = day,
                .TRType = record().TRType,
                .ADDED_BY = login().CurrentLogin,
                .DocType = docTypeOf(editor_.kind)};
}

void VoucherForm::opening()
{
    if (isNew()) {
        approvesAtOnce_ = login().CAImmediateApprove && mayApproveAtOnce();
        openNewVoucher();
    } else {
        record().CHANGED_BY = login().CurrentLogin;
    }
    asOpened_ = record();
}

void VoucherForm::readState()
{
    state_ = isStored() ? voucherState(db(), stored()) : VoucherState{};
    approvalMayChange_ = mayApprovalChange(db(), state_, login().CurrentPeriod);
    type_ = db().find<CATrType>(record().TRType).value_or(CATrType{});
    cashCurrency_ = cashCurrencyOf(db(), record());
    const auto ratePeriod = db().find<KXXRPeriod>(record().XRPeriod).value_or(KXXRPeriod{});
    rateType_ = db().find<KXXRType>(ratePeriod.XRType).value_or(KXXRType{});
}

// Approval

Field& VoucherForm::immediateBox()
{
    Field& box = checkBox("Immediate Approve", approvesAtOnce_);
    return governed(box, "Immediate").enabledWhen([this] { return isNew() && mayApproveAtOnce(); });
}

bool VoucherForm::mayApproveAtOnce() const
{
    const QString right = editor_.hasChecks() ? "Immediate" : "Approve";
    return !editor_.knowsRight(right) || has(right);
}

VoucherApprover VoucherForm::approver() const
{
    return {actorOf(login()), login().CurrentPeriod, editor_.singleEntry};
}

/// Approving stores the header first. A withdrawal leaves the screen as it is: some kinds store it with the
/// withdrawal, and the others keep the edits for OK.
void VoucherForm::toggleApproval(const ApprovalRow& row)
{
    readState();
    const bool approves = !row.Approved;
    if (approves && approvalMayChange_ && !state_.header.Approved) {
        checkNumberAndRate(true);
        storeNow();
    }
    const Finding found =
        approves ? approveVoucher(db(), stored(), row, approver())
                 : unapproveVoucher(db(), stored(), row, approver(), HeaderOnScreen{stored(), record()});
    report(found, Occasion::Approving);
    wasApprovalPressed_ |= !found;
    rereadKeepingEdits();
}

void VoucherForm::RefreshApprovalRows()
{
    if (request() != Request::Change || state_.isClosed())
        return;
    renewApprovalRows(context(), stored());
    approvals_.rows().highlightFirst();
}

void renewApprovalRows(Context& context, const VoucherKey& voucher)
{
    if (!isClosedForCash(context.db(), context.login().CurrentPeriod))
        CACreate_CATRHdr_Approval(context.db(), voucher);
}

void VoucherForm::report(const Finding& found, Occasion occasion)
{
    for (const Message& message : messagesFor(editor_, found, occasion))
        tell(message);
    if (found.fault == Fault::EntitiesOnBothSides)
        focus(record().ManualRef);
    if (found.line != 0)
        pointAtLine(found.line);
}

// Saving

/// The drill-down finds a voucher by its number alone, and its amounts rest on the rate period. OK selects
/// the missing one; Approve says why it does nothing.
void VoucherForm::checkNumberAndRate(bool forApproval)
{
    if (state_.isClosed())
        return;
    const auto why = [forApproval](const char* text) {
        return forApproval ? std::optional(warning(text)) : std::nullopt;
    };
    if (!isNew() && record().TRNo.isEmpty())
        refuse(record().TRNo, why("Cannot approve document with empty transaction number."));
    if (record().XRPeriod == 0)
        refuse(record().XRPeriod, why("Cannot approve document with empty Rate ID."));
}

void VoucherForm::store()
{
    if (!isNew())
        checkNumberAndRate();
    if (isStored())
        changeVoucher(db(), stored(), record());
    else
        record() = addVoucher(db(), record());
}

void VoucherForm::check()
{
    readState();
    if (isNew())
        checkNewHeader();
    checkNumberAndRate();
    if (!state_.isClosed())
        checkRequiredFields();
    storeNow();
    if (!record().Approved && !record().EditLock)
        refuseAny(editor_.editableFaults);
    refuseAny({editor_.contentFault});
    if (!editor_.settles())
        refreshVoucherTotals(db(), stored());
    renewApprovalRows(context(), stored());
    refuseAny({editor_.totalFault});
}

void VoucherForm::checkNewHeader()
{
    if (record().TRDate.isNull())
        refuse(record().TRDate);
    if (const auto outside = whyDateIsOutside())
        refuse(record().TRDate, outside);
    if (record().TRType.isEmpty())
        refuse(record().TRType);
    if (!editor_.singleEntry && record().TRNo.startsWith(':'))
        record().TRNo.clear();
    if (isNumberedByHand() && record().TRNo.isEmpty())
        refuse(record().TRNo);
}

void VoucherForm::refuseAny(const std::vector<Fault>& faults)
{
    if (const Finding found = findFault(db(), stored(), faults)) {
        report(found, Occasion::Saving);
        refuse();
    }
}

void VoucherForm::save()
{
    store();
    if (isNew())
        numberVoucher(db(), stored(), login().CurrentPeriod);
    else
        CATrHdr_CheckApproval(db(), stored());
}

void VoucherForm::saved()
{
    if (isNew() && approvesAtOnce_ && mayApproveAtOnce()) {
        report(ImmediateApproval(db(), stored(), approver()), Occasion::ImmediateApproval);
        reread();
    }
    // Only a locked voucher gets this far with such a split, and there it cannot be put right.
    if (editor_.hasChecks() && !record().Approved)
        tellOfIncompleteSplit();
}

// Closing and deleting

void VoucherForm::checkClose(Response response)
{
    if (response == Response::Cancelled && hasUnsavedChanges() &&
        !ask({"Are you sure you want to cancel the changes?", "Confirm Cancel", Icon::Question}))
        refuse();
    if (!editor_.hasChecks() && !voucherState(db(), stored()).isClosed() && tellOfIncompleteSplit())
        refuse();
}

/// Cancel takes a new voucher away with its lines. A voucher that was there keeps what has been stored of it
/// already, such as its lines and a new rate.
bool VoucherForm::hasUnsavedChanges() const
{
    if (isEditPending())
        return true;
    CATRHdr shown = record();
    if (isNew())
        return shown != asOpened_ || db().any<CATRDtl>(VoucherKey(stored()).rows());
    // Opening has made the login the one who changed it, which is no edit of the user's.
    shown.CHANGED_BY = stored().CHANGED_BY;
    return shown != stored();
}

bool VoucherForm::tellOfIncompleteSplit()
{
    const auto line = db().find<CATRDtl>(stored().SiteID, stored().CATRSys, CATRHdr_CheckCC(db(), stored()));
    if (!line || isClosedForCash(db(), login().CurrentPeriod))
        return false;
    const QString code = db().get<GLCOA>(line->COAID).Code;
    for (const QString& ending : editor_.words.splitOnClosing)
        tell(warning(ui::translated("Cost Center total for Account Code = %1 must be " + ending).arg(code)));
    pointAtLine(line->CA_DetSys);
    return true;
}

void VoucherForm::checkDelete()
{
    if (voucherState(db(), stored()).isClosed())
        refuse(editor_.words.deleteRefused);
}

void VoucherForm::erase()
{
    deleteVoucher(db(), stored());
}

} // namespace vanto
