/*
 * Hands the ledger's writing routines to an Attack, which may make each call any number of times
 * and returns after one that succeeded. foundCompany creates its company in empty books, while
 * keepLedger sets up a support::Company and runs five chapters over the same books. Order matters
 * within a chapter, because records filled in by one call become arguments of later ones. Calls
 * made without the attack prepare what the next routines work on.
 */
#include "trials/routines.h"

#include "books/allocation/template_shares.h"
#include "books/approval/journal_approval.h"
#include "books/company/approval_sets.h"
#include "books/company/calendar.h"
#include "books/company/exchange_rates.h"
#include "books/company/logins.h"
#include "books/company/new_company.h"
#include "books/forex/forex.h"
#include "books/journals/header.h"
#include "books/journals/line_splits.h"
#include "books/journals/lines.h"
#include "books/journals/reversal.h"
#include "books/logs/logs.h"
#include "books/numbering/numbering.h"
#include "books/periods/close.h"
#include "books/periods/transfer.h"
#include "books/posting/batch.h"
#include "books/posting/post.h"
#include "books/templates/creation.h"
#include "books/templates/expansion.h"
#include "books/templates/recurrence.h"
#include "books/templates/upkeep.h"
#include "books/types/journal_types.h"
#include "core/clock.h"
#include "support/templates.h"
#include "trials/worker.h"

namespace trials {

using namespace books;
using db::Database;
using support::Company;

namespace {

/// With splits, a foreign currency and a second entity, so that posting takes every turn.
const std::vector<support::Line> trip{
    {"Travel", "60000", "", {{1, "ADM", "60"}, {1, "OPS", "40"}}}, {"Rent 02", "40000"}, {"Bank USD", "-10"}};

void enterAndApprove(Company& company, Database& db, const Attack& attack)
{
    GLTRHdr header;
    attack("beginJournal", [&] { header = beginJournal(db, company.header(), "CLERK"); });
    const GLTRDtl entered = newLine(db, header, "Travel", 900);
    GLTRDtl line;
    // The macro pastes its arguments into the lambda, so the assignment runs again at each
    // attempt. A repeat therefore starts from the line as newLine made it, not from whatever an
    // earlier attempt left in it.
    ATTACK(addLine, line = entered, "CLERK");
    const auto share = [&](const QString& department, int percent) {
        return withPercent({1, department}, percent, allocationOf(db, line).whole, Derivation::ByRates);
    };
    const JournalSplits splits(db, line, {.currentPeriod = 3});
    attack("JournalSplits::save", [&] { return splits.save(share("OPS", 40)); });
    attack("JournalSplits::remove", [&] { return splits.remove(1, "OPS"); });
    db.insert(KXCCTpl{"ALL", "", line.COAID});
    db.insert(KXCCTplDtl{"ALL", line.COAID, 1, 1, "SLS", true, 100});
    attack("JournalSplits::applyTemplate", [&] { return splits.applyTemplate("ALL"); });
    ATTACK(changeSplits, line,
           [&](Allocation& allocation) { return allocation.put(share("ADM", 100), "SLS"); });
    // This copy keeps the line as it stood before the change. Each attempt builds the new line
    // from it again, so a repeat still hands over an old and a new record that differ, which
    // passing line twice would not.
    const GLTRDtl asRead = line;
    ATTACK(changeLine, asRead, line = with(asRead, &GLTRDtl::CurrencyID, "USD"), "CLERK");
    ATTACK(changeLineDescription, line, "Fares");
    ATTACK(deleteLine, line);
    const auto lines = draftLinesOf(db, company.journal(trip));
    ATTACK(replaceLines, header, lines, "CLERK");
    ATTACK(saveHeader, header, withRatePeriod(db, header, 24));
    ATTACK(completeJournal, header, header, Completing::NewJournal, "CLERK");
    // The journal is read from the books at each attempt, here and for the number in the next
    // call, because the completion above may have changed the stored row while header still holds
    // the earlier copy.
    ATTACK(completeJournal, db.reread(header), header, Completing::ChangedJournal, "ANI");
    ATTACK(addRecurringJournal, {0, 1, 12, true, db.reread(header).JournalNo});
    ATTACK(GL_ChangeTRNo, header, "TRIP", "CLERK");
    ATTACK(markPrinted, header);

    company.setApprovers("GJ", {{"SUPER"}, {"ANI"}}, {.minimal = 1});
    ATTACK(GLCreate_GLTRHdr_Approval, header);
    ATTACK(approveJournal, header, "SUPER");
    // Withdrawing the approval just given leaves the journal open again for GL_ApproveAll.
    ATTACK(unapproveJournal, header, 1, {"SUPER"});
    ATTACK(GL_ApproveAll, {"HQ", "HQ", "01", "03", 3, "SUPER"});
    ATTACK(GLCreate_Recur, 5, {"CLERK", "HQ", "HQ", "01", "03"});
}

void takeBack(Company& company, Database& db, const Attack& attack)
{
    const GLTRHdr opening = company.journal(trip, {.type = "OB"});
    ATTACK(stampBeforeDelete, opening, "ANI");
    ATTACK(voidJournal, opening, "CLERK");
    ATTACK(deleteJournal, opening, "CLERK");
    const GLTRHdr begun = beginJournal(db, company.header({.type = "OB"}), "CLERK");
    ATTACK(discardJournal, begun);

    // The draft borrows its lines from whichever journal comes first in the books, so there must
    // be one. This chapter deletes and discards its own above and relies on those that
    // enterAndApprove left behind.
    const JournalDraft draft{company.header(), draftLinesOf(db, db.first<GLTRHdr>().value())};
    GLTRHdr generated;
    attack("createJournal", [&] { generated = createJournal(db, draft, "CLERK"); });
    ATTACK(overwriteJournal, generated, draft, "ANI");
    ATTACK(removeGeneratedJournal, generated);
    ATTACK(takeJournalNumber, "GS", 3);

    ATTACK(KXInsert_KXExceptionLog, 1, "Event", "GL", "Menu", "Submenu", "ANI");
    ATTACK(KX_EditDeleteLog, "GL", "GJ", "1", "ANI");
    // The range runs from 2000 to 2999, so an entry stamped with today's date falls inside it.
    ATTACK(KX_InsertTempExceptionLog, QDate(2000, 1, 1), QDate(2999, 1, 1), "ANI", "GL");
    ATTACK(removeTempExceptionLog, 1);
}

void postAndReverse(Company& company, Database& db, const Attack& attack)
{
    const GLTRHdr journal = company.approved(trip);
    const PostingRange march = proposedRange(db, 3, "01", "03", "SUPER");
    // Each of these five calls leaves the state that the next one needs: the journal is posted,
    // unposted, posted again, unposted by the batch and posted by the batch. The reversals below
    // thus start from a posted journal, and taking out one step would leave its neighbour nothing
    // to do.
    ATTACK(GL_PostJournal, journal, "SUPER");
    ATTACK(GL_UnPostJournal, journal);
    ATTACK(postAndTransfer, journal, Direction::Post, 3, "SUPER");
    ATTACK(GL_BatchUnPostJournal, march, true);
    ATTACK(GL_BatchPostJournal, march, true);

    const QDate inMay(2017, 5, 2);
    ATTACK(markForReversal, journal, inMay);
    ATTACK(clearReversalMark, journal);
    ATTACK(GL_RevJournal, journal, inMay, {"RV"}, "CLERK");
    // Preparation for the batch: the reversal that GL_RevJournal wrote is found through its
    // ReversalOf and approved, and the journal is marked once more because clearReversalMark took
    // the first mark off.
    company.approve(db.first<GLTRHdr>(db::is(&GLTRHdr::ReversalOf, journal.GLTRSys)).value());
    markForReversal(db, journal, inMay).orThrow();
    // Each of its journals is a transaction, so it gets only one: that whose approved reversal it overwrites.
    ATTACK(GL_BatchRevJournal, 3, {.journalType = "RV", .clearMark = true}, "CLERK");
}

void useTemplates(Company& company, Database& db, const Attack& attack)
{
    support::addTemplate(company, {.TemplateID = "FIXED", .UseAmtDtl_ = true},
                         {{"Travel", "D", "FX", "500", {{1, "OPS", "100"}}}, {"Bank", "C", "FX", "500"}});
    support::addSpreadingTemplate(company, "SPREAD");
    const GLTRHdr begun = beginJournal(db, company.header(), "CLERK");
    ATTACK(GLTplDtl_to_GLTrDtl, begun, "FIXED", 0, "CLERK");
    ATTACK(GLTplDtl_to_GLTrDtl_Delete, begun);

    const TemplateRun run{"FIXED", "SPREAD", 3, 3, "SJ", "HQ", "01", "MAIN", "CLERK"};
    ATTACK(GL_CreateFromTemplate, run);
    ATTACK(GL_CreateFromTemplate, with(run, &TemplateRun::autoPost, true));

    // ATTACK writes a comma after db, so a routine that takes nothing else has to be handed over
    // by a lambda of its own. The same goes for addYearOfPeriods.
    attack("newCopySet", [&] { newCopySet(db); });
    db.insert(GLTplCCCopy{1, 1, "SLS", 100});
    ATTACK(GL_CopyCostCenterTpl, 1, "FIXED", "SPREAD", CopyTarget::Both);
    ATTACK(dropCopySet, 1);
    ATTACK(convertFixedLines, "FIXED");
    ATTACK(replaceConsolidationAllocation, "SPREAD", {{"SPREAD", 1, "OPS", true, 100}});
}

void endPeriods(Company& company, Database& db, const Attack& attack)
{
    for (const int period : {3, 4})
        company.change(company.period(period),
                       [](KXPeriod& row) { row.ClosingRateID = 24, row.YearEnd_ = true; });
    ATTACK(Create_UFXAllEntity, "HQ", 4, "SUPER");
    ATTACK(GLUFX_InsertPostList, 3);
    ATTACK(transferIfAllowed, 4);
    Create_UFXAllEntity(db, "HQ", 3, "SUPER");
    // The run just before this, made without the attack, used the 10,500 set in keepLedger. At
    // 9,000 each dollar is worth 1,500 less, so the attacked run meets both an earlier result for
    // period 3 and a rate that has moved.
    company.setRate(24, "USD", 9'000);
    ATTACK(Create_UFXAllEntity, "HQ", 3, "SUPER");
    ATTACK(GLCreate_TransferBalance, 3);
    ATTACK(GL_YearEndClosing, 3);
    // orThrow turns a refusal into an exception, so the chapter stops here instead of closing the
    // period without this posting.
    GL_PostJournal(db, company.approved(trip), "SUPER").orThrow();
    ATTACK(GLCreate_ClosePeriod, 3, PeriodStatus::Closed);
    ATTACK(GL_ResetBalance, 4);
    ATTACK(GLCreate_ReopenPeriod, 3);
    ATTACK(closeInTurn, 1, PeriodStatus::Closed);
}

void keepCalendarAndRates(Database& db, const Attack& attack)
{
    // A function rather than a value, because the calls below change which period is last. Since
    // the macro evaluates it inside the lambda, each attempt sees the calendar as it then is: if
    // the last period ends on 31 December, addPeriods is asked to begin on 1 January.
    const auto lastPeriod = [&] { return db.first<KXPeriod>({}, "PeriodID DESC").value(); };
    ATTACK(addPeriods, lastPeriod().EndDate.addDays(1), 2);
    attack("addYearOfPeriods", [&] { addYearOfPeriods(db); });
    ATTACK(changePeriod, lastPeriod(), with(lastPeriod(), &KXPeriod::Description, "Last"));
    ATTACK(removePeriod, lastPeriod());

    KXXRPeriod rates;
    attack("addRatePeriod", [&] { rates = addRatePeriod(db, {0, {2001, 1, 1}, {2001, 1, 31}, "STD"}); });
    ATTACK(changeRatePeriod, rates, with(rates, &KXXRPeriod::Date2, QDate(2001, 2, 28)));
    // Built only now because XRPeriod is known once addRatePeriod has filled rates. The record
    // keeps its 9,000 throughout; with() returns a changed copy.
    const KXXRate dollar{rates.XRPeriod, "IDR", "USD", 9'000};
    ATTACK(addRate, dollar);
    ATTACK(changeRate, dollar, with(dollar, &KXXRate::Rate, 9'500));
    ATTACK(removeRate, dollar);
}

void keepUserLists(Database& db, const Attack& attack)
{
    const KXApprovalSet set{"NEW", "New"};
    const RuleWithApprovers small{{}, {{0, "ANI", 1}, {0, "BUDI", 1}}};
    const RuleWithApprovers large{{.FromAmount = 1000}, {{0, "SUPER", 1}}};
    ATTACK(addApprovalSet, set, {small});
    ATTACK(changeApprovalSet, set, with(set, &KXApprovalSet::Description, "Newer"), {small, large});

    db.insert(GLBatch{"AUX", "Auxiliary"});
    db.insert(GLBatchUsers{"MAIN", "CLERK"});
    db.insert(GLJournalTypeUsers{"GJ", "CLERK"});
    ATTACK(GLCopyGLBatchUsers, "MAIN", "AUX");
    ATTACK(GLCopyGLJournalTypeUsers, "GJ", "OB");
    ATTACK(releaseLogin, "CLERK");
}

} // namespace

void foundCompany(Database& db, const Attack& attack)
{
    // This has to come first: the calendar steps start from the last existing period, and empty
    // books have none.
    ATTACK(createCompany, {"Trial", "IDR", "USD", 10'000, core::today(), "SUPER"});
    keepCalendarAndRates(db, attack);
    keepUserLists(db, attack);
}

void keepLedger(Database& db, const Attack& attack)
{
    Company company(db);
    company.setRate(24, "USD", 10'500);
    // The chapters share one database and are not independent: takeBack needs a journal from
    // enterAndApprove, and endPeriods replaces the rate set above. The list compiles only while
    // their signatures are identical, since its element type is deduced from them.
    for (const auto chapter : {enterAndApprove, takeBack, postAndReverse, useTemplates, endPeriods})
        chapter(company, db, attack);
}

} // namespace trials
