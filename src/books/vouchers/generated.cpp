/*
 * Builds whole vouchers from drafts, approves them and derives the journal that carries them into
 * the ledger. The voucher type must be stored first, because kind, entity and rates are looked up
 * through it. createVoucher() then stores header, lines, checks, splits and approval rows in that
 * order, approveByAll() works through those rows, and createVoucherJournal() reads the stored
 * lines back. The same LineSigns should be passed at each step, since it decides how an amount's
 * sign is read.
 */
#include "books/vouchers/generated.h"

#include "books/allocation/cost_centers.h"
#include "books/journals/generated.h"
#include "books/vouchers/approval.h"
#include "books/vouchers/checks.h"
#include "books/vouchers/header.h"
#include "books/vouchers/store.h"

namespace books {

namespace {

CATRHdr completed(db::Database& db, CATRHdr header)
{
    const auto type = db.get<CATrType>(header.TRType);
    header.DocType = type.DocType;
    header.EntityID = cashAccountOf(db, type.TRType).EntityID;
    header.XRPeriod = ratePeriodFor(db, type.XRType, header.TRDate);
    // Without a standard rate the header is stored with 0 rather than refused.
    header.XRStdRate = standardRateOf(db, header.XRPeriod).value_or(0);
    // A settlement, or any voucher with an employee, is flagged; the draft's own flag is
    // overwritten.
    header.Advance_ = kindOf(header) == VoucherKind::Settlement || !header.EmployeeID.isEmpty();
    if (header.TRNo.isEmpty())
        header.TRNo = WZ_GETNEWTRNO(db, header.TRType, header.PeriodID);
    return header;
}

// The draft is taken by value, because the keys are written into its line and checks.
void addDraftLine(db::Database& db, const CATRHdr& header, VoucherDraftLine draft, LineSigns signs)
{
    draft.line.SiteID = header.SiteID;
    draft.line.CATRSys = header.CATRSys;
    // Stored before its checks, which need the CA_DetSys that it gets here.
    const CATRDtl line = addVoucherLine(db, draft.line, signs);
    for (CACheckDtl& check : draft.checks) {
        std::tie(check.SiteID, check.CATRSys, check.CA_DetSys) =
            std::tie(line.SiteID, line.CATRSys, line.CA_DetSys);
        // Checks come before the splits: under BySide their total becomes the line's amount, and
        // the splits divide that amount.
        addCheck(db, check,
                 signs == LineSigns::BySide ? CheckTotals::CarriedIntoLine : CheckTotals::KeptApart);
    }
    const auto split = [&](Allocation& allocation) -> Outcome {
        allocation.shares = spread(draft.splits, allocation.whole);
        // Runs after the draft's own shares are set, to fill the groups that they leave out.
        addDefaultShares(db, line.COAID, allocation.whole, allocation.shares);
        return {};
    };
    // A refusal becomes an exception, which also undoes the rest of createVoucher().
    VoucherSplits(db, line).change(split).orThrow();
}

Amounts unsignedAmounts(const Amounts& amounts)
{
    return {amounts.amount.abs(), amounts.amount1.abs(), amounts.amount2.abs()};
}

/// A journal line of these amounts, which are negative for a credit.
DraftLine journalLine(int account, const QString& currency, double rate, const Amounts& debit)
{
    // The sign of amount1 alone picks the side, and the amounts are then stored unsigned: -250
    // becomes "C" with 250, and 0 goes to "D".
    GLTRDtl line{.COAID = account,
                 .CurrencyID = currency,
                 .DC = debit.amount1.isNegative() ? "C" : "D",
                 .XRRateAcc = rate,
                 .Side_ = sideCode(Side::Both)};
    setAmounts(line, unsignedAmounts(debit));
    return {line};
}

} // namespace

void addVoucherType(db::Database& db, const CATrType& type, const QStringList& logins, int accountKind)
{
    db.transact([&] {
        // Several types can share a cash account. For one that is already stored, accountKind is
        // ignored.
        if (!db.find<CACashAccounts>(type.COAID))
            db.insert(CACashAccounts{type.COAID, accountKind});
        db.insert(type);
        // Numbered by hand, because createVoucherJournal() gives the journal the voucher's own
        // number.
        db.insert(GLJournalType{.JournalType = type.TRType,
                                .AppSetID = type.AppSetID,
                                .Description = type.Description,
                                .System_ = true,
                                .SystemType = "CA",
                                .Numbering = digitOf(NumberingMode::Manual),
                                .XRType = type.XRType});
        for (const QString& login : logins) {
            db.insert(CATrTypeUsers{type.TRType, login});
            db.insert(GLJournalTypeUsers{type.TRType, login});
        }
    });
}

CATRHdr createVoucher(db::Database& db, const VoucherDraft& draft)
{
    return db.transact([&] {
        const CATRHdr header = addVoucher(db, completed(db, draft.header));
        for (const VoucherDraftLine& line : draft.lines)
            addDraftLine(db, header, line, draft.signs);
        CACreate_CATRHdr_Approval(db, header);
        // Read again, because writing the lines has changed the totals since the header was added.
        return db.reread(header);
    });
}

CATRHdr approveByAll(db::Database& db, const VoucherKey& voucher, LineSigns signs)
{
    return db.transact([&] {
        const CATRHdr header = voucherState(db, voucher).header;
        for (const ApprovalRow& row : approvalRows(db, approvalOf(voucher))) {
            // Each row is approved in the name of its own approver. A fault at a later row throws
            // and takes back the approvals before it.
            if (approveVoucher(db, voucher, row,
                               {{row.ApproverID}, header.PeriodID, signs == LineSigns::AsEntered}))
                throw core::Error("Voucher " + header.TRNo + " cannot be approved as it stands.");
        }
        return db.reread(header);
    });
}

GLTRHdr createVoucherJournal(db::Database& db, const VoucherKey& voucher, const QString& batch,
                             LineSigns signs)
{
    const CATRHdr header = voucherState(db, voucher).header;
    const vouchers::Rating rating(db, header);
    JournalDraft draft;
    draft.header.SiteID = header.SiteID;
    draft.header.EntityID = header.EntityID;
    draft.header.PeriodID = header.PeriodID;
    draft.header.TRDate = header.TRDate;
    draft.header.JournalType = header.TRType;
    draft.header.JournalNo = header.TRNo;
    draft.header.BatchID = batch;
    draft.header.XRPeriod = header.XRPeriod;
    draft.header.XRStdRate = rating.standardRate();
    draft.header.ManualRef = header.ManualRef;
    // The prefix takes four characters, so the remarks are cut to four fewer than the column
    // holds.
    draft.header.Remarks = "*CA " + header.HdrRemarks.left(db::col(&GLTRHdr::Remarks).maxLength - 4);
    draft.header.Approved = true;

    Amounts cash;
    double cashRate = 0;
    for (const CATRDtl& line : db.all<CATRDtl>(voucher.rows() && "Amount <> 0")) {
        // Under BySide the kind decides for all lines; otherwise each line's own DC does. A cash
        // receipt's usual side is "C", so its line of 100 becomes -100, a credit.
        const bool positiveIsDebit =
            (signs == LineSigns::BySide ? usualSide(kindOf(header)) : line.DC) == "D";
        const auto asDebit = [&](Decimal amount) { return positiveIsDebit ? amount : -amount; };
        const Amounts debit{asDebit(line.Amount), asDebit(line.Amount1), asDebit(line.Amount2)};
        DraftLine& added =
            draft.lines.emplace_back(journalLine(line.COAID, line.CurrencyID, line.XRRateAcc, debit));
        added.line.Description = line.Remarks.left(db::col(&GLTRDtl::Description).maxLength);
        added.splits = vouchers::allocationOf(db, rating, line).shares;
        for (Share& share : added.splits)
            share.amounts = unsignedAmounts(share.amounts);
        // The cash line collects the opposite of each line, its first amount in the cash account's
        // currency: a credit of 100 above adds 100 to its debit. The working-currency amounts
        // therefore sum to zero over the journal.
        cash -= {asDebit(line.AmountCA), debit.amount1, debit.amount2};
        cashRate = line.XRRateCA;
    }
    // Lines that cancel out completely need no cash line.
    if (cash != Amounts{})
        draft.lines.push_back(
            journalLine(cashAccountOf(db, header.TRType).COAID, cashCurrencyOf(db, header), cashRate, cash));
    return createJournal(db, draft, header.ADDED_BY);
}

} // namespace books
