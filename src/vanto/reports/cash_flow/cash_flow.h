/*
 * Declares the edit forms for the three levels of the classification, the master windows that run
 * those forms, and two plain lookups for picking a subgroup or a group.
 */
#pragma once

// Cash-flow codes, their subgroups and their groups.

#include "books/records/cash_flow.h"
#include "vanto/frame/frame.h"

namespace vanto {

class CashFlowForm : public Form<GLCashFlow> {
public:
    CashFlowForm(Context& context, Request request, const GLCashFlow& code);

private:
    // Starts a code as an inflow. "I" must remain one of the keys that the form's I/O list offers.
    void prime() override { record().IO = "I"; }
};

class CashFlowSubgroupForm : public Form<GLCFGroup2> {
public:
    CashFlowSubgroupForm(Context& context, Request request, const GLCFGroup2& subgroup);
};

class CashFlowGroupForm : public Form<GLCFGroup1> {
public:
    CashFlowGroupForm(Context& context, Request request, const GLCFGroup1& group);
};

// Returns the plain record, although the window lists rows with joined descriptions.
std::optional<GLCashFlow> browseCashFlowCodes(Context& context, Request request);
std::optional<GLCFGroup2> browseCashFlowSubgroups(Context& context, Request request);
std::optional<GLCFGroup1> browseCashFlowGroups(Context& context, Request request);

// The plain lookups, which ask for no right.

std::optional<GLCFGroup2> selectCashFlowSubgroup(Context& context, Request request);
std::optional<GLCFGroup1> selectCashFlowGroup(Context& context, Request request);

} // namespace vanto
