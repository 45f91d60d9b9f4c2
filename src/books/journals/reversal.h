#pragma once

#include "books/journals/gate.h"

namespace books {

/// Whether the journal can be reversed on that date. In this order: NoPeriod, PeriodClosed, NoRatePeriod,
/// NoStandardRate, and NoRate for the first line whose currency has none. The rates are those of
/// rateTypeOf() the journal.
Outcome checkReversalDate(db::Database& db, const JournalKey& journal, QDate date);
/// The type of the journal's rate period.
QString rateTypeOf(db::Database& db, const GLTRHdr& journal);

/// In any state. Refuses as checkReversalDate() does, and with OpeningJournal.
Outcome markForReversal(db::Database& db, const JournalKey& journal, QDate date);
/// In any state. The date stays.
void clearReversalMark(db::Database& db, const JournalKey& journal);

/// Whether an approved journal of that date is the reversal of this one, or refers to it by its number.
bool hasApprovedReversal(db::Database& db, const JournalKey& journal, QDate date);

struct ReversalOptions {
    /// A general type that is meant for reversals.
    QString journalType;
    /// When an earlier reversal of that date has approvals: true gives up, false unapproves and overwrites
    /// it.
    bool keepApproved = false;
    /// Takes the reversal mark off the source.
    bool clearMark = false;
};

/// Writes the journal that cancels a posted one in all three currencies, or overwrites the unposted one
/// written for that date before, and returns its header. Every refusal is thrown as core::Error.
GLTRHdr GL_RevJournal(db::Database& db, const JournalKey& source, QDate date, const ReversalOptions& options,
                      const QString& login);

/// The period's posted journals that are marked for reversal, of every site.
int countMarkedForReversal(db::Database& db, int period);

/// Reverses each of them on its own REVDATE, in a transaction of its own, and returns how many were refused.
/// A failure of the database ends the run.
int GL_BatchRevJournal(db::Database& db, int period, const ReversalOptions& options, const QString& login);

} // namespace books
