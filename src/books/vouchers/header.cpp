/*
 * Stores, edits, re-rates, numbers and deletes voucher headers. An edit is merged field by field
 * into the stored row, as far as the voucher's state permits, so changes that others made to other
 * fields survive. A change of rate goes on to the lines, then to the header's totals, then to the
 * approval rows. Whatever changes an existing header locks it first, within a transaction.
 */
#include "books/vouchers/header.h"

#include "books/records/periods.h"
#include "books/records/voucher_views.h"
#include "books/vouchers/approval.h"
#include "books/vouchers/store.h"

namespace books {

namespace {

using db::Sql;
using H = CATRHdr;

constexpr int counterDigits = 5;

// A field is taken only if the user changed it, judged against what was read and not against what
// is stored. If the remarks were "a" when read and are "a" in the edit, a "b" stored meanwhile
// stays. Fields not listed here, such as the totals and approval flags, cannot be changed this
// way.
CATRHdr withAllowedEdits(const VoucherState& state, const CATRHdr& asRead, const CATRHdr& edited)
{
    CATRHdr header = state.header;
    const auto take = [&](auto... fields) {
        ((edited.*fields != asRead.*fields ? void(header.*fields = edited.*fields) : void()), ...);
    };
    // These stay open while the voucher is locked or under approval, until it is approved.
    if (!header.Approved)
        take(&H::OrgTrNo, &H::BankDate, &H::Reconciled, &H::CHANGED_BY);
    if (!state.isClosed()) {
        take(&H::EntityID, &H::XRPeriod, &H::XRStdRate, &H::TRDate, &H::TRType, &H::TRNo, &H::ManualRef,
             &H::HdrRemarks, &H::Advance_, &H::EmployeeID, &H::AdvanceNo, &H::ProjectID);
    }
    return header;
}

// The header must already be stored with its new rates, because refreshVoucherTotals() reads it
// from the database again.
void rerate(db::Database& db, const CATRHdr& header)
{
    const vouchers::Rating rating(db, header);
    for (const CATRDtl& line : db.all<CATRDtl>(VoucherKey(header).rows()))
        vouchers::rerateLine(db, rating, line);
    // Needs the re-rated lines, and comes before the approval rows so that those are made with
    // current totals in place.
    refreshVoucherTotals(db, header);
    // A new voucher gets its first rows when it is saved.
    if (header.AppSetDtlID != 0)
        CACreate_CATRHdr_Approval(db, header);
}

} // namespace

std::vector<CATrType> offeredVoucherTypes(db::Database& db, VoucherKind kind, const QString& login)
{
    // A type whose account is missing from GLCOA is left out too, as EXISTS then finds nothing.
    return db.all<CATrType>(
        Sql("DocType = ? AND System_ = 0 "
            "AND TRType IN (SELECT TRType FROM CATrTypeUsers WHERE LoginID = ?) "
            "AND EXISTS (SELECT 1 FROM GLCOA a WHERE a.COAID = CATrType.COAID AND a.Blocked = 0)",
            docTypeOf(kind), login),
        "Description, TRType");
}

GLCOA cashAccountOf(db::Database& db, const QString& type)
{
    return db.first<GLCOA>(Sql("COAID = (SELECT COAID FROM CATrType WHERE TRType = ?)", type))
        .value_or(GLCOA{});
}

QString cashCurrencyOf(db::Database& db, const CATRHdr& header)
{
    const bool settles = kindOf(header) == VoucherKind::Settlement && !header.AdvanceNo.isEmpty();
    const auto advance = settles ? db.first<CATRHdr>(db::is(&H::TRNo, header.AdvanceNo)) : std::nullopt;
    // Without an advance, or with a number that no voucher has, the voucher's own type gives the
    // currency.
    return cashAccountOf(db, advance.value_or(header).TRType).CurrencyID;
}

std::optional<Decimal> standardRateOf(db::Database& db, int ratePeriod)
{
    const RateTable rates(db, ratePeriod);
    // A missing rate is reported as nothing, so that the caller can choose: completed() stores 0,
    // CA_ChangeAmount() refuses.
    if (!rates.has(rates.currencies().second))
        return std::nullopt;
    return Decimal::fromRate(rates.standardRate());
}

CATRHdr addVoucher(db::Database& db, const CATRHdr& header)
{
    return db.transact([&] {
        // The blank state has no flag set, so all editable fields are taken. Period, kind and
        // ADDED_BY are set here because withAllowedEdits() does not copy them, and totals or flags
        // given by the caller are dropped.
        const VoucherState blank{{.SiteID = header.SiteID,
                                  .CATRSys = db.nextId("CATRHdr"),
                                  .PeriodID = header.PeriodID,
                                  .ADDED_BY = header.ADDED_BY,
                                  .DocType = header.DocType}};
        const CATRHdr added = withAllowedEdits(blank, {}, header);
        db.insert(added);
        return added;
    });
}

namespace {

void change(db::Database& db, const CATRHdr& asRead, const CATRHdr& edited, bool isBeingUnapproved)
{
    db.transact([&] {
        VoucherState state = voucherState(db, asRead, db::Lock::Exclusive);
        // Kept before the flag is cleared below. Clearing it only widens the edits allowed; the
        // stored flag is put back before the update.
        const CATRHdr before = state.header;
        // The approved flag follows the rows, whatever the header takes.
        state.header.Approved &= !isBeingUnapproved;
        CATRHdr after = withAllowedEdits(state, asRead, edited);
        after.Approved = before.Approved;
        // The type leads to the cash account, and so to the currency in which the lines' AmountCA
        // is kept.
        if (state.hasLines && after.TRType != before.TRType)
            throw core::Error("A voucher that has lines keeps its type.");
        db.update(before, after);
        // Compares what was really taken, so a rate edit that the state did not allow re-rates
        // nothing.
        if (state.hasLines && (after.XRPeriod != before.XRPeriod || after.XRStdRate != before.XRStdRate))
            rerate(db, after);
    });
}

} // namespace

void changeVoucher(db::Database& db, const CATRHdr& asRead, const CATRHdr& edited)
{
    change(db, asRead, edited, false);
}

void changeUnapprovedVoucher(db::Database& db, const CATRHdr& asRead, const CATRHdr& edited)
{
    change(db, asRead, edited, true);
}

void CA_ChangeAmount(db::Database& db, const VoucherKey& voucher, int ratePeriod)
{
    db.transact([&] {
        const CATRHdr before = lockEditableVoucher(db, voucher).header;
        const auto standardRate = standardRateOf(db, ratePeriod);
        // Refused before anything is written.
        if (!standardRate)
            Outcome(Refusal::NoStandardRate, workingCurrencies(db).second).orThrow();
        CATRHdr after = before;
        after.XRPeriod = ratePeriod;
        after.XRStdRate = *standardRate;
        db.update(before, after);
        rerate(db, after);
    });
}

void refreshVoucherTotals(db::Database& db, const VoucherKey& voucher)
{
    db.transact([&] {
        // Locked before the sums are read, so that of two writers of lines the later one cannot
        // store an outdated total. Unlike the gate, this does not test whether the voucher is
        // closed.
        const CATRHdr before = db.reread(CATRHdr{voucher.site, voucher.id}, db::Lock::Exclusive);
        const auto totals = db.get<vSumCATRDtl>(voucher.site, voucher.id);
        CATRHdr after = before;
        after.AmountCA = totals.TAmountCA;
        after.Amount1 = totals.TAmount1;
        after.Amount2 = totals.TAmount2;
        db.update(before, after);
    });
}

void deleteVoucher(db::Database& db, const VoucherKey& voucher)
{
    db.transact([&] {
        const CATRHdr header = lockEditableVoucher(db, voucher).header;
        // The sources are found through this voucher's rows, so they must be released while those
        // still exist.
        vouchers::releaseSources(db, voucher.rows());
        db.remove(header);
    });
}

bool isNumberTaken(db::Database& db, const CATRHdr& header)
{
    // The voucher's own row is left out, or its stored number would count as taken.
    return db.any<CATRHdr>(Sql("TRNo = ?", header.TRNo) && !VoucherKey(header).rows());
}

QString WZ_GETNEWTRNO(db::Database& db, const QString& type, int period)
{
    return db.transact([&] {
        const auto month = db.get<KXPeriod>(period);
        // Year and month in two digits each: March 2024 gives "2403".
        const QString series = QString::asprintf("%02d%02d", month.PeriodYear % 100, month.PeriodMonth);
        // Of two who start a series at once, the second waits here for the first and then finds its row.
        db.execute(
            Sql("INSERT INTO CANumbering (TRType, SeqSet, NextNo) VALUES (?, ?, 1) ON CONFLICT DO NOTHING",
                type, series));
        const CANumbering counter = db.reread(CANumbering{type, series}, db::Lock::Exclusive);
        CANumbering next = counter;
        QString number;
        // Skips numbers that some voucher already has, such as those entered by hand. For type
        // "CR" in March 2024 a counter at 7 gives "CR240300007"; if that is taken, 8 is tried and
        // 9 is stored as next. Beyond 99999 the number grows longer instead of being cut.
        do {
            number = type + series + QString::number(next.NextNo++).rightJustified(counterDigits, '0');
        } while (db.any<CATRHdr>(db::is(&H::TRNo, number)));
        db.update(counter, next);
        return number;
    });
}

void numberVoucher(db::Database& db, const VoucherKey& voucher, int period)
{
    db.transact([&] {
        const CATRHdr before = lockEditableVoucher(db, voucher).header;
        // Leaves before drawing, so that the counter does not move.
        if (db.get<CATrType>(before.TRType).Numbering == NumberingMode::Manual)
            return;
        CATRHdr after = before;
        after.TRNo = WZ_GETNEWTRNO(db, before.TRType, period);
        db.update(before, after);
    });
}

} // namespace books
