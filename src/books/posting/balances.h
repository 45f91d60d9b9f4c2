#pragma once

#include "core/error.h"
#include "db/database.h"

#include <array>

namespace books {

/// One of the tables of balances, and where its movements come from. Whatever is done to the balances of
/// accounts is done by the same code to those of cost centers and of currencies.
struct BalanceTable {
    /// The columns that hold one kind of amount, and the column of a line or split that feeds them. A table
    /// that carries no beginnings lacks the beginning's column.
    struct Measure {
        QString beginning;
        QString debit;
        QString credit;
        QString source;
    };

    QString name;
    /// The key, which has PeriodID too. The columns other than COAID are the split's in a table fed by
    /// splits, and otherwise the line's.
    QStringList holder;
    std::vector<Measure> measures;
    bool fedBySplits = false;
    /// Whether each period begins with what the one before ended with.
    bool carriesBeginnings = true;

    /// The pattern once for each measure, joined by the separator. "{begin}", "{dr}", "{cr}" and "{source}"
    /// stand for the measure's columns; "{begin}" only in a table that carries beginnings.
    QString each(const QString& pattern, const QString& separator = ", ") const;
    /// The columns of amounts that the table has, for each measure in turn: its beginning if the table
    /// carries beginnings, its debit and its credit.
    QStringList amountColumns() const;
    /// "PeriodID, COAID" and so on, each with the prefix.
    QString key(const QString& prefix = {}) const;

    /// A query for the lines, or in a table fed by splits the splits, of some journals: for each, the holder
    /// under this table's column names, DC, and the amount of each measure's source under the source's name.
    /// `journals` is a table or a query in parentheses, with SiteID and GLTRSys.
    db::Sql sidesOf(const db::Sql& journals) const;
    /// Deletes the rows that meet the condition and hold nothing but zeros.
    void removeEmptyRows(db::Database& database, const db::Sql& where) const;
};

/// The refusal of a posting that would take a balance of the account in the period out of the range of
/// amounts.
core::ArithmeticError balanceOutOfRange(db::Database& db, int period, int account);

/// GLBalance, GLTransCCBalance and GLCurrencyBalance.
const BalanceTable& accountBalances();
const BalanceTable& costCenterBalances();
const BalanceTable& currencyBalances();
/// The two that carry beginnings, accounts and cost centers, in the order in which they are written.
std::array<const BalanceTable*, 2> balanceTablesWithBeginnings();
/// All three, in the order in which posting writes them.
std::array<const BalanceTable*, 3> postedBalanceTables();

} // namespace books
