#pragma once

#include "db/database.h"

#include <array>

namespace books {

/// One of the two tables of balances, and where its movements come from. Whatever is done to the balances
/// of accounts is done by the same code to those of cost centers.
struct BalanceTable {
    /// The columns that hold one kind of amount, and the column of a line or split that feeds them.
    struct Measure {
        QString beginning;
        QString debit;
        QString credit;
        QString source;
    };

    QString name;
    /// The key, which has PeriodID too.
    QStringList holder;
    std::vector<Measure> measures;
    bool fedBySplits = false;

    /// The pattern once for each measure, joined by the separator. "{begin}", "{dr}", "{cr}" and "{source}"
    /// stand for the measure's columns.
    QString each(const QString& pattern, const QString& separator = ", ") const;
    /// "PeriodID, COAID" and so on, each with the prefix.
    QString key(const QString& prefix = {}) const;

    /// A query for the movements that some journals make: the key, then the debit and the credit of each
    /// measure, under this table's column names. `journals` is a table or a query in parentheses, with
    /// SiteID, GLTRSys and PeriodID.
    db::Sql movementsOf(const db::Sql& journals) const;
    /// Deletes the rows that meet the condition and hold nothing but zeros.
    void removeEmptyRows(db::Database& database, const db::Sql& where) const;
};

/// GLBalance and GLTransCCBalance.
const BalanceTable& accountBalances();
const BalanceTable& costCenterBalances();
/// Both, in the order in which they are written.
std::array<const BalanceTable*, 2> bothBalanceTables();

/// SQL for debits less credits, in one amount column of the lines `l` of a group.
QString netOfLines(const QString& column);

} // namespace books
