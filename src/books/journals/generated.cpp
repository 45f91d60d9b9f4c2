/*
 * Stores, overwrites, removes and copies whole journals that are handed over as drafts.
 * createJournal() and overwriteJournal() lock and test the period, settle the number and store the
 * header, then share finish(), which writes the lines and either marks the journal approved or
 * makes its approval rows. A refusal is thrown inside the transaction, so nothing stays half
 * stored. replaceLines() writes its lines the same way but leaves number and approval alone, and
 * draftLinesOf() turns a stored journal back into drafts.
 */
#include "books/journals/generated.h"

#include "books/allocation/cost_centers.h"
#include "books/approval/journal_approval.h"
#include "books/journals/lines.h"
#include "books/journals/store.h"
#include "books/numbering/numbering.h"

namespace books {

namespace {

void writeLines(db::Database& db, const GLTRHdr& header, const std::vector<DraftLine>& lines,
                OpenGroups openGroups, const QString& login)
{
    db.removeAll<GLTRDtl>(JournalKey(header).rows());
    int id = 0;
    for (auto [line, shares] : lines) {
        const auto account = db.get<GLCOA>(line.COAID);
        line.SiteID = header.SiteID;
        line.GLTRSys = header.GLTRSys;
        line.GLDetSys = ++id;
        line.PeriodID = header.PeriodID;
        line.EntityID = account.EntityID;
        line.Code = account.Code;
        line.Changed_by = login;
        line.InterEntity_ = false;
        db.insert(line);
        if (openGroups == OpenGroups::GetDefault)
            addDefaultShares(db, line.COAID, store::wholeOf(line, header.XRStdRate), shares);
        store::insertShares(db, line, shares);
    }
    store::refreshBalances(db, header);
}

void requireWritable(db::Database& db, const GLTRHdr& header)
{
    // Put together by hand, since a new header has no stored row for the gate to lock. Only the
    // period tests are asked of it; underApproval is simply left at false.
    const JournalState state{header, db.get<GLJournalType>(header.JournalType),
                             lockPeriod(db, header.PeriodID, db::Lock::Shared)};
    if (state.inClosedPeriod())
        Outcome(Refusal::PeriodClosed).orThrow();
    if (!state.datedInPeriod())
        Outcome(Refusal::DateOutsidePeriod).orThrow();
}

QString numberFor(db::Database& db, const GLTRHdr& header)
{
    if (!header.JournalNo.isEmpty())
        return header.JournalNo;
    const NewNumber taken = takeJournalNumber(db, header.JournalType, header.PeriodID);
    taken.outcome.orThrow();
    return taken.number;
}

/// Gives a stored header that is neither approved nor under approval the draft's lines and approval.
GLTRHdr finish(db::Database& db, const GLTRHdr& header, const JournalDraft& draft, const QString& login)
{
    writeLines(db, header, draft.lines, draft.openGroups, login);
    if (draft.header.Approved)
        db.execute(db::Sql("UPDATE GLTRHdr SET Approved = 1 WHERE ?", JournalKey(header).rows()));
    else
        createApprovalRows(db, documentOf(header));
    // The lines' balances and the approval reached the row after `header` was filled, so the
    // caller gets the row read anew.
    return db.reread(header);
}

// Milder than editable(): an approved or void journal passes, and overwriteJournal() turns the
// void one away itself.
GLTRHdr lockUnposted(db::Database& db, const JournalKey& journal)
{
    const JournalState state = lockJournal(db, journal);
    if (state.header.Posted)
        throw core::Error("Journal " + state.header.JournalNo + " is posted. Unpost it first.");
    if (state.inClosedPeriod())
        Outcome(Refusal::PeriodClosed).orThrow();
    return state.header;
}

} // namespace

DraftLine draftLine(int account, const QString& currency, Decimal signedAmount, const RateTable& rates,
                    Side side)
{
    GLTRDtl line{.COAID = account,
                 .CurrencyID = currency,
                 .DC = signedAmount.isNegative() ? "C" : "D",
                 .XRRateAcc = rates.rate(currency),
                 .Side_ = sideCode(side)};
    // The sign has gone into DC, so the amounts derive from the absolute value: -250 becomes a "C"
    // of 250.
    setAmounts(line, deriveAmounts(side, signedAmount.abs(), rates.lineRates(currency)));
    return {line};
}

Whole DraftLine::whole(double standardRate) const
{
    return store::wholeOf(line, standardRate);
}

GLTRHdr createJournal(db::Database& db, const JournalDraft& draft, const QString& login)
{
    return db.transact([&] {
        GLTRHdr header = draft.header;
        requireWritable(db, header);
        header.JournalNo = numberFor(db, header);
        return finish(db, store::insertHeader(db, header, login), draft, login);
    });
}

GLTRHdr overwriteJournal(db::Database& db, const JournalKey& journal, const JournalDraft& draft,
                         const QString& login)
{
    return db.transact([&] {
        const GLTRHdr stored = lockUnposted(db, journal);
        if (stored.Void_)
            Outcome(Refusal::Void).orThrow();
        // The stored row also stands in for what a form would have read, so a field counts as
        // edited wherever the draft differs from it.
        GLTRHdr header = store::withHeaderEdits(stored, stored, draft.header);
        requireWritable(db, header);
        // The edits may have brought in the draft's number. Under the same type the stored one
        // wins; under another type the draft's stands, or if it is empty the new type's next
        // number is taken.
        if (header.JournalType == stored.JournalType)
            header.JournalNo = stored.JournalNo;
        header.JournalNo = numberFor(db, header);
        // finish() expects a row that is not approved, and sets Approved again when the draft asks
        // for it.
        header.Approved = false;
        header.Printed = false;
        header.CHANGED_BY = login;
        store::updateHeader(db, stored, header);
        db.removeAll<GLTrHdrApproval>(journal.rows());
        return finish(db, header, draft, login);
    });
}

void removeGeneratedJournal(db::Database& db, const JournalKey& journal)
{
    db.transact([&] { store::removeHeader(db, lockUnposted(db, journal)); });
}

std::vector<DraftLine> draftLinesOf(db::Database& db, const JournalKey& journal)
{
    std::map<int, std::vector<Share>> shares;
    // Grouped by line id in one pass. A line without splits finds no entry below, and operator[]
    // then gives it an empty list.
    for (const GLTRCCDtl& split : db.all<GLTRCCDtl>(journal.rows()))
        shares[split.GLDetSys].push_back(shareOf(split));
    std::vector<DraftLine> lines;
    for (const GLTRDtl& line : db.all<GLTRDtl>(journal.rows() && db::is(&GLTRDtl::InterEntity_, false)))
        lines.push_back({line, shares[line.GLDetSys]});
    return lines;
}

Outcome replaceLines(db::Database& db, const JournalKey& journal, const std::vector<DraftLine>& lines,
                     const QString& login)
{
    return store::whileEditable(db, journal, [&](const JournalState& state) -> Outcome {
        writeLines(db, state.header, lines, OpenGroups::GetDefault, login);
        return {};
    });
}

} // namespace books
