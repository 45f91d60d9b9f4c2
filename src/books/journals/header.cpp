/*
 * Carries a journal's header through its life: first insert, saving, completing, voiding,
 * renumbering, printing and deletion. Saving and completing both go through HeaderEdit, which
 * locks the journal, lays the form's changes over the stored row, checks the result and then
 * writes it, re-rating lines where the rates changed. completeJournal() puts the tests for a
 * finished journal and the number between check and write, and makes the approval rows last.
 * Expected refusals come back as an Outcome, while database failures are thrown.
 */
#include "books/journals/header.h"

#include "books/approval/journal_approval.h"
#include "books/journals/lines.h"
#include "books/journals/store.h"
#include "books/logs/logs.h"
#include "books/numbering/numbering.h"
#include "books/rates/rates.h"
#include "books/records/company.h"
#include "core/text.h"

namespace books {

namespace {

// Shared by the re-rating and by the test for a missing standard rate, so both mean the same
// lines.
db::Sql convertedLines(const JournalKey& journal)
{
    return journal.rows() && db::is(&GLTRDtl::Side_, sideCode(Side::Both));
}

/// A form's changes to a header, laid over the stored one behind the gate. Everything that can refuse is
/// asked before anything is written.
class HeaderEdit {
public:
    // Must run inside a transaction, because the gate's locks are what keeps stored_ true until
    // write().
    HeaderEdit(db::Database& db, const GLTRHdr& asRead, const GLTRHdr& edited)
        : db_(db), wanted_(lockJournal(db, asRead)), stored_(wanted_.header)
    {
        // Three rows meet here: what the form read, what it wants, and what is stored now. If the
        // form changed only Remarks while another user stored a new BatchID, both changes survive.
        wanted_.header = store::withHeaderEdits(stored_, asRead, edited);
        // The later tests depend on the type, so it has to match the wanted header. A type that is
        // not found counts as no type.
        if (changes(&GLTRHdr::JournalType))
            wanted_.type = db.find<GLJournalType>(wanted_.header.JournalType).value_or(GLJournalType{});
    }

    /// The journal as it will be.
    JournalState& wanted() { return wanted_; }
    bool isEmpty() const { return wanted_.header == stored_; }

    Outcome check() const
    {
        if (!wanted_.editable() && !wanted_.differsOnlyInFixes(stored_))
            return wanted_.whyReadOnly();
        // Tested only on a change, so a journal whose date already lies outside its period can
        // still have its other fields saved. Completing tests the date again without this
        // condition.
        if (changes(&GLTRHdr::TRDate) && wanted_.header.TRDate.isValid() && !wanted_.datedInPeriod())
            return Refusal::DateOutsidePeriod;
        if (isSecondOpeningJournal())
            return {Refusal::OpeningJournalExists, wanted_.header.EntityID};
        return checkRates();
    }

    // Call it only after check() has succeeded, or on a journal that is not editable: then no line
    // is re-rated and no missing rate can be met.
    void write()
    {
        store::updateHeader(db_, stored_, wanted_.header);
        const std::vector<GLTRDtl> lines = linesToRerate();
        if (lines.empty())
            return;
        const RateTable rates(db_, wanted_.header.XRPeriod);
        for (const GLTRDtl& line : lines)
            rerate(line, rates);
        // Waits for the last line, since the re-rated amounts change what the balances are made
        // of.
        store::refreshBalances(db_, stored_);
    }

private:
    // Compares with the stored row and not with what the form read, so a change that another user
    // has already stored counts as none.
    template <class T>
    bool changes(T GLTRHdr::*member) const
    {
        return wanted_.header.*member != stored_.*member;
    }

    bool isSecondOpeningJournal() const
    {
        if (!wanted_.type.OpeningBalance_ || !(changes(&GLTRHdr::JournalType) || changes(&GLTRHdr::EntityID)))
            return false;
        // The entity's row keeps two who choose the type at once apart.
        db_.reread(KXEntity{.EntityID = wanted_.header.EntityID}, db::Lock::Exclusive);
        // Asked only with the entity's row locked; before that, another user could still be
        // choosing the type. The journal itself is left out of the search.
        return hasOpeningJournal(db_, wanted_.header.EntityID, stored_);
    }

    /// Those of a journal that is no longer editable keep the rates they were approved at.
    std::vector<GLTRDtl> linesToRerate() const
    {
        // One of the two rates is enough, since a line's amounts are derived from both its
        // currency's rate and the standard rate.
        if (!wanted_.editable() || (!changes(&GLTRHdr::XRPeriod) && !changes(&GLTRHdr::XRStdRate)))
            return {};
        return db_.all<GLTRDtl>(convertedLines(stored_));
    }

    Outcome checkRates() const
    {
        // Without lines to re-rate no rate is needed, which lets a new header be saved before its
        // rate period is known.
        const std::vector<GLTRDtl> lines = linesToRerate();
        if (lines.empty())
            return {};
        if (wanted_.header.XRPeriod == 0)
            return {Refusal::NoRatePeriod, wanted_.type.XRType};
        const RateTable rates(db_, wanted_.header.XRPeriod);
        if (wanted_.header.XRStdRate == 0)
            return {Refusal::NoStandardRate, rates.currencies().second};
        // All lines are looked at before the first is written: if only the third of three has no
        // rate, the first two keep their amounts as well.
        for (const GLTRDtl& line : lines) {
            if (rates.rate(line.CurrencyID) == 0)
                return {Refusal::NoRate, line.CurrencyID};
        }
        return {};
    }

    void rerate(const GLTRDtl& stored, const RateTable& rates)
    {
        GLTRDtl line = stored;
        line.XRRateAcc = rates.rate(line.CurrencyID);
        line = withDerivedAmounts(line, wanted_.header.XRStdRate);
        db_.update(stored, line);

        // The whole comes from the re-rated line, while the shares read here still hold their old
        // amounts.
        Allocation allocation{.whole = store::wholeOf(line, wanted_.header.XRStdRate),
                              .shares = store::sharesOf(db_, line)};
        allocation.rederive();
        // Has to follow rederive(), which would otherwise replace the settled amounts. Shares
        // rounded one by one can miss the whole: three of 33.33 make 99.99, not 100.00.
        allocation.settleRounding();
        store::replaceShares(db_, line, allocation.shares);
    }

    db::Database& db_;
    // Declared before stored_, which is initialized from it: members are initialized in the order
    // of their declaration, not in that of the constructor's list.
    JournalState wanted_;
    const GLTRHdr stored_;
};

// Judges the wanted header, which is not written yet, together with the lines as they are stored.
// The order of the tests decides which refusal the user sees first.
Outcome checkFinished(db::Database& db, const JournalState& state, Completing what)
{
    const JournalKey journal = state.header;
    if (state.header.JournalType.isEmpty())
        return Refusal::NoType;
    if (state.header.XRPeriod == 0)
        return {Refusal::NoRatePeriod, state.type.XRType};
    if (what == Completing::NewJournal && state.header.BatchID.isEmpty())
        return Refusal::NoBatch;
    if (!state.datedInPeriod())
        return Refusal::DateOutsidePeriod;
    if (state.kind() == JournalKind::General && !db.any<GLTRDtl>(journal.rows()))
        return Refusal::NoLines;
    // A template brings its lines whatever the rates.
    if (state.kind() == JournalKind::General && state.header.XRStdRate == 0 &&
        db.any<GLTRDtl>(convertedLines(journal)))
        return {Refusal::NoStandardRate, workingCurrencies(db).second};
    return state.kind() == JournalKind::System ? Outcome() : checkSplits(db, journal);
}

// Puts the number into the caller's state, which is the header that edit.write() stores, so it has
// to run before that. A manual type passes without a number.
Outcome giveNumber(db::Database& db, JournalState& state)
{
    if (!state.header.JournalNo.isEmpty() || state.type.numbering() == NumberingMode::Manual)
        return {};
    const NewNumber taken = takeJournalNumber(db, state.header.JournalType, state.header.PeriodID);
    state.header.JournalNo = taken.number;
    return taken.outcome;
}

/// Into the rows that name the journal, which has just been given the number.
void carryNumber(db::Database& db, const GLTRHdr& before, const QString& number)
{
    // Reversals are found by id and so follow in any case. When "100" becomes "200", their
    // ManualRef turns to "200", while recurring definitions follow only if no journal is left with
    // "100".
    db.execute(db::Sql("UPDATE GLTRHdr SET ManualRef = ? WHERE SiteID = ? AND ReversalOf = ?", number,
                       before.SiteID, before.GLTRSys));
    // A recurring definition knows only a number. While another journal has the old one, it means that one.
    if (!before.JournalNo.isEmpty() && !db.any<GLTRHdr>(db::is(&GLTRHdr::JournalNo, before.JournalNo)))
        db.execute(db::Sql("UPDATE GLJournalToRecur SET JournalNo = ? WHERE JournalNo = ?", number,
                           before.JournalNo));
}

/// A busy database is no failure of the step: the transaction around it will try again.
void lastStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (const db::Error& error) {
        if (error.kind() == db::Error::Kind::Busy)
            throw;
        // Still a db::Error, so a handler for those catches it too; one that wants to tell the
        // last step apart catches it first.
        throw LastStepError(error);
    }
}

} // namespace

GLTRHdr beginJournal(db::Database& db, const GLTRHdr& proposed, const QString& login)
{
    GLTRHdr header = proposed;
    // A journal entered by hand has no source. With ReversalOf left in, renumbering that source
    // would overwrite this journal's ManualRef.
    header.ReversalOf = header.RecurrenceOf = 0;
    return db.transact([&] {
        lockPeriod(db, header.PeriodID, db::Lock::Shared);
        return store::insertHeader(db, header, login);
    });
}

Outcome discardJournal(db::Database& db, const JournalKey& journal)
{
    return db.transact([&]() -> Outcome {
        // Asked before the gate, which throws for a journal that has gone.
        if (!db.any<GLTRHdr>(journal.rows()))
            return {};
        const JournalState state = lockJournal(db, journal);
        // Approval rows show that the journal has been completed meanwhile, so it stays.
        if (db.any<GLTrHdrApproval>(journal.rows()))
            return {};
        const Refusal refusal = state.whyNotDeletable();
        const bool isBare = state.header.JournalNo.isEmpty() && !db.any<GLTRDtl>(journal.rows());
        // A closed period does not protect a journal with neither number nor lines. With a single
        // line it would be refused with PeriodClosed.
        if (refusal != Refusal::None && !(refusal == Refusal::PeriodClosed && isBare))
            return refusal;
        store::removeHeader(db, state.header);
        return {};
    });
}

GLTRHdr withRatesOfDate(db::Database& db, GLTRHdr header)
{
    const auto type = db.find<GLJournalType>(header.JournalType);
    const int ratePeriod = type ? ratePeriodFor(db, type->XRType, header.TRDate) : 0;
    return withRatePeriod(db, std::move(header), ratePeriod);
}

GLTRHdr withRatePeriod(db::Database& db, GLTRHdr header, int ratePeriod)
{
    header.XRPeriod = ratePeriod;
    header.XRStdRate = ratePeriod == 0 ? 0 : RateTable(db, ratePeriod).standardRate();
    return header;
}

bool hasOpeningJournal(db::Database& db, const QString& entity, const JournalKey& except)
{
    // Void journals do not count, so an entity whose opening journal was voided can get another.
    return db.any<GLTRHdr>(
        db::Sql("EntityID = ? AND Void_ = 0 AND NOT (?) AND "
                "JournalType IN (SELECT JournalType FROM GLJournalType WHERE OpeningBalance_ = 1)",
                entity, except.rows()));
}

Outcome saveHeader(db::Database& db, const GLTRHdr& asRead, const GLTRHdr& edited)
{
    return db.transact([&]() -> Outcome {
        HeaderEdit edit(db, asRead, edited);
        // Comes before check(), which would put the journal's state and rates to the test even
        // though nothing is to be written.
        if (edit.isEmpty())
            return {};
        Outcome checked = edit.check();
        if (checked)
            edit.write();
        return checked;
    });
}

Outcome completeJournal(db::Database& db, const GLTRHdr& asRead, const GLTRHdr& edited, Completing what,
                        const QString& login)
{
    const JournalKey journal = asRead;
    const auto createApprovals = [&] { GLCreate_GLTRHdr_Approval(db, journal); };
    return db.transact([&]() -> Outcome {
        HeaderEdit edit(db, asRead, edited);
        JournalState& state = edit.wanted();
        const auto stampChange = [&] {
            stampChangedJournal(db, journal, login);
            // Keeps the wanted header in step with the row just stamped, as edit.write() may still
            // follow.
            state.header.CHANGED_BY = login;
        };
        if (!state.editable() && what == Completing::ChangedJournal) {
            // Nothing is finished again: only the rates and the entity can have changed. The stamps are
            // written also when nothing has, and also into a closed period, which takes nothing else.
            if (Outcome checked = edit.isEmpty() ? Outcome() : edit.check(); !checked)
                return checked;
            stampChange();
            if (!state.inClosedPeriod())
                edit.write();
            // A void journal still waits for its approvers: its rows follow the set that its type has now.
            // The routine itself leaves an approved journal, one under approval and a closed period alone.
            lastStep(createApprovals);
            return {};
        }
        if (Outcome checked = edit.check(); !checked)
            return checked;
        if (Outcome finished = checkFinished(db, state, what); !finished)
            return finished;
        // Comes after the other tests, so a journal that they refuse takes no number.
        if (Outcome numbered = giveNumber(db, state); !numbered)
            return numbered;

        if (what == Completing::ChangedJournal)
            stampChange();
        edit.write();
        // The routine is given only the key, so the header, with its type, has to be stored by
        // now.
        lastStep(createApprovals);
        return {};
    });
}

Outcome checkViewedJournal(db::Database& db, const JournalKey& journal)
{
    if (!db.any<GLTRDtl>(journal.rows()))
        return Refusal::NoLines;
    const JournalState state = journalState(db, journal);
    return state.header.Approved || state.header.Void_ ? Outcome() : checkSplits(db, journal);
}

Outcome voidJournal(db::Database& db, const JournalKey& journal, const QString& login)
{
    return store::whileEditable(db, journal, [&](const JournalState& state) -> Outcome {
        GLTRHdr header = state.header;
        header.Void_ = true;
        header.CHANGED_BY = login;
        store::updateHeader(db, state.header, header);
        return {};
    });
}

void stampChangedJournal(db::Database& db, const JournalKey& journal, const QString& login)
{
    // Without the gate: a journal that has gone meanwhile is simply not stamped, and OK's checks tell why.
    db.transact([&] {
        db.execute(db::Sql("UPDATE GLTRDtl SET Changed_by = ? WHERE ?", login, journal.rows()));
        db.execute(db::Sql("UPDATE GLTRHdr SET CHANGED_BY = ? WHERE ?", login, journal.rows()));
    });
}

void stampBeforeDelete(db::Database& db, const JournalKey& journal, const QString& login)
{
    db.transact([&] {
        const JournalState state = lockJournal(db, journal);
        // A header that already bears this login is left alone, which spares a write.
        if (state.inClosedPeriod() || state.header.CHANGED_BY == login)
            return;
        GLTRHdr stamped = state.header;
        stamped.CHANGED_BY = login;
        db.update(state.header, stamped);
    });
}

Outcome deleteJournal(db::Database& db, const JournalKey& journal, const QString& login)
{
    return db.transact([&]() -> Outcome {
        const JournalState state = lockJournal(db, journal);
        if (Outcome deletable = state.whyNotDeletable(); !deletable)
            return deletable;
        store::removeHeader(db, state.header);
        // The state is a copy and still has type and number after the rows are gone. If the log
        // entry fails, the exception undoes the deletion as well.
        if (state.kind() != JournalKind::System)
            lastStep(
                [&] { KX_EditDeleteLog(db, "GL", state.header.JournalType, state.header.JournalNo, login); });
        return {};
    });
}

Outcome GL_ChangeTRNo(db::Database& db, const JournalKey& journal, const QString& number,
                      const QString& login)
{
    const QString newNumber = core::clipped(number);
    if (newNumber.isEmpty())
        return Refusal::EmptyNumber;
    return store::whileEditable(db, journal, [&](const JournalState& state) -> Outcome {
        // No key makes numbers unique, so renumberings take turns at the setup row.
        db.first<KXSetup>({}, {}, db::Lock::Exclusive);
        // Of two users who both want "500", the second waits at the setup row and then finds the
        // number in use. The search covers all sites.
        if (db.any<GLTRHdr>(db::is(&GLTRHdr::JournalNo, newNumber)))
            return Refusal::DuplicateNumber;
        GLTRHdr header = state.header;
        header.JournalNo = newNumber;
        header.CHANGED_BY = login;
        db.update(state.header, header);
        // Runs after the update, so that this journal no longer counts as one that has the old
        // number.
        carryNumber(db, state.header, newNumber);
        return {};
    });
}

void markPrinted(db::Database& db, const JournalKey& journal)
{
    db.transact([&] {
        // The state is not needed, but the call makes a journal that has gone an error, where the
        // update alone would just match no row.
        lockJournal(db, journal);
        db.execute(db::Sql("UPDATE GLTRHdr SET Printed = 1 WHERE ?", journal.rows()));
    });
}

} // namespace books
