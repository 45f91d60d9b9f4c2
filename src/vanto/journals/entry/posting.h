#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The journal lists tell of faults in the cost centers. The inquiries count them among the unexplained.
enum class CostCenterFaults { Told, NotTold };

/// The journal lists only read the transfer switch. The inquiries and the range windows store it back where
/// they read it, which creates the entry when it was missing.
enum class TransferSwitch { Read, StoredBack };

/// Whether the user's default asks for a transfer after posting. It is read anew.
bool transfersAfterPost(Context& context, TransferSwitch use);

/// What the Post / Unpost button does: `wasPosted` is the journal's state as the window showed it. Explains
/// a refused posting, and transfers the current period's balances when the user's default asks for that.
void postOrUnpost(Context& context, const JournalKey& journal, bool wasPosted, CostCenterFaults faults,
                  TransferSwitch use);

/// The button's caption.
inline QString postCaption(bool posted)
{
    return posted ? "&Unpost" : "&Post";
}

} // namespace vanto
