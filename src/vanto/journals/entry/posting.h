#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The journal lists tell of faults in the cost centers. The inquiries count them among the unexplained.
enum class CostCenterFaults { Told, NotTold };

/// Whether the user's default asks for a transfer after posting. It is read anew, and never written.
bool transfersAfterPost(Context& context);

/// What the Post / Unpost button does: `wasPosted` is the journal's state as the window showed it. Explains
/// a refused posting, and transfers the current period's balances when the user's default asks for that.
void postOrUnpost(Context& context, const JournalKey& journal, bool wasPosted, CostCenterFaults faults);

/// The button's caption.
inline QString postCaption(bool posted)
{
    return posted ? "&Unpost" : "&Post";
}

} // namespace vanto
