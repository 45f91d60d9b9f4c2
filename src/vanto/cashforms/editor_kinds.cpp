/*
 * Keeps what differs between the voucher editors as constant rows of titles, rights, rules and
 * wording, and turns a fault found in a voucher into the messages that its editor shows. A caller
 * takes the row for a voucher kind, or the separate single-entry row, and hands it back with a
 * finding and an occasion to get the text. The rows are built once at program start and only read
 * afterwards, so references to them stay valid while the program runs. Two helpers serve the forms
 * themselves: a note for closed vouchers and a picture for amounts.
 */
#include "vanto/cashforms/editor_kinds.h"

#include "books/records/company.h"
#include "ui/translator.h"
#include "vanto/journals/entry/approving.h"

namespace vanto {
namespace {

using enum VoucherKind;

// knowsRight() splits this at the bars and compares whole names, so a space beside a bar would
// make that right unknown to the editor.
const QString cashRights =
    "Access|Insert|Change|Delete|General|Remark|Approve|CostCenter|PmtAllocation|TrDate";
// The cash rights with Check and Immediate added. A right meant for every editor has to go into
// both strings, and also into the Settlement and single-entry rows, which spell out their own
// lists.
const QString checkRights =
    "Access|Insert|Change|Delete|General|Remark|Approve|CostCenter|Check|PmtAllocation|Immediate|TrDate";

// Must stay above the table, which copies it: objects in one file are initialised in the order
// they are written, and a row built earlier would copy a string that does not exist yet.
const QString typeRefusedWithStop = EditorWording().typeRefused + ".";
// Only the stop is added here. %1 and %2 remain in the text, to be filled in once the period is
// known.
const Message dateOutsideWithStop = information(EditorWording().dateOutside.text + ".");

// One row for each kind, found by `kind`, so the order of rows is free but a second row for a kind
// would never be reached. A member left out takes its default from EditorKind or EditorWording:
// CashDisbursement names no lineForm and so gets "WZ_DETAIL1". Members that are named must follow
// the order of their declaration.
const EditorKind editors[] = {
    {.kind = CashReceipt,
     .procedure = "WZ_CashInForm",
     .accessName = "fCashReceipt",
     .rights = cashRights,
     .newTitle = "New Cash Receipt ",
     .changeTitle = "Change/View Cash Receipt ",
     .lineForm = "WZ_DETAIL2",
     .advances = Advances::ByTheBox,
     .words = {.typeRefused = typeRefusedWithStop,
               .dateOutside = dateOutsideWithStop,
               .refreshedAfterDate = ".",
               .refreshedAfterRate = "."}},
    {.kind = CashDisbursement,
     .procedure = "WZ_CashOutForm",
     .accessName = "fCashDisbursement",
     .rights = cashRights,
     .newTitle = "New Cash Disbursement ",
     .changeTitle = "Change/View Cash Disbursement",
     .advances = Advances::ByTheLines,
     .words = {.deleteRefused = warning("Cannot delete approved record."),
               .noRatePeriodForDate =
                   information("There is no apPropriate Exchange Rate ID for this type.")}},
    {.kind = BankReceipt,
     .procedure = "WZ_BankInForm",
     .accessName = "fBankReceipt",
     .rights = cashRights,
     .newTitle = "New Bank Receipt  ",
     .changeTitle = "Change/View Bank Receipt ",
     .lineForm = "WZ_DETAIL2",
     .advances = Advances::ByTheBox,
     .words = {.deleteRefused = warning("Cannot delete Approved record."),
               .splitOnClosing = {"same with detail amount"}}},
    {.kind = BankDisbursement,
     .procedure = "WZ_BankOutForm",
     .accessName = "fBankDisbursement",
     .rights = cashRights,
     .newTitle = "New Bank Disbursement",
     .changeTitle = "Change/View Bank Disbursement",
     .advances = Advances::ByTheLines,
     .disablingRights = {"General", "Remark", "CostCenter"},
     .words = {.deleteRefused = warning("Cannot delete Approved record."),
               .dateOutside = dateOutsideWithStop,
               .refreshedAfterDate = ".",
               .refreshedAfterRate = ".",
               .splitOfLine = "same with detail amount."}},
    {.kind = ReceivedChecks,
     .procedure = "WZ_ReceiveCheck1Form",
     .accessName = "fReceiveChecks",
     .rights = checkRights,
     .newTitle = "New Receive Checks",
     .changeTitle = "Change/View Receive Checks",
     .totalFault = Fault::ChecksDiffer,
     .words = {.dateOutside = dateOutsideWithStop, .splitOfLine = "same with detail amount."}},
    {.kind = Deposit,
     .procedure = "WZ_DepositeForm",
     .accessName = "fDepositRecChecks",
     .rights = checkRights,
     .newTitle = "New Deposit Received Checks",
     .changeTitle = "Change/View Deposit Received Checks",
     .totalFault = Fault::ChecksDifferAsEntered,
     .words = {.typeRefused = typeRefusedWithStop,
               .dateOutside = information("Transaction Date must be between %1 AND %2 for this period."),
               .refreshedAfterDate = ".",
               .splitOnClosing = {"100%.", "same with detail amount."}}},
    {.kind = CancelledChecks,
     .procedure = "WZ_ClearIssueForm",
     .accessName = "fCancelIssueChecks",
     .rights = checkRights,
     .newTitle = "New Cancel Issued Checks",
     .changeTitle = "Change/View Cancel Issued Checks",
     .totalFault = Fault::ChecksDiffer,
     .words = {.refreshedAfterRate = ".",
               .splitOnClosing = {"same with detail amount"},
               .checkTotalOnSaving = "Check amount is not same with voucher total"}},
    {.kind = IssuedChecks,
     .procedure = "WZ_IssueForm",
     .accessName = "fIssueChecks",
     .rights = checkRights,
     .newTitle = "New Issue Checks",
     .changeTitle = "Change/View Issue Checks",
     .advances = Advances::ByTheLines,
     .disablingRights = {"PmtAllocation"},
     .words = {.typeRefused = typeRefusedWithStop,
               .refreshedAfterDate = ".",
               .refreshedAfterRate = ".",
               .splitOfLine = "100%",
               .splitOnClosing = {"100%."}}},
    {.kind = Settlement,
     .procedure = "WZ_CashSettleForm",
     .accessName = "fCashSettled",
     .rights = "Access|Insert|Change|Delete|TDate",
     .newTitle = "New Advance Settlement",
     .changeTitle = "Change/View Advance Settlement",
     .lineForm = "WZ_DETAIL3",
     .advances = Advances::Always,
     .words = {.typeRefused = typeRefusedWithStop,
               .refreshedAfterDate = ".",
               .refreshedAfterRate = ".",
               .splitOfLine = "100%",
               .splitOnClosing = {"100%."}}},
};

// Kept outside the table because it shares the kind ReceivedChecks with a row there, and a search
// by kind returns just one row. Tests on `kind` therefore treat both editors alike; `singleEntry`
// is what separates them. noRatePeriodForDate is not given, so it copies the noRatePeriodForType
// set here, the warning, and not the default information.
const EditorKind singleEntry{
    .kind = ReceivedChecks,
    .procedure = "WZ_ReceiveCheck2Form",
    .accessName = "WZ_ReceiveCheck2Form",
    .rights = "Access|List1|List2|List3|List4|TrDate|List5|List6|List7|List8|List9|List10",
    .newTitle = "New Receive Checks",
    .changeTitle = "Change/View Receive Checks",
    .contentFault = Fault::EntitiesOnBothSides,
    .totalFault = Fault::ReceiptUnbalanced,
    .singleEntry = true,
    .words = {.deleteRefused = warning("It cannot be deleted.", Icon::Stop),
              .dateOutside = warning(EditorWording().dateOutside.text, Icon::Stop),
              .noRatePeriodForType = warning(EditorWording().noRatePeriodForType.text, Icon::Information),
              .noStandardRate = {"WARNING: 2nd currency rate for period %1 unavailable."},
              .splitOnClosing = {"100%", "same with detail amount"}}};

// `line` is the number shown to the user, taken from the finding.
std::vector<Message> splitMessages(const EditorKind& editor, int line, Occasion occasion)
{
    const auto message = [line](const QString& ending) {
        return warning(ui::translated("Cost Center total for line detail = %1 must be " + ending).arg(line));
    };
    std::vector<Message> messages{message(editor.words.splitOfLine)};
    // Issued checks word the rule as "100%", and on immediate approval the default wording follows
    // as a second message. The other editors and occasions give one message.
    if (editor.kind == IssuedChecks && occasion == Occasion::ImmediateApproval)
        messages.push_back(message(EditorWording().splitOfLine));
    return messages;
}

Message unapprovalDenied(const QString& reason)
{
    return warning("Access Denied!|Cannot unapprove document because " + reason + ".", Icon::Stop);
}

} // namespace

// For ReceivedChecks this gives the row of the ordinary editor. Whether the single-entry one
// applies has to be asked of isSingleEntry().
const EditorKind& editorKind(VoucherKind kind)
{
    const auto* editor = std::ranges::find(editors, kind, &EditorKind::kind);
    // A kind without a row throws instead of returning a null or a default, so callers can use the
    // reference unchecked. A new VoucherKind needs its row before a voucher of that kind is
    // opened.
    if (editor == std::end(editors))
        throw core::Error("The voucher is of no known kind.");
    return *editor;
}

const EditorKind& singleEntryKind()
{
    return singleEntry;
}

bool isSingleEntry(Context& context, VoucherKind kind)
{
    // All three must hold: the kind, the login's ReceiveCheck and a setup value of 2. The setup
    // record is read last, and only when the first two hold; if it is missing, a default-built one
    // stands in for it.
    return kind == ReceivedChecks && context.login().ReceiveCheck &&
           context.db().find<KXSetup>(1).value_or(KXSetup{}).COLUMN_5.toInt() == 2;
}

// The result depends on three things: the fault, the occasion, and for some faults the editor. An
// empty list does not prove that there was no fault, since some faults are deliberately left
// unspoken on some occasions.
std::vector<Message> messagesFor(const EditorKind& editor, const Finding& found, Occasion occasion)
{
    const bool saving = occasion == Occasion::Saving;
    const bool immediately = occasion == Occasion::ImmediateApproval;
    // Without its stop, because the cases below differ in just that.
    const QString checkTotal = "Check amount is not same with voucher total";

    using enum Fault;
    switch (found.fault) {
    case None: break;
    case MalformedNumber:
        return {warning("Cannot approve document with malformed transaction number (:nnn...).")};
    case NoLines: return {warning("Access Denied !|Transaction detail is empty.")};
    case NegativeTotal:
    case NegativeCashTotal: return {warning("Cannot approve document with negative amount.")};
    case CoupleIncomplete:
        return {warning("Cannot approve document with empty CoupleTRType or CoupleListID.")};
    case NoEmployee: return {warning("Cannot approve document with empty EmployeeID.")};
    case SplitIncomplete: return splitMessages(editor, found.line, occasion);
    case DefaultCostCenter:
    case AmountOnDefaultCostCenter:
        // Only the single-entry editor speaks of saving here. Elsewhere, and when it approves,
        // both cost center faults get the common approval refusal.
        if (saving && editor.singleEntry)
            return {warning("Cannot save transaction with default \"0\" cost center ID")};
        return {approvalRefusal(Refusal::DefaultCostCenter)};
    case CheckEntity:
        return {warning("Cannot approve document !|Entity header must be same with entity check(s).")};
    case ChecksDiffer:
    // On saving the editor's own words count: CancelledChecks ends without a stop, the others with
    // one. When approving, the text is the same for all editors.
    case ChecksDifferAsEntered: return {warning(saving ? editor.words.checkTotalOnSaving : checkTotal + ".")};
    case ReceiptUnbalanced: return {warning(immediately ? checkTotal : checkTotal + ".", Icon::Stop)};
    case EntitiesOnBothSides:
        // Approving says "Approve"; saving and immediate approval both say "OK".
        return {warning(QString("Inter-entity requirements violation. Cannot %1 this transaction.")
                            .arg(occasion == Occasion::Approving ? "Approve" : "OK"),
                        Icon::Stop)};
    case NotFullyAllocated: return {warning("Access Denied !|Amount is not fully allocated.")};
    case Settled: return {warning("Cannot unapprove !|This transaction has been settled")};
    case Allocated: return {warning("Cannot unapprove !|This transaction has been allocated")};
    case Reconciled: return {warning("Cannot unapprove !|This transaction has been reconciled")};
    case AllocationNotReturnable:
        return {warning("Cannot unapprove !|This transaction cannot return allocation")};
    case CoupleReconciled: return {unapprovalDenied("some detail has been reconciled")};
    case CheckRejected: return {unapprovalDenied("this check is already Rejected")};
    case CheckMoved:
        // Any kind but IssuedChecks gets "deposited", the single-entry editor included.
        return {unapprovalDenied(editor.kind == IssuedChecks ? "this check is already cleared"
                                                             : "this check is already deposited")};
    // Silent on immediate approval: the break leads to the empty list at the end. The same goes
    // for a missing row below.
    case Locked:
        if (!immediately)
            return {warning("The voucher is locked, or its period is closed for cash.", Icon::Stop)};
        break;
    case RowMissing:
        // Only the two receipt editors report this. For the other kinds a missing approval row
        // yields no message on any occasion.
        if (!immediately && (editor.kind == CashReceipt || editor.kind == BankReceipt))
            return {warning("Approval record not found.")};
        break;
    case RowChanged: return {information("Approval list changed, Please approve again!")};
    case OutOfTurn: {
        // The check editors refuse out of turn with the stop sign, the cash editors with a plain warning.
        Message refusal = approvalRefusal(found.order);
        // approvalRefusal() supplies the text for the order found; only the icon is changed here,
        // on a copy, so the wording stays common to all editors.
        if (!editor.hasChecks())
            refusal.icon = Icon::Exclamation;
        return {refusal};
    }
    }
    // Reached by None and by the cases that break. The switch has no default, so a Fault added
    // without a case would also end here, unreported.
    return {};
}

Item closedVoucherNote(ui::Window& form, db::Database& db, Request request, const VoucherKey& voucher)
{
    // A voucher with id 0 has no stored state to look up, and a form opened for anything but
    // viewing needs no reason.
    if (request != Request::View || voucher.id == 0)
        return {};
    const QString why = whyOnlyShown(voucherState(db, voucher));
    // A voucher may be opened for viewing although nothing forbids changing it; then there is no
    // reason to give and no paragraph.
    if (why.isEmpty())
        return {};
    return form.paragraph(why);
}

Picture cashPicture(db::Database& db, const QString& style)
{
    // Only the exact text "4" gives four decimals. Any other value, or no setting at all, gives
    // two: "@n-25" becomes "@n-25.4" or "@n-25.2".
    return style + (suite::GETCONFIG(db, "CA_AmtFormat", "2") == "4" ? ".4" : ".2");
}

} // namespace vanto
