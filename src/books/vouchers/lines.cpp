/*
 * Adds, changes, re-rates and deletes voucher lines, and serves a line's splits to the shared
 * split store. Each write runs in one transaction that locks the voucher before it reads or writes
 * any line. Account, currency, side, rates and amounts are derived in that order, since each step
 * reads what the earlier ones set. A write to a line ends by refreshing the header's totals, while
 * a change of splits does not, because it leaves the line's own amounts alone.
 */
#include "books/vouchers/lines.h"

#include "books/records/other_modules.h"
#include "books/vouchers/header.h"
#include "books/vouchers/store.h"

namespace books {

namespace {

using db::Sql;
using L = CATRDtl;

constexpr int advanceAccount = 4;

// Shared by VoucherSplits and CATRHdr_CheckCC(), so that the editor and the check look at the same
// rows.
const SplitTables splitTables{"CATRDtl", "CATRCCDtl", "CATRSys", "CA_DetSys", "l.COAID", "'B'"};

// Merges an edit into the line field by field: only where `edited` differs from `asRead` does it
// replace what is stored. If the user turned Amount 100 into 120 while someone else stored a new
// remark, the result has 120 and the new remark. Where both changed the same field, `edited` wins.
CATRDtl withEdits(CATRDtl line, const CATRDtl& asRead, const CATRDtl& edited)
{
    const auto take = [&](auto... fields) {
        ((edited.*fields != asRead.*fields ? void(line.*fields = edited.*fields) : void()), ...);
    };
    // These are the only fields a caller can set. Anything else in `edited`, such as an account or
    // a rate, is ignored, and a new editable field has to be listed here to be stored.
    take(&L::ListID, &L::CurrencyID, &L::DC, &L::Amount, &L::CustomerID, &L::SupplierID, &L::Remarks,
         &L::CoupleTRNo, &L::CoupleTRType, &L::CoupleListID);
    return line;
}

// An unknown list finds no account and yields an empty GLCOA, which callers recognise by its COAID
// of 0.
GLCOA accountOfList(db::Database& db, const QString& listId)
{
    return db.first<GLCOA>(Sql("COAID = (SELECT COAID FROM CAContraAccList WHERE ListID = ?)", listId))
        .value_or(GLCOA{});
}

void takeAccount(db::Database& db, CATRDtl& line)
{
    const GLCOA account = accountOfList(db, line.ListID);
    if (account.COAID == 0 || account.Blocked)
        throw core::Error("The line needs a contra list whose account is not blocked.");
    line.COAID = account.COAID;
    line.EntityID = account.EntityID;
    // The mark was a verdict on the previous account, as BuildDefaultLines() gives it, so it goes
    // when the account is taken anew.
    line.LineMark.clear();
    // A currency that is already set stays, unlike in onContraList(), which replaces it by the
    // account's.
    if (line.CurrencyID.isEmpty())
        line.CurrencyID = account.CurrencyID;
}

// Settles side, sign, rates and amounts, in that order. If the usual side is "D", a line on "C"
// with 50 becomes -50, and a line of -50 without a side gets "C" and stays -50. Rates must be in
// the line before withAmount(), which multiplies by them.
CATRDtl rated(const vouchers::Rating& rating, const CATRHdr& header, CATRDtl line, LineSigns signs)
{
    if (line.DC.isEmpty())
        line.DC = vouchers::sideFor(header, line.Amount);
    if (signs == LineSigns::BySide)
        line.Amount = line.DC == usualSide(kindOf(header)) ? line.Amount.abs() : -line.Amount.abs();
    return rating.withAmount(rating.withRates(line), line.Amount);
}

// Stricter than changeVoucherLine(), which needs only an editable voucher: one that no longer
// takes lines can still have its existing lines changed.
CATRHdr lockForAddingOrDeleting(db::Database& db, const VoucherKey& voucher)
{
    const VoucherState state = lockEditableVoucher(db, voucher);
    if (!state.takesLines())
        throw core::Error("The voucher's lines are locked.");
    return state.header;
}

/// Checks and payment allocations are in the line's currency, and the invoices are its party's.
void expectChildrenStillFit(db::Database& db, const CATRDtl& before, const CATRDtl& after)
{
    const bool sameCurrency = after.CurrencyID == before.CurrencyID;
    const bool sameParty = after.CustomerID == before.CustomerID && after.SupplierID == before.SupplierID;
    if (!sameCurrency && db.any<CACheckDtl>(rowsOfLine(before)))
        throw core::Error("A line that has checks keeps its currency.");
    // A new party alone is refused only where payments exist, since checks bind the line to its
    // currency but not to its party.
    if (!(sameCurrency && sameParty) && db.any<RPPmtAllocation>(rowsOfLine(before)))
        throw core::Error("A line that pays invoices keeps its currency and its customer or supplier.");
}

// The supplier goes first if both parties are set. An unknown party gives an empty name, which
// relationshipText() leaves out.
QString partyName(db::Database& db, const CATRDtl& line)
{
    if (!line.SupplierID.isEmpty())
        return db.find<APSupplier>(line.SupplierID).value_or(APSupplier{}).Name;
    return db.find<ARCustomer>(line.CustomerID).value_or(ARCustomer{}).Name;
}

} // namespace

// Unlike takeAccount(), this does not throw: an unknown list leaves COAID at 0 for the caller to
// test. Rates and amounts are not touched, so they have to be derived afterwards for the new
// currency.
CATRDtl onContraList(db::Database& db, CATRDtl line, const QString& listId)
{
    const GLCOA account = accountOfList(db, listId);
    const int kind = db.find<CAContraAccList>(listId).value_or(CAContraAccList{}).ListKind;
    line.ListID = listId;
    line.COAID = account.COAID;
    line.EntityID = account.EntityID;
    line.CurrencyID = account.CurrencyID;
    if (kind != payablesList)
        line.SupplierID.clear();
    if (kind != receivablesList)
        line.CustomerID.clear();
    return line;
}

// Writes nothing and does not call expectRates(), so a missing rate shows as 0 instead of raising
// an error.
CATRDtl ratedLine(db::Database& db, const CATRHdr& header, CATRDtl line, LineSigns signs)
{
    return rated({db, header}, header, std::move(line), signs);
}

CATRDtl addVoucherLine(db::Database& db, const CATRDtl& line, LineSigns signs)
{
    return db.transact([&] {
        const CATRHdr header = lockForAddingOrDeleting(db, line);
        const vouchers::Rating rating(db, header);
        // Comparing with an empty line takes over the editable fields that are filled in and drops
        // any account, rate or derived amount that the caller passed along.
        CATRDtl added = withEdits({line.SiteID, line.CATRSys, line.CA_DetSys}, {}, line);
        // Counted under the voucher's lock, so that two callers do not arrive at the same id. With
        // 7 as the highest id, the new line gets 8.
        if (added.CA_DetSys == 0)
            added.CA_DetSys =
                1 + db.value<int>(Sql("SELECT max(CA_DetSys) FROM CATRDtl WHERE ?", VoucherKey(line).rows()));
        added.PeriodID = header.PeriodID;
        // Must precede rated(), because it may fill in the currency whose rate is looked up there.
        takeAccount(db, added);
        added = rated(rating, header, added, signs);
        rating.expectRates(added);
        db.insert(added);
        refreshVoucherTotals(db, header);
        return added;
    });
}

void changeVoucherLine(db::Database& db, const CATRDtl& asRead, const CATRDtl& edited, LineSigns signs)
{
    db.transact([&] {
        const CATRHdr header = lockEditableVoucher(db, asRead).header;
        const vouchers::Rating rating(db, header);
        // Read after the lock, so the edit is merged into the line as it now stands and not as the
        // caller once saw it.
        const CATRDtl before = db.reread(asRead);
        CATRDtl after = withEdits(before, asRead, edited);
        // The account is tested only when the list changes, so a line whose account has been
        // blocked since can still get a new remark or amount.
        if (after.ListID != before.ListID)
            takeAccount(db, after);
        expectChildrenStillFit(db, before, after);
        // A new remark must not bring in a rate that was corrected after the line was entered.
        if (after.Amount != before.Amount || after.DC != before.DC || after.CurrencyID != before.CurrencyID) {
            // With BySide, a new side alone also turns the sign: 100 on the usual side becomes
            // -100 on the other, which writeLine() recognises and passes on to the splits.
            after = rated(rating, header, after, signs);
            rating.expectRates(after);
        }
        vouchers::writeLine(db, rating, before, after);
        refreshVoucherTotals(db, header);
    });
}

void deleteVoucherLine(db::Database& db, const CATRDtl& line)
{
    db.transact([&] {
        lockForAddingOrDeleting(db, line);
        // Has to run before the removal, because it finds the source checks through the line's own
        // check rows.
        vouchers::releaseSources(db, rowsOfLine(line));
        db.remove(line);
        refreshVoucherTotals(db, line);
    });
}

void refreshLineAmounts(db::Database& db, const CATRDtl& line)
{
    db.transact([&] {
        const vouchers::Rating rating(db, lockEditableVoucher(db, line).header);
        const CATRDtl before = db.reread(line);
        CATRDtl after = before;
        // A rate of 0 means that the voucher's period has none. Taking it over would turn the
        // line's Amount1 into 0.
        if (const double rate = rating.withRates(before).XRRateAcc; rate != 0)
            after.XRRateAcc = rate;
        vouchers::writeLine(db, rating, before, rating.withAmount(after, after.Amount));
        refreshVoucherTotals(db, line);
    });
}

QString relationshipText(db::Database& db, const CATRDtl& line)
{
    const auto list = db.find<CAContraAccList>(line.ListID);
    QStringList parts;
    if (const QString name = partyName(db, line); !name.isEmpty())
        parts << name;
    // A list that is not found counts as one that shows the account's description.
    if (!list || !list->NoAccDesc)
        parts << db.find<GLCOA>(line.COAID).value_or(GLCOA{}).LongDesc;
    if (!line.Remarks.isEmpty() || parts.isEmpty())
        parts << line.Remarks;
    return (parts << line.CoupleTRNo).join(", ").left(255);
}

VoucherSplits::VoucherSplits(db::Database& db, CATRDtl line, bool onlyShown)
    : SplitStore(db, splitTables), line_(std::move(line)), onlyShown_(onlyShown)
{
}

SplitLine VoucherSplits::read() const
{
    const VoucherState state = voucherState(db(), line_);
    const CATRDtl line = db().reread(line_);
    return {.site = line.SiteID,
            .document = line.CATRSys,
            .line = line.CA_DetSys,
            .account = line.COAID,
            .currency = line.CurrencyID,
            .allocation = vouchers::allocationOf(db(), {db(), state.header}, line),
            .readOnly = onlyShown_ || state.isClosed(),
            .whyReadOnly = whyOnlyShown(state),
            // The voucher's own window holds the user to it.
            .mayStayIncomplete = true};
}

// The edit works on an allocation built under the lock from the stored line, not on what read()
// returned earlier. If it is refused, the stored splits stay as they were; otherwise rounding is
// settled first and all shares are replaced.
Outcome VoucherSplits::change(const Edit& edit) const
{
    return db().transact([&] {
        const vouchers::Rating rating(db(), lockEditableVoucher(db(), line_).header);
        const CATRDtl line = db().reread(line_);
        Allocation allocation = vouchers::allocationOf(db(), rating, line);
        Outcome outcome = edit(allocation);
        if (outcome) {
            allocation.settleRounding();
            vouchers::replaceShares(db(), line, allocation.shares);
        }
        return outcome;
    });
}

int CATRHdr_CheckCC(db::Database& db, const VoucherKey& voucher)
{
    return firstMisallocatedLine(db, splitTables, voucher.site, voucher.id);
}

bool paysAdvance(db::Database& db, const VoucherKey& voucher)
{
    return db.any<CATRDtl>(
        voucher.rows() &&
        Sql("ListID IS NOT NULL AND COAID IN (SELECT COAID FROM CACashAccounts WHERE CB_ = ?)",
            advanceAccount));
}

db::Sql mayTakeAdvanceIn(const QString& entity)
{
    return Sql(
        "EmpBlocked = 0 AND EmployeeID IN (SELECT EmployeeID FROM KXEmployeeEntities WHERE EntityID = ?)",
        entity);
}

// With an advance of 100 of which 130 is settled, a line of 20 leaves 110 and gives true, while a
// line of 30 leaves exactly 100 and gives false.
bool staysOversettledWithout(const vCAAdvance_To_Settle& advance, const CATRDtl& line)
{
    return advance.Settled - line.Amount1 > advance.Amount;
}

} // namespace books
