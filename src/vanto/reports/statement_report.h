#pragma once

#include "books/records/statements.h"
#include "vanto/frame/frame.h"

namespace vanto {

inline const QString notAuthorizedToPrint = "You are not authorized to print this report";

/// Previews the statement with the figures that were last computed for the login.
void printStatement(Context& context, const GLRptList& report);

} // namespace vanto
