#pragma once

#include "books/records/statements.h"
#include "vanto/frame/frame.h"

namespace vanto {

std::optional<GLRptRows> browseRows(Context& context, Request request, const GLRptList& report);

/// Runs the form of one row. A new one goes to the definition `reportId`.
std::optional<GLRptRows> editRow(Context& context, Request request, const GLRptRows& row,
                                 const QString& reportId);

/// Runs the form of a range of accounts, or of rows. A new one goes to `row`.
std::optional<GLRptRowDtl> editRange(Context& context, Request request, const GLRptRowDtl& range,
                                     const GLRptRows& row);
std::optional<GLRptRowTotalDtl> editRange(Context& context, Request request, const GLRptRowTotalDtl& range,
                                          const GLRptRows& row);

} // namespace vanto
