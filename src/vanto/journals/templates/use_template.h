#pragma once

#include "books/templates/expansion.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// What a journal form does with the id in its "Template ID:": it tells when there is no such template, asks
/// before it replaces lines, and expands. The header must be stored with its rate period. Says whether the
/// lines were written.
bool useTemplate(Context& context, const JournalKey& journal, const QString& templateId, Decimal amount,
                 Formulas formulas);

} // namespace vanto
