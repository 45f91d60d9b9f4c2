#pragma once

#include "books/records/accounts.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Asks why the code changes. The answer is not stored yet; there is none when the window is closed without
/// OK.
std::optional<GLCOAHist> askCodeChange(Context& context, int coaid, const QString& newCode,
                                       const QString& oldCode);
/// The same, stored at once.
Response recordCodeChange(Context& context, int coaid, const QString& newCode, const QString& oldCode);

std::optional<GLCOAHist> browseCodeHistory(Context& context, int coaid, Request request = Request::None);

} // namespace vanto
