/*
 * Makes the cost-center windows callable as plain functions that return nothing. Records travel
 * through the shared buffers of suite::calling instead. The numbered functions all pass through
 * exportMaster or exportMasterForm, where the group number also selects the buffer, so the masters
 * of two groups do not overwrite each other's record.
 */
#include "vanto/costcenters/exports.h"

#include "suite/calling.h"
#include "vanto/costcenters/groups.h"
#include "vanto/costcenters/masters.h"

namespace vanto {

using namespace suite::calling;

namespace {

void exportMaster(int group)
{
    // The group is used twice: inside the lambda it limits the list, and as the last argument it
    // names the buffer.
    exportBrowse(
        [&](Context& context, Request request) { return browseCostCenters(context, request, group); }, group);
}

void exportMasterForm(int group, const QString& title)
{
    const auto edit = [&](Context& context, Request request) {
        // The form opens on whatever the buffer of this group holds, so a caller has to fill it
        // beforehand.
        return editCostCenter(context, request, buffer<GLCostCenter>(group), group, title);
    };
    exportRecord(edit, group);
}

} // namespace

void TGLCOSTCENTERID(int group)
{
    // No buffer number is passed, so picks from all groups share one buffer and a later pick
    // replaces an earlier one.
    exportBrowse(
        [&](Context& context, Request request) { return listOpenCostCenters(context, request, group); });
}

// clang-format off
void TGLCOSTCENTERNAMES() { exportBrowse(browseCostCenterGroups); }
void FGLCOSTCENTERNAMES() { exportForm<CostCenterGroupForm>(); }

// The number in a name and its argument must agree. A slip would still compile and open the master
// of another group.
void TVGLCC01() { exportMaster(1); }
void TVGLCC02() { exportMaster(2); }
void TVGLCC03() { exportMaster(3); }
void TVGLCC04() { exportMaster(4); }
void TVGLCC05() { exportMaster(5); }
void TVGLCC06() { exportMaster(6); }
void TVGLCC07() { exportMaster(7); }
void TVGLCC08() { exportMaster(8); }
void TVGLCC09() { exportMaster(9); }
void TVGLCC10() { exportMaster(10); }
void TVGLCC11() { exportMaster(11); }
void TVGLCC12() { exportMaster(12); }

void FVGLCC01(const QString& title) { exportMasterForm(1, title); }
void FVGLCC02(const QString& title) { exportMasterForm(2, title); }
void FVGLCC03(const QString& title) { exportMasterForm(3, title); }
void FVGLCC04(const QString& title) { exportMasterForm(4, title); }
void FVGLCC05(const QString& title) { exportMasterForm(5, title); }
void FVGLCC06(const QString& title) { exportMasterForm(6, title); }
void FVGLCC07(const QString& title) { exportMasterForm(7, title); }
void FVGLCC08(const QString& title) { exportMasterForm(8, title); }
void FVGLCC09(const QString& title) { exportMasterForm(9, title); }
void FVGLCC10(const QString& title) { exportMasterForm(10, title); }
void FVGLCC11(const QString& title) { exportMasterForm(11, title); }
void FVGLCC12(const QString& title) { exportMasterForm(12, title); }
// clang-format on

} // namespace vanto
