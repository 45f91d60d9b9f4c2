#pragma once

// The definitions of financial statements: what they hold, and who may use them.

#include "books/records/statements.h"
#include "db/database.h"

namespace books {

enum class AmountType {
    BalanceSheet = 1,
    IncomeStatement,
    Debits,
    Credits,
    DebitEnding,
    CreditEnding,
    Beginning
};
enum class RowSign { Normal, Absolute, Reversed };
enum class PrintStyle { Normal, LeftOut, Underlined };
enum class CostCenterRule { None, Range, Both };

/// Its figures come from the ledger.
bool isPeriodColumn(const GLRptCols& column);
/// Its figures come from other columns.
bool isComputedColumn(const GLRptCols& column);
/// A total or a subtraction of columns: only those can run over a range.
bool canTakeRange(const GLRptCols& column);

/// The bounds that a new column proposes for each segment. Together they restrict nothing.
inline const QString lowestSegment = "0";
inline const QString highestSegment = "Z";

/// A definition with all that belongs to it, each in the order of its key.
struct StatementDefinition {
    GLRptList report;
    std::vector<GLRptCols> columns;
    std::vector<GLRptRows> rows;
    std::vector<GLRptRowDtl> accountRanges;
    std::vector<GLRptRowTotalDtl> rowRanges;

    /// Whether each amount gets its share of a base.
    bool compares() const { return !report.FROMCOACODE.isEmpty() || !report.TOCOACODE.isEmpty(); }
};

StatementDefinition readDefinition(db::Database& db, const QString& reportId);

/// A condition on GLRptList: the definitions that list the login, and for a supervisor all.
db::Sql definitionsVisibleTo(db::Database& db, const QString& login);
/// Only a listed login may print, whatever its level.
bool mayPrintStatement(db::Database& db, const QString& reportId, const QString& login);

/// Stores a new definition with its creator as its first user.
void addDefinition(db::Database& db, const GLRptList& report, const QString& login);

// The stored figures of a row or a column follow its id and go with it, so that they are never printed
// against another one.

void changeStatementPart(db::Database& db, const GLRptRows& before, const GLRptRows& after);
void changeStatementPart(db::Database& db, const GLRptCols& before, const GLRptCols& after);
void removeStatementPart(db::Database& db, const GLRptRows& row);
void removeStatementPart(db::Database& db, const GLRptCols& column);

} // namespace books
