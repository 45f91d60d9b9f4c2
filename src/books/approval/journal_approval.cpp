/*
 * Approves journals and takes approvals back, for one journal or for a whole list. The functions
 * for a single journal lock it inside a transaction, ask its state whether it may be approved, and
 * pass a Document to the shared approval functions. GL_ApproveAll() applies its rules as SQL
 * conditions instead: it lists the candidates by site, locks their headers and tests the
 * conditions again while updating. The allocation rule thus exists twice, in checkAllocated() and
 * isAllocated(), and both have to change together.
 */
#include "books/approval/journal_approval.h"

#include "books/allocation/split_check.h"
#include "books/journals/lines.h"
#include "core/clock.h"

namespace books {

namespace {

using db::Sql;

/// Keeps a statement's bound values well below what either engine allows.
constexpr std::size_t journalsPerStatement = 500;

/// On the header `h` and its approval row `a`.
Sql isPending()
{
    // Most books have no rule by groups, and are spared the test of each journal. The OR also keeps
    // PostgreSQL from making that test a join, which reads all the approvals ever given before it lists one
    // journal.
    const Sql noGroups = "NOT EXISTS (SELECT 1 FROM KXApprovalSetDtl WHERE Sequential_ = 1 AND ByGroup_ = 1)";
    // The first two comparisons tie `a` to `h`. approvePending() relies on them, as its subquery
    // names no other link between the approval row and the header.
    return Sql("a.SiteID = h.SiteID AND a.GLTRsys = h.GLTRSys AND a.Approved = 0 AND h.Approved = 0 "
               "AND h.Void_ = 0 AND h.Balance1 = 0 AND h.Balance2 = 0 AND (? OR ?)",
               noGroups, groupMayApprove(journalDocuments()));
}

// Splits are tested first, so a journal that fails both tests is refused with the outcome of
// checkSplits().
Outcome checkAllocated(db::Database& db, const JournalKey& journal)
{
    if (Outcome complete = checkSplits(db, journal); !complete)
        return complete;
    if (usesDefaultCostCenter(db, journalSplits(), journal.SiteID, journal.GLTRSys))
        return Refusal::DefaultCostCenter;
    return {};
}

/// checkAllocated() as a condition on the header `h`.
Sql isAllocated()
{
    // The first half answers to checkSplits(), the second to usesDefaultCostCenter(). NOT EXISTS
    // holds when there are no rows, so a journal without lines or splits passes.
    return Sql(
        "NOT EXISTS (SELECT 1 FROM GLTRDtl l WHERE l.SiteID = h.SiteID AND l.GLTRSys = h.GLTRSys AND ?) AND "
        "NOT EXISTS (SELECT 1 FROM GLTRCCDtl s WHERE s.SiteID = h.SiteID AND s.GLTRSys = h.GLTRSys AND s.CC_ID = ?)",
        lineIsMisallocated(journalSplits()), defaultCostCenter);
}

// Journals of one site, since GLTRSys identifies a journal only together with its site.
struct SiteJournals {
    QString site;
    std::vector<core::Value> ids;
};

// Takes no locks, so the result is a list of candidates that approvePending() has to test again.
std::vector<SiteJournals> pendingJournals(db::Database& db, const Sql& condition)
{
    const Sql select("SELECT SiteID, GLTRSys FROM ? WHERE ? ORDER BY SiteID, GLTRSys",
                     Sql(PendingApproval::table().source()), condition);
    std::vector<SiteJournals> parts;
    for (db::Cursor rows = db.query(select); rows.next();) {
        const auto site = rows.get<QString>(0);
        // The order by site keeps a site's journals together. With 1200 pending journals, one site
        // gets parts of 500, 500 and 200.
        if (parts.empty() || parts.back().site != site || parts.back().ids.size() == journalsPerStatement)
            parts.push_back({site});
        parts.back().ids.emplace_back(rows.get<int>(1));
    }
    return parts;
}

/// Locks the headers, and approves those that still wait for the login then.
int approvePending(db::Database& db, const SiteJournals& journals, const QString& login)
{
    const Sql ids = Sql::list(journals.ids);
    // The values read are dropped; the statement is there for its locks. Taking them in the order
    // of GLTRSys keeps two overlapping runs from each holding a header that the other waits for.
    db.values<int>(Sql("SELECT GLTRSys FROM GLTRHdr WHERE SiteID = ? AND GLTRSys IN (?) ORDER BY GLTRSys",
                       journals.site, ids) +
                   db.lockClause(db::Lock::Exclusive));
    // A journal that was approved, voided or unbalanced since the list was read fails isPending()
    // here, and is neither changed nor counted.
    const int approved = db.execute(Sql(
        "UPDATE GLTrHdrApproval AS a SET Approved = 1, ApprovedDate = ? WHERE a.SiteID = ? AND a.GLTRsys IN (?) "
        "AND a.ApproverID = ? AND EXISTS (SELECT 1 FROM GLTRHdr h WHERE ?)",
        core::today(), journals.site, ids, login,
        isPending() && userMayApprove(journalDocuments()) && isAllocated()));
    // Runs after the update because the headers' state depends on the rows just approved. The
    // count returned is of approval rows, so it includes journals that still wait for somebody
    // else.
    recomputeApproved(db, journalDocuments(),
                      Sql("h.SiteID = ? AND h.GLTRSys IN (?) AND h.Approved = 0", journals.site, ids));
    return approved;
}

} // namespace

const DocumentKind& journalDocuments()
{
    // The rule's subquery refers to h.JournalType, so it works only where the header has the alias
    // `h`. It ignores the journal's amount: of rules from 0 and from 1000, the one from 0 is
    // taken.
    static const DocumentKind kind{
        .module = "GL",
        .numberLabel = "journalno",
        .numberWidth = db::col(&GLTRHdr::JournalNo).maxLength,
        .headers = "GLTRHdr",
        .rows = "GLTrHdrApproval",
        .id = "GLTRSys",
        .rule =
            "(SELECT d.AppSetDtlID FROM KXApprovalSetDtl d JOIN GLJournalType t ON t.AppSetID = d.AppSetID "
            "WHERE t.JournalType = h.JournalType ORDER BY d.FromAmount, d.AppSetDtlID LIMIT 1)",
        .isVoid = "h.Void_ = 1",
    };
    return kind;
}

Document documentOf(const JournalKey& journal)
{
    return {journalDocuments(), journal.SiteID, journal.GLTRSys};
}

void GLCreate_GLTRHdr_Approval(db::Database& db, const JournalKey& journal)
{
    db.transact([&] {
        if (!lockJournal(db, journal).inClosedPeriod())
            createApprovalRows(db, documentOf(journal));
    });
}

Outcome approveJournal(db::Database& db, const JournalKey& journal, const QString& login, OrderCheck check)
{
    return db.transact([&]() -> Outcome {
        const JournalState state = lockJournal(db, journal);
        // The pending list tells of an unbalanced journal only after the cost centers and the order.
        const Outcome approvable = state.whyNotApprovable();
        // Only the Unbalanced refusal is put off. If the login's row is out of turn, the caller
        // hears of the order, otherwise of the balance.
        const bool balanceLast = check == OrderCheck::AlwaysByUser && approvable == Refusal::Unbalanced;
        if (!approvable && !balanceLast)
            return approvable;
        // A journal already approved skips this test, and approveRow() answers for it.
        if (Outcome allocated = state.header.Approved ? Outcome() : checkAllocated(db, journal); !allocated)
            return allocated;
        const Document document = documentOf(journal);
        if (balanceLast) {
            // This branch approves nothing. A login without a row has no order to check, and gets
            // the Unbalanced refusal.
            const auto row = approvalRowOf(db, document, login);
            if (Outcome inTurn = row ? checkApprovalOrder(db, document, *row, check) : Outcome(); !inTurn)
                return inTurn;
            return approvable;
        }
        return approveRow(db, document, login, check);
    });
}

Outcome unapproveJournal(db::Database& db, const JournalKey& journal, int approverNo, const Actor& actor)
{
    return db.transact([&]() -> Outcome {
        const JournalState state = lockJournal(db, journal);
        if (Outcome approvable = state.whyNotApprovable(); !approvable)
            return approvable;
        return unapproveRow(db, documentOf(journal), approverNo, actor, state.header.JournalNo);
    });
}

const db::Table& PendingApproval::table()
{
    using R = PendingApproval;
    // Only the text of isPending() is used here, so that condition should stay free of bound
    // values.
    static const db::Table table = GLTRHdr::table().joined(
        "PendingApproval",
        "SELECT h.*, a.ApproverNo, a.ApproverID, a.GroupNo FROM GLTRHdr h, GLTrHdrApproval a WHERE " +
            isPending().text(),
        {COLUMN(ApproverNo).key(), COLUMN(ApproverID).width(12), COLUMN(GroupNo)});
    return table;
}

Sql PendingScope::condition() const
{
    return db::between(&GLTRHdr::SiteID, firstSite, lastSite) &&
           db::between(&GLTRHdr::EntityID, firstEntity, lastEntity) && db::is(&GLTRHdr::PeriodID, period) &&
           db::is(&PendingApproval::ApproverID, login);
}

int GL_ApproveAll(db::Database& db, const PendingScope& scope, const Sql& locator)
{
    return db.transact([&] {
        int approved = 0;
        // The shared lock keeps the period's status from changing during the run, without shutting
        // out others that also lock it shared.
        if (lockPeriod(db, scope.period, db::Lock::Shared).GLStatus != PeriodStatus::Open)
            return approved;
        for (const SiteJournals& journals : pendingJournals(db, scope.condition() && locator))
            approved += approvePending(db, journals, scope.login);
        return approved;
    });
}

} // namespace books
