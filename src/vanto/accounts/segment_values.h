/*
 * Declares how the values of a segment are found, listed and edited, with the segment given by its
 * number.
 */
#pragma once

// The lists of values of the segments 1 to 10.

#include "books/records/segments.h"
#include "vanto/frame/frame.h"

namespace vanto {

std::optional<GLSegment> findSegmentValue(db::Database& db, int segment, const QString& id);
std::vector<GLSegment> segmentValues(db::Database& db, int segment);

// highlightedId marks the row to start on, if such a value exists.
std::optional<GLSegment> browseSegmentValues(Context& context, int segment, Request request,
                                             const QString& highlightedId = {});
std::optional<GLSegment> editSegmentValue(Context& context, int segment, Request request,
                                          const GLSegment& value, const QString& segmentName, int length);

} // namespace vanto
