#pragma once

#include "books/records/voucher_views.h"
#include "books/vouchers/gate.h"

// What a voucher line pays of its customer's or supplier's invoices.

namespace books {

/// The condition on vInvoiceToPay: the schedules of the line's party, in the line's currency.
db::Sql invoicesOf(const CATRDtl& line);
/// What the allocation can take of its schedule: what is open, and what it holds itself if it is stored.
Decimal openAmountFor(db::Database& db, const RPPmtAllocation& payment);

/// Stores the allocation, as a new one while its No_ is 0, and returns it as stored. It must name one of
/// invoicesOf() its line, and stay within what is open of it.
RPPmtAllocation savePaymentAllocation(db::Database& db, const RPPmtAllocation& payment);
void deletePaymentAllocation(db::Database& db, const RPPmtAllocation& payment);

struct LinePayments {
    int count = 0;
    Decimal allocated;
    Decimal unallocated;
};

LinePayments paymentsOf(db::Database& db, const CATRDtl& line);

/// What to propose for a new allocation: as much of the open amount as the line has left, if it has any.
Decimal proposedPayment(Decimal open, Decimal unallocated);

/// Makes the line's amounts follow its allocated total, and says whether that changed the line. Without a
/// standard rate or a rate of the cash account it refuses.
bool copyAllocatedTotal(db::Database& db, const CATRDtl& line);

/// Whether each line that has allocations, or whose kind of contra list demands them, is allocated in full.
bool isFullyAllocated(db::Database& db, const VoucherKey& voucher);
/// Whether an allocation rests on a receivables or payables document that was made from one of its lines.
bool isAllocatedElsewhere(db::Database& db, const CATRHdr& header);

} // namespace books
