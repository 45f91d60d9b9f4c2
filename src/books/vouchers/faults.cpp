/*
 * Finds the first fault of a stored voucher from a list that the caller gives. The header is read
 * once, then the faults are tested in the list's order, each with its own query on lines, splits,
 * checks or allocations. Testing stops at the first hit, so the order of the list decides which of
 * several faults is reported.
 */
#include "books/vouchers/faults.h"

#include "books/records/company.h"
#include "books/vouchers/checks.h"
#include "books/vouchers/lines.h"
#include "books/vouchers/payments.h"
#include "books/vouchers/single_entry.h"
#include "books/vouchers/store.h"

namespace books {

namespace {

using db::Sql;

bool differ(Decimal a, Decimal b)
{
    return a.rounded(2) != b.rounded(2);
}

bool mayBeNegative(db::Database& db, const CATRHdr& header)
{
    // The kind is tested first, so the setting is read for cash disbursements only.
    return kindOf(header) == VoucherKind::CashDisbursement &&
           vouchers::setting(db, "CA_AllowApproveNegCashDisb") != 0;
}

/// A first line that moves money between two cash accounts must name the opposite voucher's type and list.
bool isCoupleIncomplete(db::Database& db, const CATRHdr& header)
{
    const auto line = db.first<CATRDtl>(VoucherKey(header).rows());
    if (!line || !db.find<KXSetup>(1).value_or(KXSetup{}).CoupleCheck)
        return false;
    // Completed twice below: once for the lists that hold the line's contra account list, once for
    // the voucher's own type. Both must lead to a cash account of some voucher type.
    const QString cashList = "SELECT 1 FROM CAContraAccList l JOIN CATrType t ON t.COAID = l.COAID WHERE ";
    return (line->CoupleTRType.isEmpty() || line->CoupleListID.isEmpty()) &&
           db.exists(Sql(cashList + "l.ListID = ?", line->ListID)) &&
           db.exists(Sql(cashList + "t.TRType = ?", header.TRType));
}

bool isReceiptUnbalanced(db::Database& db, const CATRHdr& header)
{
    const ReceiptTotals totals = receiptTotals(db, header);
    return differ(totals.receivables, totals.received);
}

bool hasFault(db::Database& db, const CATRHdr& header, Fault fault)
{
    const VoucherKey voucher = header;
    // A lambda, so that the view of sums is read only for the faults that compare a total.
    const auto totals = [&] { return db.get<vSumCATRDtl>(voucher.site, voucher.id); };
    const Sql onDefault = voucher.rows() && Sql("CC_ID = ?", defaultCostCenter);

    using enum Fault;
    switch (fault) {
    case MalformedNumber: return header.TRNo.isEmpty() || header.TRNo.startsWith(':');
    case NoLines: return !db.any<CATRDtl>(voucher.rows());
    case NegativeTotal: return totals().TAmount1.isNegative() && !mayBeNegative(db, header);
    case NegativeCashTotal: return totals().TAmountCA.isNegative() && !mayBeNegative(db, header);
    case CoupleIncomplete: return isCoupleIncomplete(db, header);
    case NoEmployee: return header.Advance_ && header.EmployeeID.isEmpty();
    case SplitIncomplete: return CATRHdr_CheckCC(db, voucher) != 0;
    case DefaultCostCenter: return db.any<CATRCCDtl>(onDefault);
    // Narrower than DefaultCostCenter: a split row on the default cost center passes here as long
    // as its amount is 0.
    case AmountOnDefaultCostCenter: return db.any<CATRCCDtl>(onDefault && "Amount <> 0");
    case CheckEntity: return CATRHdr_CheckEntity(db, voucher) != 0;
    case ChecksDiffer: return differ(checksAmount1(db, voucher), totals().TAmount1);
    case ChecksDifferAsEntered: return differ(checksAmount(db, voucher), totals().TAmount);
    case ReceiptUnbalanced: return isReceiptUnbalanced(db, header);
    case EntitiesOnBothSides: return spansEntitiesOnBothSides(db, header);
    case NotFullyAllocated: return !isFullyAllocated(db, voucher);
    // A voided settlement does not count, so it leaves the advance free.
    case Settled: return header.Advance_ && db.any<CATRHdr>(Sql("AdvanceNo = ? AND Void_ = 0", header.TRNo));
    case Allocated: return isAllocatedElsewhere(db, header);
    case Reconciled: return header.Reconciled || header.BankDate.isValid();
    case CoupleReconciled:
        // The couple is found by number, through the lines of this voucher.
        return db.any<CATRHdr>(
            Sql("Reconciled = 1 AND TRNo IN (SELECT CoupleTRNo FROM CATRDtl WHERE ?)", voucher.rows()));
    case AllocationNotReturnable:
        return vouchers::setting(db, "CA_DefAcc") == 1 && CA_CheckReturnAllocation(db, voucher) > 0;
    case CheckMoved: return CA_CheckClear(db, voucher) != 0;
    case CheckRejected: return CA_CheckReject(db, voucher) != 0;
    // These concern the approval row, not the voucher's content, so asking for them here finds
    // nothing.
    case None:
    case Locked:
    case RowMissing:
    case RowChanged:
    case OutOfTurn: break;
    }
    return false;
}

} // namespace

Finding findFault(db::Database& db, const VoucherKey& voucher, const std::vector<Fault>& faults)
{
    const auto header = db.get<CATRHdr>(voucher.site, voucher.id);
    for (const Fault fault : faults) {
        // Only SplitIncomplete carries a line number, for which its check runs a second time.
        if (hasFault(db, header, fault))
            return {fault, fault == Fault::SplitIncomplete ? CATRHdr_CheckCC(db, voucher) : 0};
    }
    return {};
}

} // namespace books
