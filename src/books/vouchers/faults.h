#pragma once

#include "books/vouchers/gate.h"

// What can stand in the way of saving, approving or unapproving a voucher.

namespace books {

enum class Fault {
    None,

    // Its content
    MalformedNumber,
    NoLines,
    NegativeTotal,     ///< in the first working currency
    NegativeCashTotal, ///< in the cash account's
    CoupleIncomplete,
    NoEmployee,
    SplitIncomplete,
    DefaultCostCenter,
    AmountOnDefaultCostCenter,
    CheckEntity,
    ChecksDiffer,          ///< from the lines, in the first working currency
    ChecksDifferAsEntered, ///< in their own currencies
    ReceiptUnbalanced,     ///< of a single-entry receipt
    EntitiesOnBothSides,
    NotFullyAllocated,

    // What has come to rest on it
    Settled,
    Allocated,
    Reconciled,
    CoupleReconciled,
    AllocationNotReturnable,
    CheckMoved,
    CheckRejected,

    // The approval row; only approving and unapproving find these
    Locked, ///< by a flag, or by a period that is closed for cash
    RowMissing,
    RowChanged,
    OutOfTurn,
};

struct Finding {
    Fault fault = Fault::None;
    /// Of SplitIncomplete: the first such line.
    int line = 0;
    /// Of OutOfTurn: who has to act first.
    Refusal order = Refusal::None;

    /// Whether something was found.
    explicit operator bool() const { return fault != Fault::None; }
};

/// The first of these faults that the stored voucher has.
Finding findFault(db::Database& db, const VoucherKey& voucher, const std::vector<Fault>& faults);

} // namespace books
