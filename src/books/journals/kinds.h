#pragma once

#include "db/sql.h"

// Conditions on a header by its type. A header that has no type yet meets only their negations.

namespace books {

inline db::Sql hasJournalType(const db::Sql& typeCondition)
{
    return db::Sql(
        "(JournalType IS NOT NULL AND JournalType IN (SELECT JournalType FROM GLJournalType WHERE ?))",
        typeCondition);
}

inline db::Sql isBudgetJournal()
{
    return hasJournalType("Budget_ = 1");
}

inline const QString forexRemarks = QStringLiteral("Unrealized forex gain/loss");

/// One that a forex run has written, and that the next run deletes. The type alone does not tell: its flag
/// can be set at any time, and other modules and the system journal form use such types too.
inline db::Sql isForexJournal()
{
    return db::Sql("Remarks = ?", forexRemarks) && hasJournalType("UFX_ = 1");
}

/// One that the ledger itself generates, other than a forex journal.
inline db::Sql isLedgerSystemJournal()
{
    return hasJournalType("SystemType = 'GL' AND UFX_ = 0");
}

} // namespace books
