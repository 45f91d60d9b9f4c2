#pragma once

// The windows that copy a statement's definition, or a part of it. They offer only what the login sees.

#include "books/records/statements.h"
#include "vanto/frame/frame.h"

namespace vanto {

Response copyDefinition(Context& context, const QString& fromReport);
Response copyColumn(Context& context, const GLRptCols& source);
Response copyRow(Context& context, const GLRptRows& source);

} // namespace vanto
