/*
 * Gives the period windows plain functions to be opened by, without a Context or a result in their
 * signatures. Windows that take no Request go through exportPlain(), which drops it, while the
 * browse of transactions to unpost is passed to exportBrowse() because it does take one.
 */
#include "vanto/periods/exports.h"

#include "suite/calling.h"
#include "vanto/periods/balance_processes.h"
#include "vanto/periods/closing.h"
#include "vanto/periods/exception_log.h"
#include "vanto/periods/forex.h"
#include "vanto/periods/pending_approvals.h"
#include "vanto/periods/range_posting.h"

namespace vanto {
namespace {

using namespace suite::calling;

/// For a window that has no use for a request.
template <class... Arguments>
void exportPlain(Response (*open)(Context&, Arguments...), Arguments... arguments)
{
    exportWindow([&](Context& context, Request) { return open(context, arguments...); });
}

} // namespace

// clang-format off
void TPOSTJOURNALS() { exportPlain(postJournals); }
void TUNPOSTJOURNALS() { exportPlain(unpostJournals); }
void TAPPROVAL() { exportPlain(browsePendingApprovals); }
void GL_EXCEPTIONLOG() { exportPlain(showExceptionLog); }
// SessionID is the id under which the entries were copied; it is forwarded as the `copy` argument.
void BROWSEGL_KXEXCEPTIONLOG(int SessionID) { exportPlain(browseExceptionLog, SessionID); }
void CREATE_CLOSEPERIOD() { exportPlain(closePeriod); }
void CREATE_TRANSFERBALANCE() { exportPlain(transferBalances); }
void CREATE_REOPENPERIOD() { exportPlain(reopenPeriod); }
void TRESETGLBALANCE() { exportPlain(resetBalances); }
void GL_YEARENDCLOSING() { exportPlain(closeYear); }
void FUFX() { exportPlain(calculateForex); }
void GLUFXLIST() { exportBrowse(listTransactionsToUnpost); }
// clang-format on

} // namespace vanto
