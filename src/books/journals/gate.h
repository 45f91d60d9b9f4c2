#pragma once

#include "books/outcome.h"
#include "books/records/journal_types.h"
#include "books/records/journals.h"
#include "books/records/periods.h"
#include "db/database.h"

namespace books {

struct JournalKey {
    JournalKey() = default;
    JournalKey(QString site, int id) : SiteID(std::move(site)), GLTRSys(id) {}
    /// A header row does not show whether its journal had lines: balanced lines leave its balances at 0 as no
    /// lines do. So a key taken from the row alone claims nothing of how the journal went.
    JournalKey(const GLTRHdr& header) : JournalKey(header.SiteID, header.GLTRSys)
    {
        PeriodID = header.PeriodID;
    }
    /// For one who saw whether the journal had lines.
    JournalKey(const GLTRHdr& header, bool hasLines) : JournalKey(header)
    {
        mayBeAbandoned = header.JournalNo.isEmpty() && !hasLines;
    }
    /// A line that is not stored yet may be the journal's first.
    JournalKey(const GLTRDtl& line) : JournalKey(line.SiteID, line.GLTRSys)
    {
        PeriodID = line.PeriodID;
        mayBeAbandoned = line.GLDetSys == 0;
    }

    QString SiteID;
    int GLTRSys = 0;
    /// The period in which the journal was last seen, when the key was taken from a row of it; 0 when not
    /// known. It only explains a journal that has gone, and is no part of the key.
    int PeriodID = 0;
    /// As far as that row tells, the journal had neither number nor lines, and so was one that a close
    /// removes. It, too, only explains a journal that has gone.
    bool mayBeAbandoned = false;

    /// Selects the journal's rows in any one of its four tables.
    db::Sql rows() const { return db::Sql("SiteID = ? AND GLTRSys = ?", SiteID, GLTRSys); }
    bool operator==(const JournalKey& other) const
    {
        return SiteID == other.SiteID && GLTRSys == other.GLTRSys;
    }
};

enum class JournalKind { General, Budget, System };

JournalKind kindOf(const GLJournalType& type);

/// A journal as it is stored, with all that decides what may be done to it. Windows enable their
/// controls by it, and the routines test it again behind the gate.
struct JournalState {
    GLTRHdr header;
    /// Empty while a new journal has no type.
    GLJournalType type;
    /// The journal's own period.
    KXPeriod period;
    /// One of its approval rows is approved.
    bool underApproval = false;

    JournalKind kind() const { return kindOf(type); }
    /// Its period is closed and that matters to it: a budget ignores the period's status.
    bool inClosedPeriod() const;
    bool datedInPeriod() const;
    bool balanced() const { return header.Balance1.isZero() && header.Balance2.isZero(); }

    /// The first of Posted, Approved, UnderApproval, Void and PeriodClosed that holds, or None.
    Refusal whyReadOnly() const;
    /// Header, lines and splits may change, and the journal may be voided or renumbered.
    bool editable() const { return whyReadOnly() == Refusal::None; }
    /// The rate period and the standard rate may change. Besides an editable journal, that is a budget or
    /// system journal that is approved, under approval or void, since other modules deliver theirs approved;
    /// its lines then keep the rates they have. Never once posted, or in a closed period.
    bool ratesMayChange() const;
    /// The header's entity may change. Besides an editable journal, that is any journal that is approved,
    /// under approval or void: the lines keep the entities of their accounts and with them every amount,
    /// and posting draws the journal's inter-entity lines from the entity it has then. Never once posted,
    /// or in a closed period.
    bool entityMayChange() const;
    /// `other` differs from the header at most in what may still change although the journal is no longer
    /// editable: the rates and the entity, where they may.
    bool differsOnlyInFixes(const GLTRHdr& other) const;
    /// As whyReadOnly(), but a void journal can be deleted.
    Refusal whyNotDeletable() const;
    /// The first of Posted, PeriodClosed, Void and Unbalanced that holds, or None. It bars approving and
    /// unapproving alike.
    Refusal whyNotApprovable() const;
    bool canMarkForReversal() const { return !type.OpeningBalance_; }
    bool canReverse() const { return header.Approved && header.Posted && header.Rev_; }
};

/// Reads the header without locking. A journal that has gone is an error, which names the close that
/// removed it when the key knows its period, that has been closed since, and the key was taken from a row
/// that showed the journal without a number or a line: only such journals does a close remove.
GLTRHdr journalHeader(db::Database& db, const JournalKey& journal);

/// Reads without locking. A journal that has gone is an error, as for journalHeader().
JournalState journalState(db::Database& db, const JournalKey& journal);

/// The gate that every write to a journal, its lines, splits or approval rows passes: inside a
/// transaction it locks the journal's period shared, then its header, and gives the state that holds until
/// the transaction ends. Work that needs the period exclusively locks it before it comes here.
JournalState lockJournal(db::Database& db, const JournalKey& journal);

/// A period that does not exist is an error.
KXPeriod lockPeriod(db::Database& db, int period, db::Lock lock);
/// Locks those of the periods `first` to `last` that exist, in ascending order, and returns them.
std::vector<KXPeriod> lockPeriods(db::Database& db, int first, int last, db::Lock lock);

/// The lowest period that holds the date.
std::optional<KXPeriod> periodOfDate(db::Database& db, QDate date);

} // namespace books
