#include "vanto/journals/entry/posting.h"

#include "books/allocation/split_check.h"
#include "books/posting/post.h"
#include "suite/module_defaults.h"

namespace vanto {
namespace {

/// By elimination: what has no other explanation is put down to the inter-entity rule.
Message whyNotPosted(db::Database& db, const JournalKey& journal, CostCenterFaults faults)
{
    if (faults == CostCenterFaults::Told) {
        if (!CheckGLCC100(db, journal.SiteID, journal.GLTRSys))
            return warning("Cost Center total must be same with detail amount");
        if (usesDefaultCostCenter(db, journalSplits(), journal.SiteID, journal.GLTRSys))
            return warning("Cannot post transaction with default \"0\" cost center ID");
    }
    // The journal lists, which tell the cost-center faults, show these two with the stop sign; the inquiries
    // as plain warnings.
    const Icon icon = faults == CostCenterFaults::Told ? Icon::Stop : Icon::Exclamation;
    const JournalState state = journalState(db, journal);
    if (state.header.BatchID.isEmpty())
        return warning("BatchID is empty. Cannot post this journal.", icon);
    if (!state.datedInPeriod())
        return warning("Period is not equal with transaction date. Cannot post this journal.", icon);
    return {"Inter-entity requirements violation. Cannot post this journal.", "Inter-entity Journal",
            Icon::Stop};
}

} // namespace

bool transfersAfterPost(Context& context, TransferSwitch use)
{
    Login& login = context.login();
    login.defaults.Trf_after_Post = suite::loadTransferAfterPost(context.db(), login);
    if (use == TransferSwitch::StoredBack)
        suite::storeTransferAfterPost(context.db(), login, login.defaults.Trf_after_Post);
    return login.defaults.Trf_after_Post;
}

void postOrUnpost(Context& context, const JournalKey& journal, bool wasPosted, CostCenterFaults faults,
                  TransferSwitch use)
{
    const auto direction = wasPosted ? books::Direction::Unpost : books::Direction::Post;
    Login& login = context.login();
    // Read before the posting, which transfers in the same transaction, but taken only if it mattered.
    const bool transfers = suite::loadTransferAfterPost(context.db(), login);
    const PostingResult result = failingAs(FailureStyle::plain(), [&] {
        return postAndTransfer(context.db(), journal, direction, transfers ? login.CurrentPeriod : 0,
                               login.CurrentLogin);
    });
    if (result.posted) {
        login.defaults.Trf_after_Post = transfers;
        if (use == TransferSwitch::StoredBack)
            suite::storeTransferAfterPost(context.db(), login, transfers);
    }
    if (!wasPosted && !result.posted)
        tell(whyNotPosted(context.db(), journal, faults));
    if (result.nextPeriodMissing) {
        tell({"Fail to process transfer balance.|Next Accounting Period has not been set.", "Post Journal",
              Icon::Information});
    }
}

} // namespace vanto
