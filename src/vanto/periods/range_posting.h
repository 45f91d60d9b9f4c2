#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// Each asks for a range of the current period's journals and runs over it once.
Response postJournals(Context& context);
Response unpostJournals(Context& context);

/// The bounds of the login's entity range as a window proposes and shows them. An open end, which names no
/// entity, is shown as the first or the last entity within the range.
struct ShownEntityRange {
    QString first;
    QString last;
};
ShownEntityRange shownEntityRange(db::Database& db, const Login& login);

} // namespace vanto
