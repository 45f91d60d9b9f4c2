/*
 * Defines what sets general, system and budget journal types apart, the conditions that select
 * their rows, and the choices for numbering modes and system modules. Lists, forms, copy windows
 * and reports read these members, so a change here reaches all of them.
 */
#include "vanto/journals/types/type_kinds.h"

namespace vanto {

// The header's extern declaration makes this one object shared by all files. Being constexpr, it
// has its value before dynamic initialisation begins, which the report constants built at start-up
// rely on.
constexpr TypeKind generalTypes{
    .isSystem = false,
    .isBudget = false,
    .module = "NS",
    .listName = "TGLType",
    .listTitle = "Journal Types",
    .formName = "fGLType",
    .formTitle = "Journal Type",
    .copyName = "PreCopyGLType",
    .copyTitle = "Copy GL Journal Type Users",
    .reportId = "5510017",
    .reportTitle = "Master Journal Type",
    .tabTitle = "Journal Type",
    .rightSuffix = "",
};

constexpr TypeKind systemTypes{
    .isSystem = true,
    .isBudget = false,
    .module = "GL",
    .listName = "TGLSystemType",
    .listTitle = "System Journal Types",
    .formName = "fGLSystemType",
    .formTitle = "System Type",
    .copyName = "PreCopyGLSysType",
    .copyTitle = "Copy GL System Journal Type Users",
    .reportId = "5510018",
    .reportTitle = "Master System Journal Type",
    .tabTitle = "System Journal Type",
    .rightSuffix = "_Sys",
};

constexpr TypeKind budgetTypes{
    .isSystem = false,
    .isBudget = true,
    .module = "BU",
    .listName = "TGLBudgetType",
    .listTitle = "Budget Journal Types",
    .formName = "fGLBudgetType",
    .formTitle = "Budget Type",
    .copyName = "PreCopyGLBudgetType",
    .copyTitle = "Copy GL Budget Journal Type Users",
    .reportId = "5510019",
    .reportTitle = "Master Budget Journal Type",
    .tabTitle = "Budget Journal Type",
    .rightSuffix = "_Bud",
};

Sql TypeKind::flagged() const
{
    return db::is(&GLJournalType::System_, isSystem) && db::is(&GLJournalType::Budget_, isBudget);
}

// A row with both flags set appears among the system types here, although `flagged` matches it for
// none of the three kinds.
Sql TypeKind::listed() const
{
    return isSystem ? db::is(&GLJournalType::System_, true) : flagged();
}

const Choices& numberingModes()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference, as the report columns do.
    static const Choices modes{{digitOf(NumberingMode::Manual), "Manual"},
                               {digitOf(NumberingMode::Continuous), "Continuous"},
                               {digitOf(NumberingMode::Periodic), "Periodic"},
                               {digitOf(NumberingMode::YYMM), "YYMM"},
                               {digitOf(NumberingMode::YYYY), "YYYY"}};
    return modes;
}

const Choices& systemModules()
{
    // Includes NS and BU, the modules given to new general and budget types.
    static const Choices modules{{"GL", "G/L"},        {"CA", "Cash Mgr"},      {"IN", "Inventory"},
                                 {"AR", "A/R"},        {"AP", "A/P"},           {"FA", "F/A"},
                                 {"PR", "Production"}, {"MF", "Manufacturing"}, {"PY", "Payroll"},
                                 {"NS", "Non-system"}, {"BU", "Budget"},        {"LS", "Leasing"}};
    return modules;
}

} // namespace vanto
