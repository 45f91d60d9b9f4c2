/*
 * Posts or unposts one journal as a set of one, so that it goes through the same postSet() and
 * unpostSet() as a run of many. Each routine opens a transaction, locks the journal and only then
 * acts on the header that the lock returned. postAndTransfer() puts either routine and the
 * transfer of balances into one outer transaction, and decides on the transfer by the journal's
 * state afterwards, not by the outcome.
 */
#include "books/posting/post.h"

#include "books/journals/lines.h"
#include "books/periods/transfer.h"
#include "books/posting/posting_set.h"

namespace books {

Outcome GL_PostJournal(db::Database& db, const JournalKey& journal, const QString& login)
{
    return db.transact([&]() -> Outcome {
        const JournalState state = lockJournal(db, journal);
        const Refusal refusal = postSet(db, {journal.rows(), {state.header.PeriodID}, true}, login).refusal;
        // The splits' own check names the line at fault; should it find none, the refusal stands as it is.
        if (refusal == Refusal::SplitsIncomplete) {
            if (Outcome named = checkSplits(db, state.header); !named)
                return named;
        }
        return refusal;
    });
}

Outcome GL_UnPostJournal(db::Database& db, const JournalKey& journal)
{
    return db.transact([&]() -> Outcome {
        const GLTRHdr header = lockJournal(db, journal).header;
        // Asked before the set runs, because unpostSet() gives a count of 0 for an unposted
        // journal as well as for a closed period.
        if (!header.Posted)
            return Refusal::NotPosted;
        return unpostSet(db, {journal.rows(), {header.PeriodID}, true}).journals > 0 ? Refusal::None
                                                                                     : Refusal::PeriodClosed;
    });
}

namespace {

/// The journal's own period is locked along with the two, or the gate would take it out of order.
void lockForTransfer(db::Database& db, const JournalKey& journal, int transferFrom)
{
    const int own = db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys).PeriodID;
    // With transferFrom 10, a journal of period 12 gives the bounds 10 and 12, and one of period 8
    // gives 8 and 11.
    lockPeriods(db, std::min(own, transferFrom), std::max(own, transferFrom + 1), db::Lock::Exclusive);
}

} // namespace

PostingResult postAndTransfer(db::Database& db, const JournalKey& journal, Direction direction,
                              int transferFrom, const QString& login)
{
    return db.transact([&] {
        if (transferFrom != 0)
            lockForTransfer(db, journal, transferFrom);

        PostingResult result;
        result.outcome =
            direction == Direction::Post ? GL_PostJournal(db, journal, login) : GL_UnPostJournal(db, journal);
        result.posted = db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys).Posted;

        // An unposting refused with PeriodClosed leaves the journal posted, so it gets here too.
        if (result.posted && transferFrom != 0 && db.get<KXPeriod>(transferFrom).GLTransfer_) {
            result.nextPeriodMissing = !db.find<KXPeriod>(transferFrom + 1);
            if (!result.nextPeriodMissing)
                GLCreate_TransferBalance(db, transferFrom);
        }
        return result;
    });
}

} // namespace books
