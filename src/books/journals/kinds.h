#pragma once

#include "db/sql.h"

#include <QByteArrayView>

#include <vector>

namespace db {
class Database;
}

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

/// The two kinds above, told from a header's remarks and type as a long read of headers reads them, which
/// spares the engine a look-up of the type on each header. The types are read once.
class JournalKinds {
public:
    explicit JournalKinds(db::Database& db);
    /// A header without a type is neither.
    bool isForex(bool typed, QByteArrayView type, QByteArrayView remarks) const;
    bool isBudget(bool typed, QByteArrayView type) const;

private:
    static bool holds(const std::vector<QByteArray>& types, QByteArrayView type);

    std::vector<QByteArray> forexTypes_;
    std::vector<QByteArray> budgetTypes_;
    QByteArray forexRemarks_;
};

/// One that the ledger itself generates, other than a forex journal.
inline db::Sql isLedgerSystemJournal()
{
    return hasJournalType("SystemType = 'GL' AND UFX_ = 0");
}

} // namespace books
