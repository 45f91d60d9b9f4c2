#pragma once

// The counters behind a journal type's numbers.

#include "books/records/journal_types.h"
#include "vanto/frame/frame.h"

namespace vanto {

enum class CounterUpkeep { Full, ChangeOnly };

std::optional<GLNumbering> browseCounters(Context& context, Request request, const QString& journalType,
                                          CounterUpkeep upkeep);

/// A new counter goes to the journal type, and proposes the sequence set of the period.
std::optional<GLNumbering> editCounter(Context& context, Request request, const GLNumbering& counter,
                                       const QString& journalType, int period);

} // namespace vanto
