/*
 * Binds parameterless entry points to the cash-flow windows: names in T run a master browse, names
 * in F a form, and names in SELECT a plain lookup.
 */
#include "vanto/reports/cash_flow/exports.h"

#include "suite/calling.h"
#include "vanto/reports/cash_flow/cash_flow.h"

namespace vanto {

using namespace suite::calling;

// clang-format off
void TGLCASHFLOW() { exportBrowse(browseCashFlowCodes); }
void FGLCASHFLOW() { exportForm<CashFlowForm>(); }
// GROUP1 is the upper level, the group; GROUP2 is the subgroup.
void TGLCFGROUP1() { exportBrowse(browseCashFlowGroups); }
void FGLCFGROUP1() { exportForm<CashFlowGroupForm>(); }
void SELECTGLCFGROUP1() { exportBrowse(selectCashFlowGroup); }
void TGLCFGROUP2() { exportBrowse(browseCashFlowSubgroups); }
void FGLCFGROUP2() { exportForm<CashFlowSubgroupForm>(); }
void SELECTGLCFGROUP2() { exportBrowse(selectCashFlowSubgroup); }
// clang-format on

} // namespace vanto
