#pragma once

#include "books/records/cost_centers.h"
#include "vanto/frame/frame.h"

namespace vanto {

class CostCenterGroupForm : public Form<GLCostCenterNames> {
public:
    CostCenterGroupForm(Context& context, Request request, const GLCostCenterNames& group);

private:
    void check() override;
    void checkDelete() override;
};

/// With Request::Select, the lookup of a group.
std::optional<GLCostCenterNames> browseCostCenterGroups(Context& context, Request request);

} // namespace vanto
