#pragma once

#include "books/vouchers/gate.h"

#include <array>

// A receipt of checks in single-entry form has ten fixed lines: seven of receivables that it settles, two of
// further cash, and one of rounding. Its customer stands in HdrRemarks, and its checks belong to line 1.

namespace books {

inline constexpr int fixedLineCount = 10;
inline constexpr int receivableLineCount = 7;

/// What the line with this number has before any contra list: its key, side and customer.
CATRDtl fixedLine(const CATRHdr& header, int number);

struct DefaultLines {
    /// The lines whose account is not that of the customer's ledger group. They are stored with the mark "#".
    std::vector<int> misfits;
    /// Which of the group's accounts was expected: the receivable one, or the one for deferred payment.
    bool expectsReceivable = false;
};

/// Replaces the voucher's lines by one without amount on each of these contra lists that exists. It refuses
/// once the voucher holdsEntries().
DefaultLines BuildDefaultLines(db::Database& db, const VoucherKey& voucher,
                               const std::array<QString, fixedLineCount>& lists);

/// Whether it has a line with an amount, a check or a payment allocation.
bool holdsEntries(db::Database& db, const VoucherKey& voucher);

struct ReceiptTotals {
    Decimal receivables;
    Decimal checks;
    /// The checks, the cash and the rounding.
    Decimal received;
    Decimal allocated;
};

/// In the first working currency.
ReceiptTotals receiptTotals(db::Database& db, const CATRHdr& header);
/// The same in the cash account's currency, each converted once.
ReceiptTotals receiptTotalsInCash(db::Database& db, const CATRHdr& header);

/// Whether both sides span several entities, the cash account counting as a debit.
bool spansEntitiesOnBothSides(db::Database& db, const CATRHdr& header);

} // namespace books
