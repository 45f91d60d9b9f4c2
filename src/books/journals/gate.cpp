/*
 * Gathers a journal's header, type, period and approval into a JournalState, whose methods say
 * what may be done with the journal and, if it is refused, why. lockJournal() is the way in for
 * changes: it locks the period before the header, inside a transaction. journalState() gives the
 * same answers without locks, so they can be outdated by the time of a write. The period locks are
 * also used on their own by work that covers a whole period.
 */
#include "books/journals/gate.h"

#include "books/approval/journal_approval.h"

namespace books {

namespace {

JournalState stateOf(db::Database& db, GLTRHdr header, KXPeriod period)
{
    // A header whose type is not found still gets a state, with a default type, instead of an
    // error.
    GLJournalType type = db.find<GLJournalType>(header.JournalType).value_or(GLJournalType{});
    // Must be asked before the return below moves the header away.
    const bool underApproval = GETDETAILAPPROVED(db, documentOf(header));
    return {std::move(header), std::move(type), std::move(period), underApproval};
}

/// In a busy office a close that waits for its period alongside the journals that share it could wait for
/// ever behind them; a turn at the period is granted in the order of asking.
void awaitTurn(db::Database& db, int first, int last, db::Lock lock)
{
    db.awaitTurns("KXPeriod", "PeriodID", first, last, lock);
}

} // namespace

GLTRHdr journalHeader(db::Database& db, const JournalKey& journal)
{
    if (auto header = db.find<GLTRHdr>(journal.SiteID, journal.GLTRSys))
        return *std::move(header);
    // A close can explain the missing header only if the key tells the period, 0 meaning that it
    // does not, and the journal was one that may be abandoned.
    const bool closeMayHaveRemoved = journal.PeriodID != 0 && journal.mayBeAbandoned;
    const auto period = closeMayHaveRemoved ? db.find<KXPeriod>(journal.PeriodID) : std::nullopt;
    if (period && period->GLStatus != PeriodStatus::Open) {
        throw db::Error(db::Error::Kind::Gone,
                        QString("Journal %1, %2 was removed when period %3 was closed.")
                            .arg(journal.SiteID)
                            .arg(journal.GLTRSys)
                            .arg(journal.PeriodID));
    }
    return db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys);
}

JournalKind kindOf(const GLJournalType& type)
{
    // A type marked both System_ and Budget_ counts as a system type.
    return type.System_ ? JournalKind::System : type.Budget_ ? JournalKind::Budget : JournalKind::General;
}

bool JournalState::inClosedPeriod() const
{
    // Every status but Open counts as closed. Budget journals are exempt, so the period's status
    // never holds them back.
    return period.GLStatus != PeriodStatus::Open && kind() != JournalKind::Budget;
}

bool JournalState::datedInPeriod() const
{
    return header.TRDate.isValid() && period.StartDate <= header.TRDate && header.TRDate <= period.EndDate;
}

Refusal JournalState::whyReadOnly() const
{
    const Refusal refusal = whyNotDeletable();
    // A void journal may be deletable and yet is read-only. Void replaces only None and
    // PeriodClosed; a posted, approved or submitted journal keeps that stronger reason.
    return header.Void_ && (refusal == Refusal::None || refusal == Refusal::PeriodClosed) ? Refusal::Void
                                                                                          : refusal;
}

bool JournalState::ratesMayChange() const
{
    return kind() != JournalKind::General ? entityMayChange() : editable();
}

bool JournalState::entityMayChange() const
{
    // Wider than editable(): an approved journal can still change its entity while it is unposted
    // and its period is open.
    return editable() || (!header.Posted && !inClosedPeriod());
}

bool JournalState::differsOnlyInFixes(const GLTRHdr& other) const
{
    // The fields that may change are copied over before comparing, so a difference in them
    // disappears and one in another field still gives false.
    GLTRHdr fixed = other;
    if (ratesMayChange()) {
        fixed.XRPeriod = header.XRPeriod;
        fixed.XRStdRate = header.XRStdRate;
    }
    if (entityMayChange())
        fixed.EntityID = header.EntityID;
    return fixed == header;
}

Refusal JournalState::whyNotDeletable() const
{
    // The order decides which reason is reported when several apply: a journal both posted and
    // approved gives Posted.
    if (header.Posted)
        return Refusal::Posted;
    if (header.Approved)
        return Refusal::Approved;
    if (underApproval)
        return Refusal::UnderApproval;
    return inClosedPeriod() ? Refusal::PeriodClosed : Refusal::None;
}

Refusal JournalState::whyNotApprovable() const
{
    // Approval states are no refusal here, and a closed period is reported before Void, unlike in
    // whyReadOnly().
    if (header.Posted)
        return Refusal::Posted;
    if (inClosedPeriod())
        return Refusal::PeriodClosed;
    if (header.Void_)
        return Refusal::Void;
    return balanced() ? Refusal::None : Refusal::Unbalanced;
}

JournalState journalState(db::Database& db, const JournalKey& journal)
{
    const GLTRHdr header = journalHeader(db, journal);
    return stateOf(db, header, db.get<KXPeriod>(header.PeriodID));
}

JournalState lockJournal(db::Database& db, const JournalKey& journal)
{
    Q_ASSERT(db.inTransaction());
    // A journal never changes its period, so the period can be learnt before anything is locked.
    const GLTRHdr header = journalHeader(db, journal);
    // A shared lock lets journals of one period be worked on side by side, while work that locks
    // the period exclusively waits for them.
    const KXPeriod period = lockPeriod(db, header.PeriodID, db::Lock::Shared);
    // The first reading served only to learn the period. The header may have changed since, so the
    // state is built from the one reread under the lock.
    return stateOf(db, db.reread(header, db::Lock::Exclusive), period);
}

KXPeriod lockPeriod(db::Database& db, int period, db::Lock lock)
{
    awaitTurn(db, period, period, lock);
    return db.reread(KXPeriod{.PeriodID = period}, lock);
}

std::vector<KXPeriod> lockPeriods(db::Database& db, int first, int last, db::Lock lock)
{
    awaitTurn(db, first, last, lock);
    // Periods that do not exist in the range are simply absent from the result.
    return db.select<KXPeriod>({.where = db::between(&KXPeriod::PeriodID, first, last), .lock = lock});
}

std::optional<KXPeriod> periodOfDate(db::Database& db, QDate date)
{
    // Both end days belong to the period; a date that no period covers gives an empty result.
    return db.first<KXPeriod>(db::Sql("StartDate <= ? AND EndDate >= ?", date, date));
}

} // namespace books
