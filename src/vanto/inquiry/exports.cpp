/*
 * Publishes the inquiry windows as plain procedures, handing each one to exportWindow or
 * exportBrowse as a callable that takes a Context and a Request. Where a window needs a record, it
 * comes from that record's shared buffer, so the caller has to fill the buffer first.
 */
#include "vanto/inquiry/exports.h"

#include "suite/calling.h"
#include "vanto/inquiry/allocation_view.h"
#include "vanto/inquiry/cost_center_details.h"
#include "vanto/inquiry/cost_center_summary.h"
#include "vanto/inquiry/journal_summary.h"
#include "vanto/inquiry/journal_view.h"
#include "vanto/inquiry/subsidiary_ledger.h"
#include "vanto/inquiry/summary_balance.h"

namespace vanto {

using namespace suite::calling;

// clang-format off
void TSUBLEDGER(int account, int period) { exportWindow([=](Context& c, Request) { return showSubsidiaryLedger(c, account, period); }); }
void VIEWGLTRCCDTL() { exportWindow([](Context& c, Request) { return viewAllocation(c, buffer<GLTRDtl>()); }); }
void TBALANCESUM() { exportBrowse(browseSummaryBalance); }
void BROWSEJOURNAL() { exportWindow([](Context& c, Request) { return viewJournal(c, buffer<GLTRHdr>()); }); }
void TJOURNALSUMMARY() { exportWindow([](Context& c, Request) { return showJournalSummary(c); }); }
void TCCSUMMARY() { exportWindow([](Context& c, Request) { return showCostCenterSummary(c); }); }
// clang-format on

void TCCSUMMARYDTL(int Currency, int PeriodID)
{
    // A copy, so that setting the period leaves the shared buffer as it was.
    vGLCCAccountSummary row = buffer<vGLCCAccountSummary>();
    row.PeriodID = PeriodID;
    exportBrowse([&](Context& context, Request request) {
        // 0 gives First; 1 or any other value gives Second.
        return browseCostCenterDetails(context, request, row,
                                       Currency == 0 ? AmountKind::First : AmountKind::Second);
    });
}

} // namespace vanto
