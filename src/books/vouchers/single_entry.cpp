/*
 * Sets up the fixed lines of a single-entry receipt and adds up what it holds. A line's number
 * decides its role: up to receivableLineCount it is a receivable on the credit side, and beyond
 * that it counts towards what was received. BuildDefaultLines() replaces the lines only while
 * holdsEntries() is false, so no entered amount, check or payment is lost. The totals are formed
 * in the first working currency and converted from there to the cash account's.
 */
#include "books/vouchers/single_entry.h"

#include "books/records/other_modules.h"
#include "books/vouchers/checks.h"
#include "books/vouchers/header.h"
#include "books/vouchers/lines.h"
#include "books/vouchers/store.h"

#include <set>

namespace books {

namespace {

using db::Sql;

/// An unknown customer has no group to be held to.
bool fitsLedgerGroup(db::Database& db, const CATRDtl& line, bool expectsReceivable)
{
    const auto customer = db.find<ARCustomer>(line.CustomerID);
    if (!customer)
        return true;
    // A customer whose group has no entry for the line's entity is a misfit too.
    const auto group = db.find<ARGLGroupDtl>(customer->GLGroup, line.EntityID);
    return group && (expectsReceivable ? group->ReceivableAcc : group->DeferredAcc) == line.COAID;
}

} // namespace

CATRDtl fixedLine(const CATRHdr& header, int number)
{
    const bool isReceivable = number <= receivableLineCount;
    return {.SiteID = header.SiteID,
            .CATRSys = header.CATRSys,
            .CA_DetSys = number,
            .DC = isReceivable ? "C" : "D",
            .PeriodID = header.PeriodID,
            .CustomerID =
                isReceivable ? header.HdrRemarks.left(db::col(&CATRDtl::CustomerID).maxLength) : ""};
}

DefaultLines BuildDefaultLines(db::Database& db, const VoucherKey& voucher,
                               const std::array<QString, fixedLineCount>& lists)
{
    return db.transact([&] {
        const VoucherState state = lockEditableVoucher(db, voucher);
        if (!state.takesLines() || holdsEntries(db, voucher))
            throw core::Error("The lines of this receipt can no longer be replaced.");
        const vouchers::Rating rating(db, state.header);
        DefaultLines built{.expectsReceivable =
                               db.find<ARTableNames>(1).value_or(ARTableNames{}).UseReceivable_};
        db.removeAll<CATRDtl>(voucher.rows());
        for (int number = 1; number <= fixedLineCount; ++number) {
            const CATRDtl blank = fixedLine(state.header, number);
            // The list has to come first, because it sets the currency whose rate is then looked
            // up. A missing rate is let through, as the line has no amount yet.
            CATRDtl line = rating.withRates(onContraList(db, blank, lists[number - 1]));
            if (line.COAID == 0)
                continue;
            // onContraList() clears the customer on a list that is not for receivables. It is put
            // back for the ledger group test and for storing.
            line.CustomerID = blank.CustomerID;
            if (!fitsLedgerGroup(db, line, built.expectsReceivable)) {
                line.LineMark = "#";
                built.misfits.push_back(number);
            }
            db.insert(line);
        }
        refreshVoucherTotals(db, voucher);
        return built;
    });
}

bool holdsEntries(db::Database& db, const VoucherKey& voucher)
{
    // Lines without an amount do not count, so a receipt with freshly built lines can be built
    // again.
    return db.any<CATRDtl>(voucher.rows() && "Amount <> 0") || db.any<CACheckDtl>(voucher.rows()) ||
           db.any<RPPmtAllocation>(voucher.rows());
}

ReceiptTotals receiptTotals(db::Database& db, const CATRHdr& header)
{
    const VoucherKey voucher = header;
    const RateTable rates(db, header.XRPeriod);
    const std::vector<CATRDtl> lines = db.all<CATRDtl>(voucher.rows());
    ReceiptTotals totals;
    totals.received = totals.checks = checksAmount1(db, voucher);
    for (const CATRDtl& line : lines)
        (line.CA_DetSys <= receivableLineCount ? totals.receivables : totals.received) += line.Amount1;
    for (const RPPmtAllocation& payment : db.all<RPPmtAllocation>(voucher.rows())) {
        const auto line = std::ranges::find(lines, payment.CA_DetSys, &CATRDtl::CA_DetSys);
        // Payments are stored in their line's currency, so one whose line is not found cannot be
        // converted and is passed over.
        if (line != lines.end())
            totals.allocated += rates.convert(line->CurrencyID, rates.currencies().first, payment.Amount);
    }
    return totals;
}

ReceiptTotals receiptTotalsInCash(db::Database& db, const CATRHdr& header)
{
    const RateTable rates(db, header.XRPeriod);
    const QString currency = cashAccountOf(db, header.TRType).CurrencyID;
    ReceiptTotals totals = receiptTotals(db, header);
    for (Decimal* total : {&totals.receivables, &totals.checks, &totals.received, &totals.allocated})
        *total = rates.convert(rates.currencies().first, currency, *total);
    return totals;
}

// Needs more than one entity on each side. With cash in entity A and a debit in B, credits in A
// and B give true, but credits in A alone give false.
bool spansEntitiesOnBothSides(db::Database& db, const CATRHdr& header)
{
    std::set<QString> debited{cashAccountOf(db, header.TRType).EntityID};
    std::set<QString> credited;
    // A negative amount counts on the opposite side: a debit of -20 is a credit, and a credit of
    // -20 a debit.
    for (const CATRDtl& line : db.all<CATRDtl>(VoucherKey(header).rows() && "Amount <> 0"))
        ((line.DC == "D") != line.Amount.isNegative() ? debited : credited).insert(line.EntityID);
    return debited.size() > 1 && credited.size() > 1;
}

} // namespace books
