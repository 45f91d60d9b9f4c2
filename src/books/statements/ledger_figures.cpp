#include "books/statements/ledger_figures.h"

#include "books/journals/kinds.h"
#include "books/statements/definition.h"

namespace books {

using db::Sql;

namespace {

// In the queries below, `h` is a journal, `l` its line, and `c` and `d` are splits of that line.

QString currencyOf(const GLRptCols& column)
{
    return column.CCY_ == 2 ? "2" : "1";
}

CostCenterRule ruleOf(const GLRptCols& column)
{
    return CostCenterRule(column.CC_);
}

bool hasCostCenters(const GLRptCols& column)
{
    return ruleOf(column) == CostCenterRule::Range || ruleOf(column) == CostCenterRule::Both;
}

/// One part of a line cannot lie in two cost centers of the same group, so only two groups cross.
bool crossesGroups(const GLRptCols& column)
{
    return ruleOf(column) == CostCenterRule::Both && column.CC_NO1 != column.CC_NO2;
}

Sql countedJournals(const GLRptCols& column)
{
    Sql journals = Sql("h.Posted = 1") && !isBudgetJournal();
    if (column.BUDGET_) {
        const Sql ofType = column.BUDGETTYPE.isEmpty() ? Sql() : Sql("JournalType = ?", column.BUDGETTYPE);
        journals = Sql("h.Void_ = 0") && hasJournalType(Sql("Budget_ = 1") && ofType);
    }
    return column.BATCH_ ? journals && Sql("h.BatchID = ?", column.BATCHID) : journals;
}

Sql isSplitOfLine(const QString& split)
{
    return QString("%1.SiteID = l.SiteID AND %1.GLTRSys = l.GLTRSys AND %1.GLDetSys = l.GLDetSys").arg(split);
}

Sql countedSplits(const GLRptCols& column)
{
    if (ruleOf(column) == CostCenterRule::Both) {
        const QString second = crossesGroups(column) ? "d" : "c";
        return isSplitOfLine("c") && Sql("c.CC_No = ? AND c.CC_ID = ?", column.CC_NO1, column.CC_ID1) &&
               isSplitOfLine(second) &&
               Sql(QString("%1.CC_No = ? AND %1.CC_ID = ?").arg(second), column.CC_NO2, column.CC_ID2);
    }
    const auto inRange = [&](const QString& split) {
        return isSplitOfLine(split) &&
               Sql(QString("(%1.CC_No, %1.CC_ID) >= (?, ?) AND (%1.CC_No, %1.CC_ID) <= (?, ?)").arg(split),
                   column.CC_NO1, column.CC_ID1, column.CC_NO2, column.CC_ID2);
    };
    // Each group splits the whole line again, so a line counts through its lowest group only.
    return inRange("c") &&
           Sql("NOT EXISTS (SELECT 1 FROM GLTRCCDtl d WHERE d.CC_No < c.CC_No AND ?)", inRange("d"));
}

/// For each account: the net of the lines before the span, the debits and credits inside it, and the negated
/// net of the lines after it. Where groups cross, those are of the first split, and the second split and the
/// line follow them.
Sql sumsOfLines(const GLRptCols& column, const ColumnSpan& span, const Sql& lines)
{
    const QString amountColumn = ".Amount" + currencyOf(column);
    const QString amount = (hasCostCenters(column) ? "c" : "l") + amountColumn;
    const auto sum = [&](const Sql& when, const QString& debit, const QString& credit) {
        return Sql(QString("sum(CASE WHEN ? THEN CASE WHEN l.DC = 'D' THEN %1 ELSE %2 END ELSE 0 END)")
                       .arg(debit, credit),
                   when);
    };
    const Sql before =
        span.isOfDays() ? Sql("h.TRDate < ?", span.firstDay) : Sql("h.PeriodID < ?", span.firstPeriod);
    const Sql after = span.isOfDays() ? Sql("h.TRDate > ?", span.lastDay) : db::never();
    const Sql inside = !(before || after);

    // CROSS JOIN keeps SQLite to this order, which reads the lines of the span's journals only.
    QString tables = "GLTRHdr h CROSS JOIN GLTRDtl l";
    Sql where = Sql("l.SiteID = h.SiteID AND l.GLTRSys = h.GLTRSys") && countedJournals(column) && lines;
    QString crossing;
    if (hasCostCenters(column)) {
        tables += " CROSS JOIN GLTRCCDtl c";
        where = where && countedSplits(column);
    }
    if (crossesGroups(column)) {
        tables += " CROSS JOIN GLTRCCDtl d";
        crossing = ", d" + amountColumn + ", l" + amountColumn;
        where = where && Sql("l" + amountColumn + " <> 0");
    }
    return Sql(
        QString("SELECT l.COAID, ?, ?, ?, ?%1 FROM %2 WHERE ? GROUP BY l.COAID%1").arg(crossing, tables),
        sum(before, amount, "-" + amount), sum(inside, amount, "0"), sum(inside, "0", amount),
        sum(after, "-" + amount, amount), where);
}

Sql sumsOfBalances(const GLRptCols& column, const ColumnSpan& span, bool withMovements)
{
    const QString movements = withMovements ? "sum(Debit%1), sum(Credit%1)" : "0, 0";
    const QString periods = withMovements ? "BETWEEN ? AND ?" : "IN (?, ?)";
    return Sql(QString("SELECT COAID, sum(CASE WHEN PeriodID = ? THEN Begin%1 ELSE 0 END), " + movements +
                       ", sum(CASE WHEN PeriodID = ? THEN Ending%1 ELSE 0 END) "
                       "FROM vGLBalanceSummary WHERE PeriodID " +
                       periods + " GROUP BY COAID")
                   .arg(currencyOf(column)),
               span.firstPeriod, span.lastPeriod, span.firstPeriod, span.lastPeriod);
}

/// Beginnings and endings are the stored ones, so that a statement agrees with the inquiries.
LedgerFigures wholeLedger(db::Database& db, const GLRptCols& column, const ColumnSpan& span,
                          MovementsFrom source)
{
    const bool readsLines = source == MovementsFrom::Lines || span.isOfDays();
    Sql query = sumsOfBalances(column, span, !readsLines);
    if (readsLines) {
        query =
            query + Sql("UNION ALL") +
            sumsOfLines(column, span, Sql("h.PeriodID BETWEEN ? AND ?", span.firstPeriod, span.lastPeriod));
    }

    LedgerFigures figures;
    for (db::Cursor rows = db.query(query); rows.next();) {
        AccountFigures& account = figures[rows.get<int>(0)];
        account.beginning += rows.get<Decimal>(1);
        account.debits += rows.get<Decimal>(2);
        account.credits += rows.get<Decimal>(3);
        account.ending += rows.get<Decimal>(4);
    }
    return figures;
}

/// No balance is kept for a budget, a batch or a choice of cost centers, so the earlier lines make the
/// beginning.
LedgerFigures filteredLines(db::Database& db, const GLRptCols& column, const ColumnSpan& span)
{
    const Sql lines = Sql("h.PeriodID <= ?", span.lastPeriod) &&
                      (Sql("h.PeriodID > ?", span.yearEndBefore) ||
                       Sql("l.COAID IN (SELECT a.COAID FROM GLCOA a WHERE a.AccType IN ('A', 'L'))"));
    LedgerFigures figures;
    for (db::Cursor rows = db.query(sumsOfLines(column, span, lines)); rows.next();) {
        const auto amount = [&](int position) {
            const auto sum = rows.get<Decimal>(position);
            return crossesGroups(column) ? sum.scaled(rows.get<Decimal>(5), rows.get<Decimal>(6)) : sum;
        };
        AccountFigures& account = figures[rows.get<int>(0)];
        account.beginning += amount(1);
        account.debits += amount(2);
        account.credits += amount(3);
        account.ending = account.beginning + account.debits - account.credits;
    }
    return figures;
}

} // namespace

LedgerFigures readLedgerFigures(db::Database& db, const GLRptCols& column, const ColumnSpan& span,
                                MovementsFrom source)
{
    const bool isFiltered = column.BUDGET_ || column.BATCH_ || hasCostCenters(column);
    return isFiltered ? filteredLines(db, column, span) : wholeLedger(db, column, span, source);
}

} // namespace books
