#pragma once

#include "books/approval/approval.h"
#include "books/records/vouchers.h"

// What a voucher is, and what its state allows. Every routine that writes a voucher is one transaction that
// locks the header and tests its stored state first. What it cannot do, it throws as core::Error.

namespace books {

/// The numbers are the DocType, and the transaction code by which the drill-down knows a voucher.
enum class VoucherKind {
    CashReceipt = 1,
    CashDisbursement,
    BankReceipt,
    BankDisbursement,
    ReceivedChecks,
    Deposit,
    CancelledChecks,
    IssuedChecks,
    Settlement,
};

QString docTypeOf(VoucherKind kind);
VoucherKind kindOf(const CATRHdr& header);
bool isCheckVoucher(VoucherKind kind);
/// A deposit or a cancellation: its checks are copies of other vouchers' checks.
bool takesUpChecks(VoucherKind kind);
/// The side of its positive lines: "C" where the cash account is debited, "D" where it is credited.
QString usualSide(VoucherKind kind);

/// Any record of a voucher converts to its key.
struct VoucherKey {
    template <class R>
    requires requires(R record) { record.CATRSys; }
    VoucherKey(const R& record) : site(record.SiteID), id(record.CATRSys) {}

    QString site;
    int id = 0;

    /// The condition on any of the voucher's tables.
    db::Sql rows() const { return db::Sql("SiteID = ? AND CATRSys = ?", site, id); }
};

/// The condition on the splits, checks and payment allocations of a line.
db::Sql rowsOfLine(const CATRDtl& line);

/// For GETDETAILAPPROVED(), GetPK_Approval() and the other readers of books/approval.
Document approvalOf(const VoucherKey& voucher);

struct VoucherState {
    CATRHdr header;
    bool isUnderApproval = false;
    bool hasMovedCheck = false;
    bool hasLines = false;

    /// Closed for editing: nothing but its couple number and its bank fields can change.
    bool isClosed() const { return header.Approved || header.EditLock || isUnderApproval || hasMovedCheck; }
    /// Whether lines can be added and deleted.
    bool takesLines() const { return !isClosed() && !header.ApprovalLock; }
    bool isApprovalLocked() const { return header.ApprovalLock || header.EditLock; }
};

VoucherState voucherState(db::Database& db, const VoucherKey& voucher, db::Lock lock = db::Lock::None);

/// Why what a closed voucher opens can only be viewed, in words for the user; empty while it is open.
QString whyOnlyShown(const VoucherState& state);

/// The gate: locks the header for the running transaction, and throws if the voucher is closed for editing.
VoucherState lockEditableVoucher(db::Database& db, const VoucherKey& voucher);

/// An unknown period counts as open.
bool isClosedForCash(db::Database& db, int period);

} // namespace books
