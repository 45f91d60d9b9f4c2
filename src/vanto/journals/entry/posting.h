#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The journal lists tell of faults in the cost centers. The inquiries count them among the unexplained.
enum class CostCenterFaults { Told, NotTold };

/// The system journal list only reads the transfer switch. The general journal list, the inquiries and the
/// range windows store it back where they read it, which creates the entry when it was missing.
enum class TransferSwitch { Read, StoredBack };

/// Whether the user's default asks for a transfer after posting. It is read anew, and taken into the login.
bool transfersAfterPost(Context& context, TransferSwitch use);

/// What the Post / Unpost button does: `wasPosted` is the journal's state as the window showed it. Explains
/// a refused posting, and transfers the current period's balances when the user's default asks for that.
/// The default counts only for a journal that is posted afterwards, and only then is it taken into the
/// login and, as `use` says, stored back.
void postOrUnpost(Context& context, const JournalKey& journal, bool wasPosted, CostCenterFaults faults,
                  TransferSwitch use);

/// The button's caption.
inline QString postCaption(bool posted)
{
    return posted ? "&Unpost" : "&Post";
}

} // namespace vanto
