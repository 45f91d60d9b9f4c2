/*
 * Records which invoices a voucher line pays and compares those sums with the line's amount. Each
 * allocation carries two keys, that of its line and that of the invoice schedule it draws on.
 * Saving locks the voucher, then the schedule, and only then tests party, currency and open
 * amount. Saving or deleting an allocation leaves the line's amount alone; copyAllocatedTotal() is
 * the step that makes the line follow.
 */
#include "books/vouchers/payments.h"

#include "books/vouchers/header.h"
#include "books/vouchers/lines.h"
#include "books/vouchers/store.h"

namespace books {

namespace {

using db::Sql;

// Serves both as a query condition and, in openAmountFor(), to compare the schedules of two
// allocations.
Sql isScheduleOf(const RPPmtAllocation& payment)
{
    return Sql("SiteID = ? AND Sys = ? AND No_ = ?", payment.SchSiteID, payment.SchSys, payment.SchNo_);
}

// The amount needs the sign of what is open and may not exceed it in size: -30 fits into -50, but
// 30 does not. Zero never fits, and nothing fits into an open amount of 0.
bool fitsInto(Decimal amount, Decimal open)
{
    return !amount.isZero() && amount.isNegative() == open.isNegative() && amount.abs() <= open.abs();
}

// The setting counts only for lists that allow allocation and ask for a party. A missing setting
// reads as 0 and so demands nothing.
bool mustAllocate(db::Database& db, const CAContraAccList& list)
{
    if (!list.AllowAllocation || (list.ListKind != payablesList && list.ListKind != receivablesList))
        return false;
    return vouchers::setting(db, list.ListKind == payablesList ? "AP_MustAllocate" : "AR_MustAllocate") == 1;
}

} // namespace

db::Sql invoicesOf(const CATRDtl& line)
{
    // The test for an empty customer keeps a line without any party from matching every schedule
    // that has no customer.
    const Sql party = line.SupplierID.isEmpty() ? Sql("CustomerID = ? AND CustomerID <> ''", line.CustomerID)
                                                : Sql("SupplierID = ?", line.SupplierID);
    return party && Sql("CurrencyID = ?", line.CurrencyID);
}

Decimal openAmountFor(db::Database& db, const RPPmtAllocation& payment)
{
    const Decimal open = db.first<vInvoiceToPay>(isScheduleOf(payment)).value_or(vInvoiceToPay{}).Discrepancy;
    const auto stored =
        db.find<RPPmtAllocation>(payment.SiteID, payment.CATRSys, payment.CA_DetSys, payment.No_);
    // The view's open amount is already reduced by the stored allocation, so that is added back:
    // with 20 open and 30 stored, up to 50 can be taken. If the allocation moves to another
    // schedule, its old amount does not count there.
    return stored && isScheduleOf(*stored) == isScheduleOf(payment) ? open + stored->Amount : open;
}

RPPmtAllocation savePaymentAllocation(db::Database& db, const RPPmtAllocation& payment)
{
    return db.transact([&] {
        lockEditableVoucher(db, payment);
        const auto line = db.get<CATRDtl>(payment.SiteID, payment.CATRSys, payment.CA_DetSys);
        // Holding the schedule keeps two vouchers from paying the same open amount.
        db.exists(Sql("SELECT 1 FROM RPSchedule WHERE ?", isScheduleOf(payment)) +
                  db.lockClause(db::Lock::Exclusive));
        if (!db.any<vInvoiceToPay>(isScheduleOf(payment) && invoicesOf(line)))
            throw core::Error(
                "Choose an invoice of the line's customer or supplier, in the line's currency.");
        // Read only after the schedule is locked, so that it includes what another voucher has
        // just taken.
        if (const Decimal open = openAmountFor(db, payment); !fitsInto(payment.Amount, open))
            throw core::Error("The amount must lie between 0 and the " + open.toString() +
                              " that is open on the invoice.");

        RPPmtAllocation saved = payment;
        if (saved.No_ == 0) {
            saved.No_ =
                1 + db.value<int>(Sql("SELECT max(No_) FROM RPPmtAllocation WHERE ?", rowsOfLine(line)));
            // isAllocatedElsewhere() later finds the allocation by this number.
            saved.TrNo = line.TRNo;
            db.insert(saved);
        } else {
            db.update(db.reread(saved), saved);
        }
        return saved;
    });
}

void deletePaymentAllocation(db::Database& db, const RPPmtAllocation& payment)
{
    db.transact([&] {
        lockEditableVoucher(db, payment);
        db.remove(payment);
    });
}

// A line of 100 with allocations of 30 and 50 gives a count of 2, 80 allocated and 20 unallocated.
// The aggregate query returns one row even without allocations, so next() needs no test.
LinePayments paymentsOf(db::Database& db, const CATRDtl& line)
{
    db::Cursor sums =
        db.query(Sql("SELECT count(*), sum(Amount) FROM RPPmtAllocation WHERE ?", rowsOfLine(line)));
    sums.next();
    const auto allocated = sums.get<Decimal>(1);
    return {sums.get<int>(0), allocated, line.Amount - allocated};
}

// With 50 open, 20 unallocated proposes 20. If 80 is unallocated, or nothing, or an amount of the
// opposite sign, the whole 50 is proposed.
Decimal proposedPayment(Decimal open, Decimal unallocated)
{
    return fitsInto(unallocated, open) ? unallocated : open;
}

bool copyAllocatedTotal(db::Database& db, const CATRDtl& line)
{
    return db.transact([&] {
        const CATRHdr header = lockEditableVoucher(db, line).header;
        const CATRDtl before = db.reread(line);
        const LinePayments payments = paymentsOf(db, before);
        // Tested before the rates, so a line that already agrees returns false even if a rate is
        // missing. A line without allocations does not agree unless its amount is 0, and would be
        // set to 0.
        if (payments.unallocated.isZero())
            return false;
        if (header.XRStdRate.isZero() || before.XRRateCA == 0)
            throw core::Error(
                "The line cannot take the allocated total: an exchange rate of the voucher is 0.");
        const vouchers::Rating rating(db, header);
        CATRDtl after = rating.withAmount(before, payments.allocated);
        // The total may have another sign than the old amount, so the side is derived again: if
        // "D" is usual, -40 goes to "C".
        after.DC = vouchers::sideFor(header, after.Amount);
        vouchers::writeLine(db, rating, before, after);
        refreshVoucherTotals(db, header);
        return true;
    });
}

// A voucher without lines counts as fully allocated.
bool isFullyAllocated(db::Database& db, const VoucherKey& voucher)
{
    return std::ranges::all_of(db.all<CATRDtl>(voucher.rows()), [&](const CATRDtl& line) {
        const LinePayments payments = paymentsOf(db, line);
        const auto list = db.find<CAContraAccList>(line.ListID).value_or(CAContraAccList{});
        // Where the list allows allocation, rows count even if they cancel out: 30 and -30 on a
        // line of 10 still make it incomplete. On other lists only a sum other than 0 does.
        const bool hasBegun = list.AllowAllocation ? payments.count > 0 : !payments.allocated.isZero();
        return line.Amount.rounded(2) == payments.allocated.rounded(2) ||
               !(hasBegun || mustAllocate(db, list));
    });
}

bool isAllocatedElsewhere(db::Database& db, const CATRHdr& header)
{
    // Lines without a number are left out, or their empty text would match allocations that have
    // none either.
    const Sql documents("SELECT l.TRNo FROM CATRDtl l WHERE l.SiteID = ? AND l.CATRSys = ? AND l.TRNo <> ''",
                        header.SiteID, header.CATRSys);
    return db.exists(Sql("SELECT 1 FROM RPTransHdr d JOIN RPPmtAllocation a ON a.SchSiteID = d.SiteID "
                         "AND a.SchSys = d.Sys WHERE a.TrNo <> '' AND d.TRManualRef = ? AND d.TRNo IN (?)",
                         header.TRNo, documents)) ||
           db.any<RPPmtAllocation>(Sql("FromMovt = '1' AND TrNo IN (?)", documents));
}

} // namespace books
