/*
 * Describes the three tables of balances as data and builds from that description the SQL text
 * that works on them. A table's name, holder columns and measures decide which columns are named,
 * so one statement written with patterns fits accounts, cost centers and currencies alike. The
 * descriptions are built on first use and live until the program ends, which keeps the references
 * and the pointers in the arrays valid.
 */
#include "books/posting/balances.h"

namespace books {

using db::Sql;

namespace {

const BalanceTable::Measure ownCurrency{"Begin_", "Dr", "Cr", "Amount"};
const BalanceTable::Measure firstCurrency{"Begin1", "Dr1", "Cr1", "Amount1"};
const BalanceTable::Measure secondCurrency{"Begin2", "Dr2", "Cr2", "Amount2"};
const BalanceTable::Measure statistical{"StatBeg", "StatDr", "StatCr", "STAT"};

} // namespace

QString BalanceTable::each(const QString& pattern, const QString& separator) const
{
    // A table without beginnings has no such column, so the pattern would name one that does not
    // exist.
    Q_ASSERT(carriesBeginnings || !pattern.contains("{begin}"));
    QStringList parts;
    for (const Measure& measure : measures) {
        parts << QString(pattern)
                     .replace("{begin}", measure.beginning)
                     .replace("{dr}", measure.debit)
                     .replace("{cr}", measure.credit)
                     .replace("{source}", measure.source);
    }
    return parts.join(separator);
}

QString BalanceTable::key(const QString& prefix) const
{
    // With the prefix "b." the cost centers give "b.PeriodID, b.COAID, b.CC_No, b.CC_ID".
    return prefix + "PeriodID, " + prefix + holder.join(", " + prefix);
}

Sql BalanceTable::sidesOf(const Sql& journals) const
{
    // CROSS JOIN keeps SQLite to this order, so that the work follows the journals and not the size of the
    // books.
    QStringList columns;
    // The account and the side are read from the line even for a split, which is joined to its
    // line by GLDetSys; the other holder columns and the amounts are the split's.
    for (const QString& column : holder)
        columns << (fedBySplits && column != "COAID" ? "c." : "l.") + column;
    columns << "l.DC" << each(QString("%1.{source}").arg(fedBySplits ? "c" : "l"));
    const QString rows = fedBySplits
                             ? "CROSS JOIN GLTRCCDtl c CROSS JOIN GLTRDtl l "
                               "WHERE c.SiteID = j.SiteID AND c.GLTRSys = j.GLTRSys "
                               "AND l.SiteID = c.SiteID AND l.GLTRSys = c.GLTRSys AND l.GLDetSys = c.GLDetSys"
                             : "CROSS JOIN GLTRDtl l WHERE l.SiteID = j.SiteID AND l.GLTRSys = j.GLTRSys";
    return Sql("SELECT " + columns.join(", ") + " FROM ? j " + rows, journals);
}

QStringList BalanceTable::amountColumns() const
{
    QStringList columns;
    for (const Measure& measure : measures) {
        if (carriesBeginnings)
            columns << measure.beginning;
        columns << measure.debit << measure.credit;
    }
    return columns;
}

void BalanceTable::removeEmptyRows(db::Database& database, const Sql& where) const
{
    // The join leaves out the last comparison, which the final " = 0" adds. A row with NULL in an
    // amount does not meet the condition and stays.
    database.execute(
        Sql("DELETE FROM " + name + " WHERE ?", where && Sql(amountColumns().join(" = 0 AND ") + " = 0")));
}

core::ArithmeticError balanceOutOfRange(db::Database& db, int period, int account)
{
    // The error is returned for the caller to throw. An account without a code is named by its
    // COAID.
    const auto code = db.value<QString>(Sql("SELECT Code FROM GLCOA WHERE COAID = ?", account));
    return core::ArithmeticError(
        QString("Posting would take the balance of account %1 in period %2 out of range.")
            .arg(code.isEmpty() ? QString::number(account) : code)
            .arg(period));
}

const BalanceTable& accountBalances()
{
    static const BalanceTable table{
        "GLBalance", {"COAID"}, {ownCurrency, firstCurrency, secondCurrency, statistical}};
    return table;
}

const BalanceTable& costCenterBalances()
{
    static const BalanceTable table{
        "GLTransCCBalance", {"COAID", "CC_No", "CC_ID"}, {ownCurrency, firstCurrency, secondCurrency}, true};
    return table;
}

const BalanceTable& currencyBalances()
{
    // The first flag takes the movements from lines, the second leaves out beginnings, so
    // amountColumns() gives six columns here.
    static const BalanceTable table{"GLCurrencyBalance",
                                    {"COAID", "CurrencyID"},
                                    {ownCurrency, firstCurrency, secondCurrency},
                                    false,
                                    false};
    return table;
}

std::array<const BalanceTable*, 2> balanceTablesWithBeginnings()
{
    return {&accountBalances(), &costCenterBalances()};
}

std::array<const BalanceTable*, 3> postedBalanceTables()
{
    return {&accountBalances(), &costCenterBalances(), &currencyBalances()};
}

} // namespace books
