#pragma once

#include "books/records/statements.h"
#include "vanto/frame/frame.h"

namespace vanto {

std::optional<GLRptCols> browseColumns(Context& context, Request request, const GLRptList& report);

/// Runs the form of one column. A new one goes to the definition `reportId`.
std::optional<GLRptCols> editColumn(Context& context, Request request, const GLRptCols& column,
                                    const QString& reportId);

class CostCenterRangeForm : public Form<GLRptCC> {
public:
    CostCenterRangeForm(Context& context, Request request, const GLRptCC& range);
};

} // namespace vanto
