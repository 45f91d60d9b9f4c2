#pragma once

#include "books/approval/journal_approval.h"

namespace books {

/// Selects the headers of one batch in the scope's sites, entities and period that are neither void nor
/// budgets, and whose batch and type its login may use.
db::Sql journalsOfBatch(const QString& batch, const PendingScope& scope);

} // namespace books
