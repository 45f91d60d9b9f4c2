/*
 * Runs the form of one journal type; an insert ignores `type`.
 */
#pragma once

#include "vanto/journals/types/type_kinds.h"

namespace vanto {

std::optional<GLJournalType> editJournalType(Context& context, Request request, const GLJournalType& type,
                                             const TypeKind& kind);

} // namespace vanto
