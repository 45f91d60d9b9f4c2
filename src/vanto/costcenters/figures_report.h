#pragma once

#include "suite/reports/report.h"

namespace vanto {

/// Which cost centers a report of figures covers; all of them unless narrowed.
struct CostCenterScope {
    std::optional<int> group;
    std::optional<QString> costCenter;
};

/// Each cost center's accounts of the login's entities in one period, with beginning, debit, credit and
/// ending in both working currencies.
void printCostCenterFigures(suite::Report& report, int period, const CostCenterScope& scope = {});

} // namespace vanto
