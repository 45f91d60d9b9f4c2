/*
 * Lets the user pick one journal from a browse opened in select mode. The exported procedure
 * passes the same function to exportLookup, so both ways in share one list and one filter.
 */
#include "vanto/inquiry/journal_lookup.h"

#include "books/journals/kinds.h"
#include "books/posting/batch.h"
#include "suite/calling.h"

namespace vanto {

std::optional<GLTRHdr> selectJournal(Context& context)
{
    const Login& login = context.login();
    Browse<GLTRHdr> window(context, "SelectGLTRHdr", "Select a G/L Journal", Request::Select);
    List<GLTRHdr>& list = window.rows();
    list.markColumn("P", &GLTRHdr::Posted).tip("Posted");
    list.markColumn("A", &GLTRHdr::Approved).tip("Approved");
    list.column("Journal No", &GLTRHdr::JournalNo);
    list.column("Date", &GLTRHdr::TRDate);
    list.column("Site ID", &GLTRHdr::SiteID);
    list.column("Entity ID", &GLTRHdr::EntityID);
    list.column("Journal Type", &GLTRHdr::JournalType);
    list.column("Batch ID", &GLTRHdr::BatchID);
    list.column("Manual Ref", &GLTRHdr::ManualRef);
    list.column("Remarks", &GLTRHdr::Remarks);
    // The conditions are joined with &&, so failing one of them hides a journal. Budget journals
    // need their own condition, since the site, entity and period tests say nothing about the
    // journal's type.
    list.orderBy(&GLTRHdr::JournalNo)
        .where(db::between(&GLTRHdr::SiteID, login.SiteID1, login.SiteID2) &&
               db::between(&GLTRHdr::EntityID, login.Entity1, login.Entity2) &&
               db::is(&GLTRHdr::PeriodID, login.CurrentPeriod) && !books::isBudgetJournal() &&
               books::KX_CheckBatch(login.CurrentLogin) && books::KX_CheckTrType(login.CurrentLogin));
    return window.run();
}

void SELECTGLTRHDR()
{
    suite::calling::exportLookup(selectJournal);
}

} // namespace vanto
