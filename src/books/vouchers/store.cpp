/*
 * Derives a line's amounts from the voucher's rates and writes lines together with the splits and
 * checks that depend on them. A Rating takes its rates from the header's rate period and its
 * standard rate from the header itself. Rates go into the line first, may then be tested by
 * expectRates(), and are finally read from the line by amountsOf(). The writing functions take no
 * lock and open no transaction, so callers run them inside their own.
 */
#include "books/vouchers/store.h"

#include "books/allocation/cost_centers.h"
#include "books/records/suite.h"
#include "books/vouchers/header.h"

namespace books::vouchers {

namespace {

std::vector<Share> sharesOf(db::Database& db, const CATRDtl& line)
{
    std::vector<Share> shares;
    for (const CATRCCDtl& split : db.all<CATRCCDtl>(rowsOfLine(line)))
        shares.push_back({split.CC_No, split.CC_ID, split.PCT_, split.Pct, amountsOf(split)});
    return shares;
}

} // namespace

Rating::Rating(db::Database& db, const CATRHdr& header)
    : rates_(db, header.XRPeriod), cashCurrency_(cashCurrencyOf(db, header)), standardRate_(header.XRStdRate)
{
}

CATRDtl Rating::withRates(CATRDtl line) const
{
    line.XRRateAcc = rates_.rate(line.CurrencyID);
    line.XRRateCA = rates_.rate(cashCurrency_);
    return line;
}

void Rating::expectRates(const CATRDtl& line) const
{
    // Tested first, so that a voucher without a rate period is reported as such and not as a
    // currency without a rate.
    if (rates_.ratePeriod() == 0)
        throw core::Error("The voucher has no Rate ID.");
    if (line.XRRateAcc == 0 || line.XRRateCA == 0)
        Outcome(Refusal::NoRate, line.XRRateAcc == 0 ? line.CurrencyID : cashCurrency_).orThrow();
}

// With a line rate of 1.5 and a standard rate of 2, an amount of 100 gives 100, 150 and 75.
// Without a standard rate the third amount is 0, which avoids a division by zero.
Amounts Rating::amountsOf(const CATRDtl& line, Decimal amount) const
{
    const Decimal amount1 = amount.timesRate(line.XRRateAcc);
    return {amount, amount1, standardRate_.isZero() ? Decimal() : amount1 / standardRate_};
}

CATRDtl Rating::withAmounts(CATRDtl line, const Amounts& amounts) const
{
    setAmounts(line, amounts);
    // In the cash account's own currency the amount is copied, since a detour through Amount1
    // could change it by rounding. Otherwise an Amount1 of 150 at a cash rate of 3 gives 50, and
    // without a cash rate AmountCA keeps its earlier value.
    if (line.CurrencyID == cashCurrency_)
        line.AmountCA = line.Amount;
    else if (line.XRRateCA != 0)
        line.AmountCA = line.Amount1.dividedByRate(line.XRRateCA);
    return line;
}

// If "D" is usual, 50 gives "D" and -50 gives "C"; if "C" is usual, it is the other way round.
QString sideFor(const CATRHdr& header, Decimal amount)
{
    const bool debitIsUsual = usualSide(kindOf(header)) == "D";
    return debitIsUsual != amount.isNegative() ? "D" : "C";
}

void writeLine(db::Database& db, const Rating& rating, const CATRDtl& before, const CATRDtl& after)
{
    db.update(before, after);
    if (Allocation allocation = allocationOf(db, rating, after); !allocation.shares.empty()) {
        // Only an exact reversal turns the shares: when 100 becomes -100, shares of 60 and 40
        // become -60 and -40. When it becomes 120, they stay 60 and 40.
        if (!after.Amount.isZero() && after.Amount == -before.Amount) {
            for (Share& share : allocation.shares)
                share.amounts.amount = -share.amounts.amount;
        }
        // The order matters: shares are dropped before the rest is derived again, and rounding is
        // settled last, on the amounts that will be stored.
        allocation.dropForeignGroups();
        allocation.rederive();
        allocation.settleRounding();
        replaceShares(db, after, allocation.shares);
    }
    for (const CACheckDtl& check : db.all<CACheckDtl>(rowsOfLine(after))) {
        CACheckDtl rated = check;
        // A check keeps its own amount, even when the line changes sides; only the amounts derived
        // from it follow the line's new rate.
        setAmounts(rated, rating.amountsOf(after, check.Amount));
        db.update(check, rated);
    }
}

void rerateLine(db::Database& db, const Rating& rating, const CATRDtl& line)
{
    const CATRDtl rated = rating.withRates(line);
    // A line with neither amount nor checks may lack a rate, because nothing has to be converted
    // with it.
    if (!line.Amount.isZero() || db.any<CACheckDtl>(rowsOfLine(line)))
        rating.expectRates(rated);
    writeLine(db, rating, line, rating.withAmount(rated, line.Amount));
}

Allocation allocationOf(db::Database& db, const Rating& rating, const CATRDtl& line)
{
    const Whole whole{Side::Both, amountsOf(line), {line.XRRateAcc, rating.standardRate()}};
    return {whole, costCenterGroups(db, line.COAID), sharesOf(db, line)};
}

// Deletes and inserts instead of comparing, so `shares` must be the complete set; an empty one
// leaves the line without splits.
void replaceShares(db::Database& db, const CATRDtl& line, const std::vector<Share>& shares)
{
    db.removeAll<CATRCCDtl>(rowsOfLine(line));
    for (const Share& share : shares) {
        CATRCCDtl split{line.SiteID,      line.CATRSys,    line.CA_DetSys, share.group,
                        share.costCenter, share.byPercent, share.percent};
        setAmounts(split, share.amounts);
        db.insert(split);
    }
}

void releaseSources(db::Database& db, const db::Sql& checks)
{
    using enum CheckState;
    // Only sources still in the state that the takeover gave them move back, Deposited to Received
    // and Cancelled to Issued. One in any other state stays as it is.
    for (const auto& [moved, before] : {std::pair{Deposited, Received}, std::pair{Cancelled, Issued}}) {
        db.execute(db::Sql("UPDATE CACheckDtl SET TransID = ? "
                           "WHERE TransID = ? AND ChkSys IN (SELECT SourceChkSys FROM CACheckDtl WHERE ?)",
                           before, moved, checks));
    }
}

// Text that is not a number also gives 0.
int setting(db::Database& db, const QString& name)
{
    return db.find<KXConfig>(name).value_or(KXConfig{}).Setting.toInt();
}

} // namespace books::vouchers
