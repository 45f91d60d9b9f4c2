/*
 * Works out the beginnings, debits and credits that the inquiries show, per account and per cost
 * center. The joined tables add account columns to summary views and split rows, so that
 * conditions can name an entity, an account or a period directly. An AmountKind chooses the
 * amounts in two ways: membersOf() gives member pointers for rows already read, and suffixOf()
 * completes column names in SQL text. Both ledgers return posted and unposted figures, and the
 * posted part must be finished first because its ending is where the unposted part begins.
 */
#include "books/inquiry/figures.h"

#include "books/posting/signs.h"

namespace books {
namespace {

using db::Sql;

/// Where each table keeps one kind of amount.
struct AmountMembers {
    // Stored with the sign that suits the account type; AccountLedger::figures() makes it
    // debit-positive.
    Decimal GLBalance::*beginning;
    LineMembers line;
    Decimal vGLSumSubs::*debits;
    Decimal vGLSumSubs::*credits;
};

const AmountMembers& membersOf(AmountKind kind)
{
    using Line = vGLSubsidiary;
    using Sum = vGLSumSubs;
    // The rows must stand in the order of AmountKind, whose value is the index: Original is 2 and
    // so takes the columns without a number.
    static const AmountMembers members[] = {
        {&GLBalance::Begin1, {&Line::DB1, &Line::CR1}, &Sum::DB1, &Sum::CR1},
        {&GLBalance::Begin2, {&Line::DB2, &Line::CR2}, &Sum::DB2, &Sum::CR2},
        {&GLBalance::Begin_, {&Line::DB, &Line::CR}, &Sum::DB, &Sum::CR},
        {&GLBalance::StatBeg, {&Line::DBStat, &Line::CRStat}, &Sum::DBStat, &Sum::CRStat}};
    return members[static_cast<int>(kind)];
}

/// What the names of a working currency's columns end in.
QString suffixOf(AmountKind currency)
{
    // Meant for the two working currencies only, as every kind but First gives "2".
    return currency == AmountKind::First ? "1" : "2";
}

Sql accountIn(const GLCOA& account, int period)
{
    return Sql("COAID = ? AND PeriodID = ?", account.COAID, period);
}

} // namespace

const db::Table& AccountBalance::table()
{
    using R = AccountBalance;
    static const db::Table table =
        vGLBalanceSummary::table().joined("AccountBalance",
                                          "SELECT b.*, a.Code, a.LongDesc, a.EntityID, a.AccType "
                                          "FROM vGLBalanceSummary b JOIN GLCOA a ON a.COAID = b.COAID",
                                          {COLUMN(Code).width(100), COLUMN(LongDesc).width(100),
                                           COLUMN(EntityID).width(10), COLUMN(AccType).width(1)});
    return table;
}

Sql AccountBalance::of(const QString& entity, int period)
{
    return Sql("EntityID = ? AND PeriodID = ?", entity, period);
}

const db::Table& CostCenterBalance::table()
{
    using R = CostCenterBalance;
    // The view calls its movements DB1 and CR1, so they are repeated under the names that the
    // inherited members and balanceTotals() use. The cost center joins the key because one account
    // can have a row for each.
    static const db::Table table = AccountBalance::table().joined(
        "CostCenterBalance",
        "SELECT b.*, b.DB1 AS Debit1, b.CR1 AS Credit1, b.DB2 AS Debit2, b.CR2 AS Credit2, "
        "a.LongDesc, a.EntityID, a.AccType FROM vGLCCAccountSummary b JOIN GLCOA a ON a.COAID = b.COAID",
        {COLUMN(CC_No).key(), COLUMN(CC_ID).key().width(10)});
    return table;
}

Sql CostCenterBalance::of(int group, const QString& costCenter, int period)
{
    return Sql("CC_No = ? AND CC_ID = ? AND PeriodID = ?", group, costCenter, period);
}

BalanceMembers balanceMembers(AmountKind currency)
{
    using B = vGLBalanceSummary;
    if (currency == AmountKind::First)
        return {&B::Begin1, &B::Debit1, &B::Credit1, &B::Ending1};
    return {&B::Begin2, &B::Debit2, &B::Credit2, &B::Ending2};
}

Figures balanceTotals(db::Database& db, const db::Table& balances, const Sql& where, AmountKind currency)
{
    // Column names cannot be bound as values, so the suffix is put into the text: First gives
    // sum(Begin1), sum(Debit1) and sum(Credit1). The table's source and the condition are nested
    // as Sql.
    db::Cursor sums = db.query(Sql(
        QString("SELECT sum(Begin%1), sum(Debit%1), sum(Credit%1) FROM ? WHERE ?").arg(suffixOf(currency)),
        Sql(balances.source()), where));
    // A sum without GROUP BY yields exactly one row even when no balance meets the condition, so
    // there is always a row to step to.
    sums.next();
    return {sums.get<Decimal>(0), sums.get<Decimal>(1), sums.get<Decimal>(2)};
}

Sql AccountLedger::lines() const
{
    return accountIn(account, period) && db::is(&vGLSubsidiary::BUDGET_, budget);
}

LedgerFigures AccountLedger::figures(db::Database& db, AmountKind kind) const
{
    const AmountMembers& members = membersOf(kind);
    const auto summed = [&](const db::Table& view, Decimal beginning) {
        vGLSumSubs sums;
        db.readFirst(view, {accountIn(account, period)}, &sums);
        return Figures{beginning, sums.*members.debits, sums.*members.credits};
    };
    // Budget figures go into the unposted part, with a beginning of zero, and the posted part
    // stays empty.
    if (budget)
        return {{}, summed(vGLSumSubs::budget(), {})};

    // An account without a stored balance in the period begins at zero. If the debit-positive
    // beginning is -50, posted debits of 20 and credits of 30 end at -60, and the unposted figures
    // begin there.
    const GLBalance stored = db.find<GLBalance>(account.COAID, period).value_or(GLBalance{});
    const Figures posted =
        summed(vGLSumSubs::posted(), debitPositive(account.AccType, stored.*members.beginning));
    return {posted, summed(vGLSumSubs::unposted(), posted.ending())};
}

LineMembers lineMembers(AmountKind kind)
{
    return membersOf(kind).line;
}

const db::Table& ListedSplit::table()
{
    using R = ListedSplit;
    // CROSS JOIN makes SQLite start from the account's lines, not from all that a cost center ever had.
    static const db::Table table = vGLTRCCDtl::table().joined(
        "ListedSplit", R"(
        SELECT l.SiteID, l.GLTRSys, l.GLDetSys, s.CC_No AS cc_no, s.CC_ID AS cc_id, l.COAID, l.PeriodID,
            l.Description, h.Posted, h.JournalNo, h.TRDate, h.ManualRef, h.Remarks,
            CASE l.DC WHEN 'D' THEN s.Amount1 ELSE 0 END AS DB1, CASE l.DC WHEN 'C' THEN s.Amount1 ELSE 0 END AS CR1,
            CASE l.DC WHEN 'D' THEN s.Amount2 ELSE 0 END AS DB2, CASE l.DC WHEN 'C' THEN s.Amount2 ELSE 0 END AS CR2
        FROM GLTRDtl l CROSS JOIN GLTRCCDtl s CROSS JOIN GLTRHdr h
        WHERE s.SiteID = l.SiteID AND s.GLTRSys = l.GLTRSys AND s.GLDetSys = l.GLDetSys
            AND h.SiteID = l.SiteID AND h.GLTRSys = l.GLTRSys)",
        {COLUMN(COAID), COLUMN(PeriodID), COLUMN(Posted), COLUMN(JournalNo).width(15), COLUMN(TRDate),
         COLUMN(ManualRef).width(15), COLUMN(Remarks).width(40), COLUMN(Description).width(255)});
    return table;
}

Sql CostCenterLedger::splits() const
{
    // figures() applies this to CostCenterBalance as well as to ListedSplit, so both must keep
    // these four columns. SQLite ignores the case of column names, so cc_no also finds CC_No.
    return accountIn(account, period) && Sql("cc_no = ? AND cc_id = ?", group, costCenter);
}

LedgerFigures CostCenterLedger::figures(db::Database& db, AmountKind currency, const Sql& permitted) const
{
    LedgerFigures result;
    // One query serves both parts: grouping by Posted returns a row for each, and a part without
    // splits gets no row and keeps its initial figures.
    const Sql sums(
        QString("SELECT Posted, sum(DB%1), sum(CR%1) FROM ? WHERE ? GROUP BY Posted").arg(suffixOf(currency)),
        Sql(ListedSplit::table().source()), splits());
    for (db::Cursor rows = db.query(sums); rows.next();) {
        Figures& part = rows.get<bool>(0) ? result.posted : result.unposted;
        part.add(rows.get<Decimal>(1), rows.get<Decimal>(2));
    }

    // Only the beginning is taken from the balance; the movements come from the splits above.
    // `permitted` therefore limits the beginning and not the splits.
    result.posted.beginning =
        balanceTotals(db, CostCenterBalance::table(), splits() && permitted, currency).beginning;
    // Has to follow the sums and the beginning above, since ending() uses all three posted
    // figures.
    result.unposted.beginning = result.posted.ending();
    return result;
}

} // namespace books
