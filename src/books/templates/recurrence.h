#pragma once

#include "books/records/journals.h"
#include "books/records/templates.h"
#include "db/database.h"

// Copies of a master journal, one in each period of a range.

namespace books {

/// A login with its permitted ranges, both ends included.
struct Reach {
    QString login;
    QString firstSite;
    QString lastSite;
    QString firstEntity;
    QString lastEntity;
};

/// A condition on GLTRHdr: it may be a master journal. It is within reach, approved and not void, and of a
/// general type that is numbered automatically and is no opening balance.
db::Sql isRecurrable(const Reach& reach);

/// A definition with the period and date of its master journal; both are empty when that has gone.
struct RecurringJournal : GLJournalToRecur {
    int PeriodID = 0;
    QDate TRDate;

    static const db::Table& table();
};

/// Stores a new definition, and returns it with its id.
GLJournalToRecur addRecurringJournal(db::Database& db, GLJournalToRecur definition);

/// Whether an active definition covers the period, whatever has become of its master.
bool hasJournalsToRecur(db::Database& db, int period);

/// Whether the master of an active definition that covers the period, moved on by as many months as the
/// periods lie apart, falls on a date for which its rate type has no rate of the working currencies' pair.
/// A master without a known rate period is left out.
bool recursAtOldRates(db::Database& db, int period);

/// Copies into the period, in one transaction, the recurrable master of each active definition that covers
/// it, and returns how many. A copy is dated as many months on as the periods lie apart, has the rates of
/// that date or else the master's, a new number and pending approval rows.
///
/// Left out are masters of this period, of a batch or type that the login may not use, with a blocked
/// account, or that have a copy here already. A closed period gets nothing.
int GLCreate_Recur(db::Database& db, int period, const Reach& reach);

} // namespace books
