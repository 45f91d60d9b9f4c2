/*
 * Keeps the checks of voucher lines, and the line amounts that follow from them. Adding, changing
 * and deleting all pass through writeCheck(), which locks the voucher, runs the write and then, if
 * asked, has carryTotals() bring the line and the voucher totals up to date. Deposits and
 * cancellations do not enter checks of their own: takeUp() moves a received or issued check to its
 * next state, and a new row refers to it by SourceChkSys. Deleting that row has to release the
 * source again. The functions at the end sum and count checks without changing them.
 */
#include "books/vouchers/checks.h"

#include "books/records/voucher_views.h"
#include "books/vouchers/header.h"
#include "books/vouchers/store.h"

namespace books {

namespace {

using db::Sql;

/// The line's amounts become the totals of its checks, 0 when it has none. In the cash account's currency
/// it has what that amount makes at the line's rate, rounded once, not the sum of its checks' roundings.
void carryTotals(db::Database& db, const CATRHdr& header, const vouchers::Rating& rating, const CATRDtl& line)
{
    const auto sums = db.first<vSumCACheckDtl>(rowsOfLine(line)).value_or(vSumCACheckDtl{});
    CATRDtl carried = rating.withAmounts(line, {sums.TAmount, sums.TAmount1, sums.TAmount2});
    // Replaces the cash account amount that came with the sums. Two checks of 0.33 at a rate of
    // 0.5, rounded to two decimals, would make 0.17 each and 0.34 together, while the total of
    // 0.66 makes 0.33.
    carried.AmountCA = rating.withAmount(line, sums.TAmount).AmountCA;
    carried.DC = vouchers::sideFor(header, carried.Amount);
    vouchers::writeLine(db, rating, line, carried);
    refreshVoucherTotals(db, header);
}

/// Runs a write of one of the line's checks behind the gate, and lets the line follow.
template <class Write>
void writeCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals, Write write)
{
    db.transact([&] {
        // The gate comes first: header, rates and line are read behind it, so `write` works on
        // values that no other editor is changing.
        const CATRHdr header = lockEditableVoucher(db, check).header;
        const vouchers::Rating rating(db, header);
        const auto line = db.get<CATRDtl>(check.SiteID, check.CATRSys, check.CA_DetSys);
        write(header, rating, line);
        // Otherwise the line keeps its amounts, and can differ from its checks until
        // carryCheckTotals() is called.
        if (totals == CheckTotals::CarriedIntoLine)
            carryTotals(db, header, rating, line);
    });
}

void takeParticulars(CACheckDtl& check, const CACheckDtl& from, const vouchers::Rating& rating,
                     const CATRDtl& line)
{
    // Holds for a check that is taken up as well, whose particulars come from its source and not
    // from the caller.
    if (from.ChkNo.trimmed().isEmpty() || from.Amount <= 0)
        throw core::Error("A check needs a number and an amount above zero.");
    rating.expectRates(line);
    check.ChkNo = from.ChkNo;
    check.BankID = from.BankID;
    check.Date_Effective = from.Date_Effective;
    setAmounts(check, rating.amountsOf(line, from.Amount));
}

/// Moves the source on, and returns it.
CACheckDtl takeUp(db::Database& db, VoucherKind kind, const CATRDtl& line, int sourceId)
{
    const Sql isSource = db::is(&CACheckDtl::ChkSys, sourceId);
    // Holding its voucher keeps that from being unapproved, and the check from being taken, meanwhile.
    if (const auto wanted = db.first<CACheckDtl>(isSource))
        voucherState(db, *wanted, db::Lock::Exclusive);
    // Read a second time, now with the conditions, because the check may have been taken or its
    // voucher unapproved while the lock was awaited. The first read only served to find the
    // voucher to lock.
    const auto source = db.first<CACheckDtl>(isSource && checksToTakeUp(kind, line));
    if (!source)
        throw core::Error(
            "Choose a check of an approved voucher, in the line's currency, that has not moved yet.");
    CACheckDtl moved = *source;
    moved.TransID = kind == VoucherKind::Deposit ? CheckState::Deposited : CheckState::Cancelled;
    db.update(*source, moved);
    return moved;
}

Sql sourcesOf(const VoucherKey& voucher)
{
    return Sql("SELECT SourceChkSys FROM CACheckDtl WHERE ?", voucher.rows());
}

} // namespace

db::Sql checksToTakeUp(VoucherKind kind, const CATRDtl& line)
{
    // A deposit takes received checks and a cancellation issued ones. The currency is that of the
    // source's line, and the source's voucher must be approved and not void.
    return Sql(
        "TransID = ? AND EXISTS (SELECT 1 FROM CATRHdr h "
        "JOIN CATRDtl l ON l.SiteID = h.SiteID AND l.CATRSys = h.CATRSys "
        "WHERE l.SiteID = CACheckDtl.SiteID AND l.CATRSys = CACheckDtl.CATRSys "
        "AND l.CA_DetSys = CACheckDtl.CA_DetSys AND l.CurrencyID = ? AND h.Approved = 1 AND h.Void_ = 0)",
        kind == VoucherKind::Deposit ? CheckState::Received : CheckState::Issued, line.CurrencyID);
}

CACheckDtl addCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals)
{
    CACheckDtl added;
    writeCheck(
        db, check, totals, [&](const CATRHdr& header, const vouchers::Rating& rating, const CATRDtl& line) {
            const VoucherKind kind = kindOf(header);
            if (!isCheckVoucher(kind))
                throw core::Error("This kind of voucher has no checks.");
            added = {check.SiteID, check.CATRSys, check.CA_DetSys, db.nextId("CACheckDtl")};
            added.Remarks = check.Remarks;
            if (takesUpChecks(kind)) {
                // Of the caller's check only SourceChkSys and Remarks count here. Number, bank,
                // date and amount come from the source, while the converted amounts follow this
                // line's rates.
                const CACheckDtl source = takeUp(db, kind, line, check.SourceChkSys);
                takeParticulars(added, source, rating, line);
                added.TransID = CheckState::TakenUp;
                added.EntityID = source.EntityID;
                added.SourceChkSys = source.ChkSys;
            } else {
                takeParticulars(added, check, rating, line);
                added.TransID = kind == VoucherKind::IssuedChecks ? CheckState::Issued : CheckState::Received;
                added.EntityID = header.EntityID;
            }
            db.insert(added);
        });
    return added;
}

void changeCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals)
{
    writeCheck(db, check, totals, [&](const CATRHdr&, const vouchers::Rating& rating, const CATRDtl& line) {
        // Starts from the stored row, so that state, entity and source cannot be changed through
        // `check`.
        const CACheckDtl before = db.reread(check);
        CACheckDtl after = before;
        after.Remarks = check.Remarks;
        // A check that was taken up repeats its source, so only its remarks may change.
        if (before.SourceChkSys == 0)
            takeParticulars(after, check, rating, line);
        db.update(before, after);
    });
}

void deleteCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals)
{
    writeCheck(db, check, totals, [&](const auto&...) {
        // Must come before the removal: the sources are found through this check's row, and would
        // stay deposited or cancelled without it.
        vouchers::releaseSources(db, Sql("ChkSys = ?", check.ChkSys));
        db.remove(check);
    });
}

void carryCheckTotals(db::Database& db, const CATRDtl& line)
{
    db.transact([&] {
        // A closed voucher keeps its lines, also one without checks: setting that one to 0 would change an
        // approved voucher behind its approvers' backs.
        const VoucherState state = voucherState(db, line, db::Lock::Exclusive);
        // The line may have been deleted since the caller read it. The stored one is carried on,
        // not the caller's copy.
        const auto stored = db.find<CATRDtl>(line.SiteID, line.CATRSys, line.CA_DetSys);
        if (state.isClosed() || !stored)
            return;
        carryTotals(db, state.header, vouchers::Rating(db, state.header), *stored);
    });
}

Decimal checksAmount(db::Database& db, const VoucherKey& voucher)
{
    return db.value<Decimal>(Sql("SELECT sum(Amount) FROM CACheckDtl WHERE ?", voucher.rows()));
}

Decimal checksAmount1(db::Database& db, const VoucherKey& voucher)
{
    return db.value<Decimal>(Sql("SELECT sum(Amount1) FROM CACheckDtl WHERE ?", voucher.rows()));
}

QDate latestEffectiveDate(db::Database& db, const VoucherKey& voucher)
{
    return db.value<QDate>(Sql("SELECT max(Date_Effective) FROM CACheckDtl WHERE ?", voucher.rows()));
}

int CATRHdr_CheckEntity(db::Database& db, const VoucherKey& voucher)
{
    // An empty entity on the header counts as '', so checks that name an entity then differ from
    // it. A check whose EntityID is NULL is not counted, since the comparison gives no result.
    return db.count<CACheckDtl>(
        voucher.rows() &&
        Sql("EntityID <> (SELECT coalesce(h.EntityID, '') FROM CATRHdr h WHERE ?)", voucher.rows()));
}

int CA_CheckClear(db::Database& db, const VoucherKey& voucher)
{
    using enum CheckState;
    // Counts the checks that have moved on from the state in which addCheck() stored them, such as
    // a received check that has since been deposited.
    return db.count<CACheckDtl>(voucher.rows() && Sql("TransID NOT IN (?, ?, ?)", Received, Issued, TakenUp));
}

int CA_CheckReject(db::Database& db, const VoucherKey& voucher)
{
    // Looks at the check and at its source: for check 12 taken up from check 7, a rejection of
    // either one counts 12 once.
    return db.count<CACheckDtl>(voucher.rows() &&
                                Sql("EXISTS (SELECT 1 FROM CACheckDtl r WHERE r.TransID = ? "
                                    "AND r.ChkSys IN (CACheckDtl.ChkSys, CACheckDtl.SourceChkSys))",
                                    CheckState::Rejected));
}

int CA_CheckReturnAllocation(db::Database& db, const VoucherKey& voucher)
{
    // Allocations hang on lines, not on checks. One made from the line of a source check therefore
    // counts even if that line has other checks too.
    return db.count<RPPmtAllocation>(
        Sql("FromMovt = '1' AND (SiteID, CATRSys, CA_DetSys) IN "
            "(SELECT s.SiteID, s.CATRSys, s.CA_DetSys FROM CACheckDtl s WHERE s.ChkSys IN (?))",
            sourcesOf(voucher)));
}

} // namespace books
