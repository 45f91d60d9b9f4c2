#pragma once

#include "books/vouchers/faults.h"

// Approval of vouchers: the rows and the order are those of books/approval, the conditions are the kind's.

namespace books {

/// Makes the pending rows anew, by the rule of the type's approval set that the voucher's total reaches. It
/// does nothing once approval has begun, while a lock flag is set, or in a period that is closed for cash.
void CACreate_CATRHdr_Approval(db::Database& db, const VoucherKey& voucher);
/// Lets the header's Approved follow its rows.
void CATrHdr_CheckApproval(db::Database& db, const VoucherKey& voucher);

/// Who acts, and from where.
struct VoucherApprover {
    Actor actor;
    /// The login's period. Like the voucher's own it must be open for cash.
    int currentPeriod = 0;
    /// A receipt of checks is held to the rules of the single-entry form.
    bool singleEntry = false;
};

/// Whether no lock flag is set and both periods are open for cash.
bool mayApprovalChange(db::Database& db, const VoucherState& state, int currentPeriod);

// Each of these returns the first fault in its way, and then has approved or withdrawn nothing.

/// Approves the row, which must still be the approver's as it was `shown`.
Finding approveVoucher(db::Database& db, const VoucherKey& voucher, const ApprovalRow& shown,
                       const VoucherApprover& approver);
/// The header as a window shows it, against the row as the window last read it.
struct HeaderOnScreen {
    CATRHdr asRead;
    CATRHdr edited;
};

/// Withdraws the row's approval and logs that. The kinds that keep the window's header with the withdrawal
/// store `screen` as changeUnapprovedVoucher() does.
Finding unapproveVoucher(db::Database& db, const VoucherKey& voucher, const ApprovalRow& shown,
                         const VoucherApprover& approver, const std::optional<HeaderOnScreen>& screen = {});
/// Approves the approver's row of a voucher that has just been saved; RowMissing when there is none.
Finding ImmediateApproval(db::Database& db, const VoucherKey& voucher, const VoucherApprover& approver);

} // namespace books
