/*
 * Shows the cash flow records in a list whose two tabs change the sort order, and returns what the
 * window yields.
 */
#include "vanto/accounts/cash_flow_lookup.h"

namespace vanto {

std::optional<GLCashFlow> selectCashFlow(Context& context, Request request)
{
    Browse<GLCashFlow> window(context, "SelectGLCashFlow", "Select a GLCashFlow Record", request);
    List<GLCashFlow>& list = window.rows();
    list.column("Cash Flow ID", &GLCashFlow::CashFlowID);
    list.column("Group ID 2", &GLCashFlow::GroupID2);
    list.column("IO", &GLCashFlow::IO);
    list.column("Description", &GLCashFlow::Description, "@s50");
    ui::Tabs& orders =
        window.tabs({window.tab("GLC10:KEY1"), window.tab("GLC10:FK_GLCASHFL_REFERENCE_GLCFGROU")});
    // The first tab sorts by CashFlowID, the second by GroupID2. The handler refers to locals,
    // which live until run() has returned.
    orders.onChange(
        [&] { list.orderBy(orders.current() == 0 ? &GLCashFlow::CashFlowID : &GLCashFlow::GroupID2); });
    window.setPlain();
    window.setBody(Stack{orders, list});
    return window.run();
}

} // namespace vanto
