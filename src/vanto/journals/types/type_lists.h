#pragma once

#include "vanto/journals/types/type_kinds.h"

namespace vanto {

/// The list of one kind. The lookup of budget types is `browseJournalTypes(context, Request::Select,
/// budgetTypes)`.
std::optional<GLJournalType> browseJournalTypes(Context& context, Request request, const TypeKind& kind);
/// All three kinds, on a tab each.
std::optional<GLJournalType> browseAllJournalTypes(Context& context, Request request);

Response copyTypeUsers(Context& context, const QString& fromType, const TypeKind& kind);

} // namespace vanto
