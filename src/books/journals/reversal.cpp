/*
 * Cancels posted journals by writing copies with debit and credit exchanged. A journal can be
 * marked with a date beforehand; GL_BatchRevJournal() collects the marked ones of a period and
 * hands each to GL_RevJournal(), which locks, checks, builds a draft and then creates a journal or
 * overwrites the earlier reversal of that date. ReversalOf links a reversal to its source and is
 * how a repeated run finds it. The checking and marking functions return a refusal, whereas
 * GL_RevJournal() throws it.
 */
#include "books/journals/reversal.h"

#include "books/approval/journal_approval.h"
#include "books/journals/generated.h"
#include "books/records/rates.h"

#include <set>

namespace books {

namespace {

// The count, the batch's list and its second look at each journal share this condition, so that
// they agree on what is marked.
db::Sql isMarked(int period)
{
    return db::Sql("PeriodID = ? AND Rev_ = 1 AND Posted = 1", period);
}

// A voided reversal does not count, so its source can be reversed afresh on the same date. The
// site is part of the test because a reversal is written at its source's site.
db::Sql reverses(const JournalKey& source)
{
    return db::Sql("SiteID = ? AND ReversalOf = ? AND Void_ = 0", source.SiteID, source.GLTRSys);
}

// This tells only whether the date has the rates; the reversal itself carries the source's rate
// period and standard rate.
Outcome checkRates(db::Database& db, const GLTRHdr& header, QDate date)
{
    const QString rateType = rateTypeOf(db, header);
    const RateTable rates(db, ratePeriodFor(db, rateType, date));
    if (rates.ratePeriod() == 0)
        return {Refusal::NoRatePeriod, rateType};
    if (!rates.has(rates.currencies().second))
        return {Refusal::NoStandardRate, rates.currencies().second};
    for (const GLTRDtl& line : db.all<GLTRDtl>(JournalKey(header).rows())) {
        if (!rates.has(line.CurrencyID))
            return {Refusal::NoRate, line.CurrencyID};
    }
    return {};
}

/// Takes the source's period and that of the date in ascending order, and then the source.
JournalState lockSource(db::Database& db, const JournalKey& source, QDate date)
{
    const auto target = periodOfDate(db, date);
    const int own = db.get<GLTRHdr>(source.SiteID, source.GLTRSys).PeriodID;
    // The set sorts the periods and drops a duplicate: 14 and 12 are locked as 12, 14, and two
    // equal ones once. With one common order, two reversals across the same periods cannot each
    // wait for the other. A date without a period falls back to the source's own here and is
    // refused later by checkReversalDate().
    for (const int period : std::set{own, target ? target->PeriodID : own})
        lockPeriod(db, period, db::Lock::Shared);
    return lockJournal(db, source);
}

void requireReversible(db::Database& db, const JournalState& source, QDate date, const QString& journalType)
{
    if (!source.header.Posted)
        Outcome(Refusal::NotPosted).orThrow();
    if (!source.canMarkForReversal())
        Outcome(Refusal::OpeningJournal).orThrow();
    checkReversalDate(db, source.header, date).orThrow();
    // The type comes from the caller's options, so it is tested here before a draft is built on
    // it.
    const auto type = db.find<GLJournalType>(journalType);
    if (!type || kindOf(*type) != JournalKind::General || type->Role_ != "1")
        throw core::Error("Journal type " + journalType + " is not meant for reversals.");
}

JournalDraft reversalOf(db::Database& db, const GLTRHdr& source, QDate date, const QString& journalType)
{
    // requireReversible() must have run, since value() needs the date to have a period. Keeping
    // the source's rate period and standard rate lets the copy cancel the same amounts. The
    // source's number goes into ManualRef, where hasApprovedReversal() also looks for it.
    JournalDraft draft{.header = GLTRHdr{.SiteID = source.SiteID,
                                         .EntityID = source.EntityID,
                                         .PeriodID = periodOfDate(db, date).value().PeriodID,
                                         .TRDate = date,
                                         .BatchID = source.BatchID,
                                         .JournalType = journalType,
                                         .ManualRef = source.JournalNo,
                                         .XRPeriod = source.XRPeriod,
                                         .XRStdRate = source.XRStdRate,
                                         .Remarks = source.Remarks,
                                         .ReversalOf = source.GLTRSys},
                       .lines = draftLinesOf(db, source)};
    // The amounts keep their sign and only the side turns: D 100 becomes C 100, so the two
    // journals add up to zero.
    for (DraftLine& copy : draft.lines)
        copy.line.DC = copy.line.DC == "D" ? "C" : "D";
    return draft;
}

GLTRHdr overwriteEarlier(db::Database& db, const JournalKey& earlier, const JournalDraft& draft,
                         bool keepApproved, const QString& login)
{
    const JournalState state = lockJournal(db, earlier);
    // A journal that is still under approval is treated like an approved one. The answer is taken
    // from the state before the overwrite.
    const bool hasApprovals = state.header.Approved || state.underApproval;
    if (hasApprovals && keepApproved)
        throw core::Error("The reversing journal " + state.header.JournalNo +
                          " has been approved and is kept.");
    const GLTRHdr header = overwriteJournal(db, earlier, draft, login);
    if (hasApprovals) {
        // The entry shares the caller's transaction with the overwrite, so neither is kept without
        // the other.
        logUnapproval(db, journalDocuments(), state.header.JournalNo, login, true);
    }
    return header;
}

} // namespace

QString rateTypeOf(db::Database& db, const GLTRHdr& journal)
{
    return db.find<KXXRPeriod>(journal.XRPeriod).value_or(KXXRPeriod{}).XRType;
}

Outcome checkReversalDate(db::Database& db, const JournalKey& journal, QDate date)
{
    const auto period = periodOfDate(db, date);
    if (!period)
        return {Refusal::NoPeriod, "for " + date.toString("dd-MM-yyyy")};
    if (period->GLStatus != PeriodStatus::Open)
        return Refusal::PeriodClosed;
    return checkRates(db, db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys), date);
}

Outcome markForReversal(db::Database& db, const JournalKey& journal, QDate date)
{
    return db.transact([&]() -> Outcome {
        // The lock is taken before the checks, so that they and the update see the same journal.
        if (!lockJournal(db, journal).canMarkForReversal())
            return Refusal::OpeningJournal;
        Outcome checked = checkReversalDate(db, journal, date);
        // The journal need not be posted yet; isMarked() picks it up only once it is.
        if (checked)
            db.execute(db::Sql("UPDATE GLTRHdr SET Rev_ = 1, REVDATE = ? WHERE ?", date, journal.rows()));
        return checked;
    });
}

void clearReversalMark(db::Database& db, const JournalKey& journal)
{
    db.transact([&] {
        // GL_RevJournal() calls this inside its own transaction with the source already locked, so
        // both the transaction and the lock must allow nesting.
        lockJournal(db, journal);
        db.execute(db::Sql("UPDATE GLTRHdr SET Rev_ = 0 WHERE ?", journal.rows()));
    });
}

bool hasApprovedReversal(db::Database& db, const JournalKey& journal, QDate date)
{
    const QString number = db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys).JournalNo;
    // An empty number would match the headers whose ManualRef is empty, so it is replaced by a
    // condition that never holds.
    const db::Sql byNumber = number.isEmpty() ? db::never() : db::is(&GLTRHdr::ManualRef, number);
    return db.any<GLTRHdr>(db::Sql("TRDate = ? AND Approved = 1", date) && (reverses(journal) || byNumber));
}

GLTRHdr GL_RevJournal(db::Database& db, const JournalKey& source, QDate date, const ReversalOptions& options,
                      const QString& login)
{
    return db.transact([&] {
        const JournalState state = lockSource(db, source, date);
        requireReversible(db, state, date, options.journalType);
        const JournalDraft draft = reversalOf(db, state.header, date, options.journalType);
        // Repeating a reversal for the same date overwrites the earlier one instead of cancelling
        // the source twice; voided ones are passed over.
        const auto earlier = db.first<GLTRHdr>(reverses(source) && db::is(&GLTRHdr::TRDate, date));
        const GLTRHdr reversal = earlier ? overwriteEarlier(db, *earlier, draft, options.keepApproved, login)
                                         : createJournal(db, draft, login);
        // The mark comes off in the same transaction, so it survives if the reversal is not
        // stored.
        if (options.clearMark)
            clearReversalMark(db, source);
        return reversal;
    });
}

int countMarkedForReversal(db::Database& db, int period)
{
    return db.count<GLTRHdr>(isMarked(period));
}

int GL_BatchRevJournal(db::Database& db, int period, const ReversalOptions& options, const QString& login)
{
    // Inside an outer transaction the reversals could not be committed one by one.
    Q_ASSERT(!db.inTransaction());
    int failed = 0;
    // Their keys are read before anything is written, so that a failure of that read leaves the books as they
    // were, and no read stays open while each is reversed: on a file it would keep the transactions to a
    // snapshot that others have written past. Keys are small, however many journals a period holds. The
    // reversals that are made meanwhile are not posted, so none of them is marked. Each reversal is committed
    // on its own, so a failure of the database further on ends the run and keeps those made before it.
    std::vector<JournalKey> marked;
    for (db::Cursor rows = db.query(db::Sql("SELECT SiteID, GLTRSys FROM GLTRHdr WHERE ") + isMarked(period) +
                                    db::Sql(" ORDER BY SiteID, GLTRSys"));
         rows.next();)
        marked.emplace_back(rows.get<QString>(0), rows.get<int>(1));
    for (const JournalKey& key : marked) {
        // The journal may have lost its mark or moved to another period since the keys were read.
        // It is then skipped and not counted as failed, and REVDATE is taken from this fresh read.
        const auto source = db.first<GLTRHdr>(
            db::Sql("SiteID = ? AND GLTRSys = ?", key.SiteID, key.GLTRSys) && isMarked(period));
        if (!source)
            continue;
        try {
            GL_RevJournal(db, *source, source->REVDATE, options, login);
        } catch (const db::Error&) {
            // This handler stands first so that a database failure leaves the loop and is not
            // counted as a refusal below.
            throw;
        } catch (const core::Error&) {
            ++failed;
        }
    }
    return failed;
}

} // namespace books
