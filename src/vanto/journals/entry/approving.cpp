/*
 * Carries out an approval for the current login and puts a refused one into words. approveOrRefuse
 * runs approveJournal, and a failed Outcome goes through approvalRefusal, whose Message travels in
 * a thrown ui::Refusal, so the statements after the call run only once the approval has succeeded.
 * actorOf packs the login's name and supervisor flag for the calls that take an Actor.
 */
#include "vanto/journals/entry/approving.h"

namespace vanto {

Message approvalRefusal(const Outcome& refused)
{
    switch (refused.refusal) {
    case Refusal::SplitsIncomplete:
        return warning("Cost Center total for Account Code = " + refused.subject +
                       " must be same with detail amount");
    case Refusal::DefaultCostCenter:
        return warning("Cannot approve transaction with default \"0\" cost center ID");
    case Refusal::Unbalanced:
    case Refusal::Void: return warning("Cannot approve unbalanced journal");
    case Refusal::UserMustApproveFirst:
        return warning("Access denied !|Another user must approve first.", Icon::Stop);
    case Refusal::GroupMustApproveFirst:
        return warning("Access denied !|Another group must approve first.", Icon::Stop);
    case Refusal::UserMustUnapproveFirst:
        return warning("Access denied !|Another user must unapprove first.", Icon::Stop);
    case Refusal::GroupMustUnapproveFirst:
        return warning("Access denied !|Another group must unapprove first.", Icon::Stop);
    // A refusal without a wording of its own here falls back to the outcome's sentence.
    default: return warning(refused.sentence(), Icon::Stop);
    }
}

void approveOrRefuse(Context& context, const JournalKey& journal, OrderCheck order)
{
    const Outcome approved = failingAs(FailureStyle::plain(), [&] {
        return approveJournal(context.db(), journal, context.login().CurrentLogin, order);
    });
    if (!approved)
        throw ui::Refusal{approvalRefusal(approved)};
}

Actor actorOf(const Login& login)
{
    return {login.CurrentLogin, login.isSupervisor()};
}

} // namespace vanto
