#pragma once

// The cost centers of one group.

#include "books/records/cost_centers.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The master of a group from 1 to 12, blocked cost centers included.
std::optional<GLCostCenter> browseCostCenters(Context& context, Request request, int group);
std::optional<GLCostCenter> editCostCenter(Context& context, Request request, const GLCostCenter& costCenter,
                                           int group, const QString& groupName);

/// The open cost centers of any group, which cannot be edited here. With Request::Select, their lookup.
std::optional<GLCostCenter> listOpenCostCenters(Context& context, Request request, int group);

} // namespace vanto
