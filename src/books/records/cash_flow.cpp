/*
 * Describes the three levels of cash-flow classification, linked upwards by nullable columns;
 * cashFlowTables() lists them from the top level down.
 */
#include "books/records/cash_flow.h"

namespace books {

const db::Table& GLCFGroup1::table()
{
    using R = GLCFGroup1;
    static const db::Table table{"GLCFGroup1",
                                 "Cash flow group",
                                 "cash flow groups",
                                 {COLUMN(GroupID).key().width(10), COLUMN(Description).width(200)}};
    return table;
}

// GroupID2 is the whole key, so a subgroup lies in one group at most. GroupID may be null, which
// leaves the subgroup without a group.
const db::Table& GLCFGroup2::table()
{
    using R = GLCFGroup2;
    static const db::Table table{"GLCFGroup2",
                                 "Cash flow subgroup",
                                 "cash flow subgroups",
                                 {COLUMN(GroupID2).key().width(10), COLUMN(GroupID).width(10).nullable(),
                                  COLUMN(Description).width(200)}};
    return table;
}

// A code names only its subgroup; its group is found through that subgroup's GroupID. IO is one
// character wide and not nullable.
const db::Table& GLCashFlow::table()
{
    using R = GLCashFlow;
    static const db::Table table{"GLCashFlow",
                                 "Cash flow code",
                                 "cash flow codes",
                                 {COLUMN(CashFlowID).key().width(10), COLUMN(GroupID2).width(10).nullable(),
                                  COLUMN(IO).width(1), COLUMN(Description).width(200)}};
    return table;
}

std::vector<const db::Table*> cashFlowTables()
{
    return {&GLCFGroup1::table(), &GLCFGroup2::table(), &GLCashFlow::table()};
}

} // namespace books
