#pragma once

#include "books/journals/gate.h"
#include "db/error.h"

// A journal's header, as the entry forms and the lists work on it. Each routine is one transaction behind
// the gate, and one that finds the journal read-only refuses with JournalState::whyReadOnly().

namespace books {

/// The database failed in a routine's last step: completeJournal()'s making of the approval rows, or
/// deleteJournal()'s entry in the log. The whole routine is undone, as after any other failure.
struct LastStepError : db::Error {
    explicit LastStepError(const db::Error& cause) : db::Error(cause) {}
};

/// Stores the header of a new journal, so that lines can refer to it, and returns it with its id. Read are
/// SiteID, PeriodID and the fields that saveHeader() writes; type, batch and rate period may be missing yet.
GLTRHdr beginJournal(db::Database& db, const GLTRHdr& proposed, const QString& login);

/// Removes a new journal whose entry was cancelled, with its lines and without a log entry. One that has
/// gone already is no error, and one that another user has finished meanwhile stays.
Outcome discardJournal(db::Database& db, const JournalKey& journal);

/// The header with the rate period that its type's rate type has for its date, and that period's standard
/// rate; both are 0 when there is none. Nothing is written.
GLTRHdr withRatesOfDate(db::Database& db, GLTRHdr header);
/// The header with this rate period and its standard rate, 0 when it has none. Nothing is written.
GLTRHdr withRatePeriod(db::Database& db, GLTRHdr header, int ratePeriod);

/// Whether the entity has an opening-balance journal that is not void, other than this one.
bool hasOpeningJournal(db::Database& db, const QString& entity, const JournalKey& except = {});

/// Writes those of TRDate, JournalType, BatchID, JournalNo, ManualRef, Remarks, EntityID, XRPeriod and
/// XRStdRate in which `edited` differs from `asRead`, and never any other column; without a difference it
/// succeeds in any state. A journal that is no longer editable takes only the edits that
/// JournalState::differsOnlyInFixes() lets through, and refuses others with whyReadOnly(). Another rate
/// period or standard rate re-rates the lines of side Both and their splits, unless the journal is no longer
/// editable. Also refuses with DateOutsidePeriod and OpeningJournalExists, and, when there are lines to
/// re-rate, with NoRatePeriod, NoStandardRate or NoRate.
///
/// A form calls it before the first line of a new journal and before approving, and then reads the header
/// again.
Outcome saveHeader(db::Database& db, const GLTRHdr& asRead, const GLTRHdr& edited);

enum class Completing { NewJournal, ChangedJournal };

/// OK on an entry form: saves the header as saveHeader() does, gives the journal its number if it has none
/// and its type is not manual, and makes its approval rows anew. A changed journal and its lines are
/// stamped with the login, also when nothing else has changed. On a read-only journal it saves the stamps,
/// and other rates and another entity where they may change, unless its period is closed; besides these it
/// writes nothing but the approval rows of a void journal, which are made anew.
///
/// Besides saveHeader()'s refusals, in this order: NoType, NoRatePeriod, NoBatch (a new journal only),
/// DateOutsidePeriod, NoLines and NoStandardRate (a general journal only), SplitsIncomplete (not a system
/// journal), and those of takeJournalNumber().
Outcome completeJournal(db::Database& db, const GLTRHdr& asRead, const GLTRHdr& edited, Completing what,
                        const QString& login);

/// OK on a general journal that is only viewed writes nothing of it, but refuses as on a change with NoLines
/// and, while the journal is neither approved nor void, with SplitsIncomplete.
Outcome checkViewedJournal(db::Database& db, const JournalKey& journal);

Outcome voidJournal(db::Database& db, const JournalKey& journal, const QString& login);

/// Stamps a changed journal and all its lines with the login, in any state, a closed period too: a stamp
/// says who last touched the journal and changes no figure. An entry form's OK does so before its checks,
/// so the stamp stays also when OK is refused.
void stampChangedJournal(db::Database& db, const JournalKey& journal, const QString& login);

/// A list's Delete stamps the header with the login before the deletion is asked, so the stamp stays when
/// the deletion is refused or cancelled. Passes the gate in any state but that of a closed period, where
/// nothing is written.
void stampBeforeDelete(db::Database& db, const JournalKey& journal, const QString& login);

/// Deletes the journal with all that belongs to it and, unless it is a system journal, enters that in the
/// delete log. Refuses with JournalState::whyNotDeletable().
Outcome deleteJournal(db::Database& db, const JournalKey& journal, const QString& login);

/// Gives an editable journal another number, and carries it into its reversals and recurring definitions.
/// Refuses with EmptyNumber, and with DuplicateNumber when any journal has it, this one included.
Outcome GL_ChangeTRNo(db::Database& db, const JournalKey& journal, const QString& number,
                      const QString& login);

/// In any state.
void markPrinted(db::Database& db, const JournalKey& journal);

} // namespace books
