#include "vanto/journals/entry/posting.h"

#include "books/posting/post.h"
#include "suite/module_defaults.h"

namespace vanto {
namespace {

/// Why posting refused the journal, in the words the journal windows have for the refusals they name, and
/// otherwise in the refusal's own.
Message whyNotPosted(const Outcome& outcome, CostCenterFaults faults)
{
    const bool told = faults == CostCenterFaults::Told;
    // The journal lists, which tell the cost-center faults, show the stop sign; the inquiries plain warnings.
    const Icon icon = told ? Icon::Stop : Icon::Exclamation;
    switch (outcome.refusal) {
    case Refusal::SplitsIncomplete:
        if (told)
            return warning("Cost Center total must be same with detail amount");
        break;
    case Refusal::DefaultCostCenter:
        if (told)
            return warning("Cannot post transaction with default \"0\" cost center ID");
        break;
    case Refusal::NoBatch: return warning("BatchID is empty. Cannot post this journal.", icon);
    case Refusal::DateOutsidePeriod:
        return warning("Period is not equal with transaction date. Cannot post this journal.", icon);
    case Refusal::NoInterEntityAccounts:
        return {"Inter-entity requirements violation. Cannot post this journal.", "Inter-entity Journal",
                Icon::Stop};
    default: break;
    }
    return warning(outcome.sentence(), icon);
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
        tell(whyNotPosted(result.outcome, faults));
    if (result.nextPeriodMissing) {
        tell({"Fail to process transfer balance.|Next Accounting Period has not been set.", "Post Journal",
              Icon::Information});
    }
}

} // namespace vanto
