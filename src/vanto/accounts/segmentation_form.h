#pragma once

#include "books/records/segments.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Changes the one row that says how an account code is built, or adds it when there is none.
std::optional<GLTableNames> editSegmentation(Context& context);

/// "01" to "10", for segment 1 to 10.
QString segmentNumber(int segment);
/// The segment's name as a prompt; empty for a segment without one. Without a segmentation all ten go by
/// their numbers.
QString segmentPrompt(const std::optional<GLTableNames>& layout, int segment);
/// Takes up to so many characters; without a length, as many as a segment value can have.
Picture segmentPicture(int length);

} // namespace vanto
