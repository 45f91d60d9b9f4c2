/*
 * Derives a voucher's kind from its DocType and decides whether its stored state still allows
 * editing. voucherState() gathers the header and the facts around it; whyOnlyShown() words the
 * outcome for a viewer, and lockEditableVoucher() turns it into an exception for a writer.
 */
#include "books/vouchers/gate.h"

#include "books/records/periods.h"
#include "books/vouchers/checks.h"

namespace books {

QString docTypeOf(VoucherKind kind)
{
    return QString::number(int(kind));
}

VoucherKind kindOf(const CATRHdr& header)
{
    // Text that is not a number gives 0, which is no VoucherKind.
    return VoucherKind(header.DocType.toInt());
}

bool isCheckVoucher(VoucherKind kind)
{
    // Relies on the order of the enumerators: deposits and cancellations lie between the two ends,
    // and a kind inserted there would become a check voucher too.
    return kind >= VoucherKind::ReceivedChecks && kind <= VoucherKind::IssuedChecks;
}

bool takesUpChecks(VoucherKind kind)
{
    return kind == VoucherKind::Deposit || kind == VoucherKind::CancelledChecks;
}

QString usualSide(VoucherKind kind)
{
    using enum VoucherKind;
    const bool pays =
        kind == CashDisbursement || kind == BankDisbursement || kind == IssuedChecks || kind == Settlement;
    return pays ? "D" : "C";
}

db::Sql rowsOfLine(const CATRDtl& line)
{
    return VoucherKey(line).rows() && db::Sql("CA_DetSys = ?", line.CA_DetSys);
}

Document approvalOf(const VoucherKey& voucher)
{
    static const DocumentKind vouchers{.module = "CA",
                                       .numberLabel = "trno",
                                       .headers = "CATRHdr",
                                       .rows = "CATRHdrApproval",
                                       .id = "CATRSys",
                                       .rule = "h.AppSetDtlID",
                                       .isVoid = "h.Void_ = 1"};
    return {vouchers, voucher.site, voucher.id};
}

QString whyOnlyShown(const VoucherState& state)
{
    // The first reason that holds is given. By the last test only EditLock can still make
    // isClosed() true.
    return state.header.Approved   ? "The voucher is approved, so this can only be viewed."
           : state.isUnderApproval ? "The voucher is being approved, so this can only be viewed."
           : state.hasMovedCheck   ? "A check of the voucher has moved on, so this can only be viewed."
           : state.isClosed()      ? "The voucher is locked, so this can only be viewed."
                                   : "";
}

VoucherState voucherState(db::Database& db, const VoucherKey& voucher, db::Lock lock)
{
    // The header comes first, so that with a lock the facts below are read while it is held.
    VoucherState state{db.reread(CATRHdr{voucher.site, voucher.id}, lock)};
    state.isUnderApproval = GETDETAILAPPROVED(db, approvalOf(voucher));
    state.hasMovedCheck = isCheckVoucher(kindOf(state.header)) && CA_CheckClear(db, voucher) > 0;
    state.hasLines = db.any<CATRDtl>(voucher.rows());
    return state;
}

VoucherState lockEditableVoucher(db::Database& db, const VoucherKey& voucher)
{
    // The tests below match VoucherState::isClosed() and must stay in step with it. ApprovalLock
    // alone does not stop a writer here; takesLines() covers it.
    VoucherState state = voucherState(db, voucher, db::Lock::Exclusive);
    if (state.header.Approved)
        throw core::Error("The voucher is approved.");
    if (state.isUnderApproval)
        throw core::Error("Approval of the voucher has begun.");
    if (state.hasMovedCheck)
        throw core::Error("A check of the voucher has been deposited, rejected, cleared or cancelled.");
    if (state.header.EditLock)
        throw core::Error("The voucher is locked.");
    return state;
}

bool isClosedForCash(db::Database& db, int period)
{
    const auto row = db.find<KXPeriod>(period);
    // Every status other than Open counts as closed.
    return row && row->CAStatus != PeriodStatus::Open;
}

} // namespace books
