// What the inquiry windows read when they open, on small books and on large ones.

#include "books/approval/journal_approval.h"
#include "books/inquiry/figures.h"
#include "books/inquiry/journals.h"
#include "generated_books.h"
#include "run.h"

namespace bench {
namespace {

using namespace books;

/// As many rows as a list reads at first.
template <class R>
int firstPage(db::Database& db, const db::Sql& where, const db::Sql& order = {})
{
    return static_cast<int>(db.select<R>({where, order, 100}).size());
}

/// Posts all but the last twenty journals, which are left waiting for approval.
void postNearlyAll(const GeneratedBooks& books)
{
    db::Database& db = books.db();
    // With twenty journals or fewer, none stays approved. The approvals inserted below copy this
    // column, so the update must come before them.
    db.execute(db::Sql("UPDATE GLTRHdr SET Approved = 0 WHERE GLTRSys > ?", books.journals() - 20));
    db.execute("DELETE FROM GLTrHdrApproval");
    db.execute(db::Sql("INSERT INTO GLTrHdrApproval (SiteID, GLTRsys, ApproverNo, ApproverID, Approved) "
                       "SELECT SiteID, GLTRSys, 1, ?, Approved FROM GLTRHdr",
                       GeneratedBooks::login));
    // No journal is put into this batch, so journal_summary can time a search that finds nothing.
    db.insert(GLBatch{"EMPTY"});
    db.insert(GLBatchUsers{"EMPTY", GeneratedBooks::login});
    GL_BatchPostJournal(db, books.range(1), false);
    if (db.engine() == db::Engine::PostgreSQL)
        db.execute("VACUUM ANALYZE");
}

void measureOn(const Run& run, const QString& size, int lines)
{
    const GeneratedBooks books(run.engine, run.scaled(lines));
    postNearlyAll(books);
    db::Database& db = books.db();
    const auto time = [&](const QString& name, const std::function<int()>& open) {
        std::vector<double> seconds;
        // The median of nine turns is the fifth fastest, so a cold first turn or a stray slow one
        // does not set the figure. An empty list fails the run instead of passing for a quick one.
        for (int turn = 0; turn < 9; ++turn)
            seconds.push_back(secondsOf([&] { require(open() > 0, name + " shows nothing."); }));
        run.report(name + "_" + size + "_ms", 1000 * medianOf(seconds));
    };

    const PendingScope scope{"", "ZZ", "", "ZZ", 1, GeneratedBooks::login};
    // Both splits of journal 1 hang on its first line, so the account is the same whichever comes
    // back. The books need at least four lines, or there is no split to dereference.
    const auto split = *db.first<ListedSplit>("GLTRSys = 1 AND SiteID = 'HQ'");
    const auto account = db.get<GLCOA>(split.COAID);
    time("pending_list", [&] { return firstPage<PendingApproval>(db, scope.condition()); });
    // The second batch has to supply the rows that time() insists on, since EMPTY adds none.
    time("journal_summary", [&] {
        const db::Sql order = "JournalNo, SiteID, GLTRSys";
        return firstPage<GLTRHdr>(db, journalsOfBatch("EMPTY", scope), order) +
               firstPage<GLTRHdr>(db, journalsOfBatch(books.range(1).lastBatch, scope), order);
    });
    time("summary_balance", [&] {
        // The totals are read for their cost alone, and the result is dropped.
        balanceTotals(db, AccountBalance::table(), AccountBalance::of("01", 1), AmountKind::First);
        return firstPage<AccountBalance>(db, AccountBalance::of("01", 1), "Code, COAID, PeriodID");
    });
    time("subsidiary_ledger", [&] {
        const AccountLedger ledger{account, 1};
        ledger.figures(db, AmountKind::First);
        return firstPage<vGLSubsidiary>(db, ledger.lines());
    });
    time("cost_center_details", [&] {
        // Account and cost center come from the same split of period 1, so the pair is known to
        // occur.
        const CostCenterLedger ledger{account, 1, split.cc_no, split.cc_id};
        ledger.figures(db, AmountKind::First, {});
        return firstPage<ListedSplit>(db, ledger.splits());
    });
}

void measureInquiries(const Run& run)
{
    // At full scale these are 2,500 and 250,000 journals, which shows how each window's time grows
    // with the books.
    measureOn(run, "small", 10'000);
    measureOn(run, "large", 1'000'000);
}

// Nothing calls measureInquiries() directly; main reaches it through Family::all().
const Family inquiries("inquiries", measureInquiries);

} // namespace
} // namespace bench
