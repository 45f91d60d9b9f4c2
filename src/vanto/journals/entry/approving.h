#pragma once

#include "books/approval/journal_approval.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// What the user is told when approving or unapproving is refused. The texts about the order of approvers
/// and the default cost center are those of vouchers too.
Message approvalRefusal(const Outcome& refused);

/// Approves the login's row. A refusal ends the running action with its message.
void approveOrRefuse(Context& context, const JournalKey& journal, OrderCheck order = OrderCheck::AsRuled);

/// The login, as unapproving and the exception log know it.
Actor actorOf(const Login& login);

} // namespace vanto
