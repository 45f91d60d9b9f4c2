/*
 * Gives the journal windows plain functions that take no Context. The window functions hand a
 * lambda to one of the suite's export helpers, which calls it with the Context and a Request. Some
 * of them take their journal or line from a shared record buffer, so that buffer has to be filled
 * before the call. GLGETNEWTRNO opens no form and works on the context in force.
 */
#include "vanto/journals/entry/exports.h"

#include "books/numbering/numbering.h"
#include "suite/calling.h"
#include "vanto/journals/entry/corrections.h"
#include "vanto/journals/entry/journal_form.h"
#include "vanto/journals/entry/journal_list.h"
#include "vanto/journals/entry/reversing.h"

namespace vanto {

using namespace suite::calling;

namespace {

void exportList(JournalKind kind)
{
    exportBrowse(
        [kind](Context& context, Request request) { return browseJournals(context, request, kind); });
}

void exportEntry(JournalKind kind)
{
    exportRecord([kind](Context& context, Request request) {
        return editJournal(context, request, buffer<GLTRHdr>(), kind);
    });
}

// The helper's Request is dropped, since open takes a journal and nothing else.
void exportForJournal(Response (*open)(Context&, const JournalKey&), const JournalKey& journal)
{
    exportWindow([&](Context& context, Request) { return open(context, journal); });
}

} // namespace

// clang-format off
void TJOURNALHDR() { exportList(JournalKind::General); }
void TBUDGETJOURNALHDR() { exportList(JournalKind::Budget); }
void TSYSTEMJOURNALHDR() { exportList(JournalKind::System); }
void FJOURNALHDR() { exportEntry(JournalKind::General); }
void FBUDGETJOURNALHDR() { exportEntry(JournalKind::Budget); }
void FSYSTEMJOURNALHDR() { exportEntry(JournalKind::System); }
void FGLREVMARK(const QString& SiteID, int GLTRSys) { exportForJournal(editReversalMark, {SiteID, GLTRSys}); }
void FGLREV(const QString& SiteID, int GLTRSys) { exportForJournal(reverseJournal, {SiteID, GLTRSys}); }
void CREATE_REVERSE() { exportWindow([](Context& context, Request) { return reverseMarkedJournals(context); }); }
void CHANGEJOURNALNO() { exportForJournal(changeJournalNumber, buffer<GLTRHdr>()); }
void CHANGELINEDESCRIPTION() { exportWindow([](Context& context, Request) { return editLineDescription(context, buffer<GLTRDtl>()); }); }
// clang-format on

QString GLGETNEWTRNO(const QString& JournalType, int PeriodID)
{
    NewNumber taken;
    // Declared outside the lambda and set before the number is taken, so it still tells after a
    // failure whether a counter had been found.
    bool hasCounter = false;
    const bool answered = ui::guarded([&] {
        db::Database& db = suite::contextInForce().db();
        hasCounter = hasNumberCounter(db, JournalType, PeriodID);
        taken = takeJournalNumber(db, JournalType, PeriodID);
    });
    // A failure is reported here if the counter had been found first. With hasCounter still false,
    // this function adds no message of its own and returns the number as NewNumber starts it.
    if ((!answered && hasCounter) || taken.outcome == Refusal::NumberTooLong)
        tell({"Sequence update failure"});
    else if (taken.outcome == Refusal::NoPeriod)
        tell({"Period record:" + taken.outcome.subject + " not found"});
    return taken.number;
}

} // namespace vanto
