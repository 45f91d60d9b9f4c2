/*
 * Works out the amount a template proposes for a period, from a fixed sum, posted balances or
 * budget lines. templateAmount() gets the base from baseOf() and then applies the percentage and
 * the offset. baseOf() picks the source by Option_, reads a figure in both working currencies
 * through readFigure(), drops its sign and brings it into the template's currency.
 * consolidatesDebit() reads the same consolidation figure with the sign kept, so it can tell the
 * side. Both go through takesCostCenter() and takesBudget(), which keeps amount and side on the
 * same source.
 */
#include "books/templates/template_amount.h"

#include "books/posting/signs.h"
#include "books/records/accounts.h"

namespace books {

using db::Sql;

namespace {

/// Debit-positive, in the two working currencies.
Amounts readFigure(db::Database& db, const Sql& query)
{
    // Both queries are sums without GROUP BY, which give one row even when nothing matches, so the
    // result of next() is not tested.
    db::Cursor row = db.query(query);
    row.next();
    return {{}, row.get<Decimal>(0), row.get<Decimal>(1)};
}

Sql ofSourceCostCenter(const GLTplHdr& header)
{
    return takesCostCenter(header) ? Sql("CC_No = ? AND CC_ID = ?", header.CC_No, header.CC_ID) : Sql();
}

Amounts postedFigure(db::Database& db, const GLTplHdr& header, int period, const Sql& accounts)
{
    // arg() replaces each %1 by 1 and then by 2, so a movement is read as sum(Ending1 - Begin1)
    // and sum(Ending2 - Begin2).
    const QString total = header.GetFromBegin_ == FromBeginning  ? "sum(Begin%1)"
                          : header.GetFromBegin_ == FromMovement ? "sum(Ending%1 - Begin%1)"
                                                                 : "sum(Ending%1)";
    const QString view = takesCostCenter(header) ? "vGLCCAccountSummary" : "vGLBalanceSummary";
    return readFigure(db, Sql("SELECT " + total.arg(1) + ", " + total.arg(2) + " FROM " + view + " WHERE ?",
                              Sql("PeriodID = ?", period) && accounts && ofSourceCostCenter(header)));
}

/// A budget has no stored balances: it adds up from the start of the period's year.
Sql budgetPeriods(const GLTplHdr& header, int period)
{
    if (header.GetFromBegin_ == FromMovement)
        return Sql("h.PeriodID = ?", period);
    // With a year end at period 12, period 15 adds up 13 to 15 for an ending value and 13 to 14
    // for a beginning one; in period 13 the beginning range is empty. The inner test is PeriodID <
    // ?, so a period that itself ends a year still counts from the year end before it.
    return Sql("h.PeriodID <= ? AND h.PeriodID > "
               "(SELECT coalesce(max(PeriodID), 0) FROM KXPeriod WHERE YearEnd_ = 1 AND PeriodID < ?)",
               header.GetFromBegin_ == FromBeginning ? period - 1 : period, period);
}

/// The source cost center's part of the budget lines of the consolidation account.
Amounts budgetFigure(db::Database& db, const GLTplHdr& header, int period)
{
    const QString total = "sum(CASE l.DC WHEN 'D' THEN c.Amount%1 ELSE -c.Amount%1 END)";
    const Sql budget("l.COAID = ? AND h.JournalType = ? AND h.Approved = 1 AND h.Void_ = 0", header.COAID1,
                     header.JournalBudget);
    return readFigure(
        db,
        Sql("SELECT " + total.arg(1) + ", " + total.arg(2) +
                " FROM GLTRDtl l JOIN GLTRHdr h ON h.SiteID = l.SiteID AND h.GLTRSys = l.GLTRSys"
                " JOIN GLTRCCDtl c ON c.SiteID = l.SiteID AND c.GLTRSys = l.GLTRSys AND c.GLDetSys = l.GLDetSys"
                " WHERE ?",
            budget && budgetPeriods(header, period) && ofSourceCostCenter(header)));
}

Amounts consolidatedFigure(db::Database& db, const GLTplHdr& header, int period)
{
    return takesBudget(header) ? budgetFigure(db, header, period)
                               : postedFigure(db, header, period, Sql("COAID = ?", header.COAID1));
}

Sql inAccountRange(const GLTplHdr& header, const QString& entity)
{
    const auto codeOf = [](int account) { return Sql("(SELECT Code FROM GLCOA WHERE COAID = ?)", account); };
    // The range runs over account codes, not ids. If the code of COAID1 sorts after that of
    // COAID2, BETWEEN matches nothing.
    return Sql("COAID IN (SELECT COAID FROM GLCOA WHERE EntityID = ? AND Code BETWEEN ? AND ?)", entity,
               codeOf(header.COAID1), codeOf(header.COAID2));
}

Decimal baseOf(db::Database& db, const GLTplHdr& header, int period, const QString& entity,
               const RateTable& rates)
{
    // A fixed amount keeps its sign and is not converted, which is why hasRateForAmount() asks for
    // no rate in this case.
    if (header.Option_ == FromFixedAmount)
        return header.FixedAmt;
    const Amounts figure = header.Option_ == FromConsolidation
                               ? consolidatedFigure(db, header, period)
                               : postedFigure(db, header, period, inAccountRange(header, entity));
    const auto& [first, second] = rates.currencies();
    if (header.CurrencyID.isEmpty() || header.CurrencyID == first)
        return figure.amount1.abs();
    if (header.CurrencyID == second)
        return figure.amount2.abs();
    // A third currency is reached from the first currency's figure alone; amount2 plays no part.
    return rates.convert(first, header.CurrencyID, figure.amount1.abs());
}

} // namespace

bool takesCostCenter(const GLTplHdr& header)
{
    return !header.UseAmtDtl_ && header.Option_ == FromConsolidation && header.Auto_ && header.COAID1 != 0;
}

bool takesBudget(const GLTplHdr& header)
{
    return takesCostCenter(header) && header.UseBudget_;
}

bool hasRateForAmount(const GLTplHdr& header, const RateTable& rates)
{
    const bool converts =
        !header.UseAmtDtl_ && header.Option_ != FromFixedAmount && !header.CurrencyID.isEmpty();
    return !converts || rates.rate(header.CurrencyID) > 0;
}

bool consolidatesDebit(db::Database& db, const GLTplHdr& header, int period)
{
    const Decimal figure = consolidatedFigure(db, header, period).amount1;
    return figure.isZero() ? isDebitAccount(db.get<GLCOA>(header.COAID1).AccType) : !figure.isNegative();
}

Decimal templateAmount(db::Database& db, const GLTplHdr& header, int period, const QString& entity,
                       const RateTable& rates)
{
    if (header.UseAmtDtl_)
        return {};
    // A base of 200 with an Offset of 5 gives 205 for a Factor of 0 or 100, and 105 for a Factor
    // of 50.
    const Decimal percent = header.Factor.isZero() ? Decimal(100) : header.Factor;
    return baseOf(db, header, period, entity, rates).percent(percent) + header.Offset;
}

} // namespace books
