/*
 * Connects one journal line to the split store: read() builds its picture from the database at
 * each call, and change() goes through changeSplits(), which tests the journal's state again under
 * its lock.
 */
#include "books/journals/line_splits.h"

#include "books/company/calendar.h"
#include "books/journals/lines.h"

namespace books {

JournalSplits::JournalSplits(db::Database& db, const GLTRDtl& line, LineAccess access)
    : SplitStore(db, journalSplits()), line_(line), access_(access)
{
}

SplitLine JournalSplits::read() const
{
    const JournalState journal = journalState(db(), line_);
    const GLTRDtl line = db().find<GLTRDtl>(line_.SiteID, line_.GLTRSys, line_.GLDetSys).value_or(line_);
    const bool periodIsClosed = isPeriodClosed(db(), access_.currentPeriod);
    // A closed current period makes the line read-only unless it is a budget's, but lets either
    // kind stay incomplete.
    return {.site = line.SiteID,
            .document = line.GLTRSys,
            .line = line.GLDetSys,
            .account = line.COAID,
            .currency = line.CurrencyID,
            .allocation = allocationOf(db(), line),
            .readOnly = !journal.editable() || access_.system || (periodIsClosed && !access_.budget),
            .mayStayIncomplete = periodIsClosed};
}

Outcome JournalSplits::change(const Edit& edit) const
{
    return changeSplits(db(), line_, edit);
}

} // namespace books
