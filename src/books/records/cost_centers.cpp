/*
 * Describes cost center groups, their centers, the accounts they split and the templates that
 * divide amounts among them. Most records have one static description, built on first use.
 * GLCostCenter also has a numbered description for each group, derived from its main one by
 * ofGroup(). costCenterTables() joins the fixed descriptions and the numbered ones in a single
 * list.
 */
#include "books/records/cost_centers.h"

namespace books {

const db::Table& GLCostCenterNames::table()
{
    using R = GLCostCenterNames;
    static const db::Table table{"GLCostCenterNames",
                                 "Cost center group",
                                 "cost center groups",
                                 {COLUMN(No_).key(), COLUMN(Description).width(25)}};
    return table;
}

// The key pairs group and center, so the same CC_ID may occur in two groups and does not identify
// a center by itself.
const db::Table& GLCostCenter::table()
{
    using R = GLCostCenter;
    static const db::Table table{
        "GLCostCenter",
        "Cost center",
        "cost centers",
        {COLUMN(CC_No).key(), COLUMN(CC_ID).key().width(10), COLUMN(Description).width(40),
         COLUMN(REGISTERDATE), COLUMN(REGISTERUSER).width(12), COLUMN(CHANGEUSER).width(12), COLUMN(Closed)}};
    return table;
}

// Groups count from 1 and the list from 0, so group 1 takes index 0. The group must lie between 1
// and maxCostCenterGroups.
const db::Table& GLCostCenter::ofGroup(int group)
{
    // Static because the function returns a reference into this list; a local list would be gone
    // by the time the caller used it.
    static const auto tables = numberedTables(table(), "vGLCC", maxCostCenterGroups);
    return tables.at(group - 1);
}

// An account has one row per group that splits it: with groups 1 and 3 it has two. CC_ID may be
// null, so a row can name the group without a center.
const db::Table& GLCOACCDTL::table()
{
    using R = GLCOACCDTL;
    static const db::Table table{
        "GLCOACCDTL",
        "Account's cost center group",
        "accounts' cost center groups",
        {COLUMN(COAID).key(), COLUMN(CC_No).key(), COLUMN(CC_ID).width(10).nullable()}};
    return table;
}

// The account is part of the key, so one TemplateID can have a row, with its own description, for
// each of several accounts.
const db::Table& KXCCTpl::table()
{
    using R = KXCCTpl;
    static const db::Table table{
        "KXCCTpl",
        "Cost center template",
        "cost center templates",
        {COLUMN(TemplateID).key().width(10), COLUMN(Description).width(25), COLUMN(COAID).key()}};
    return table;
}

// LineNo completes the key, while the center is outside it, so two lines of a template may name
// the same center.
const db::Table& KXCCTplDtl::table()
{
    using R = KXCCTplDtl;
    static const db::Table table{"KXCCTplDtl",
                                 "Cost center template line",
                                 "cost center template lines",
                                 {COLUMN(TemplateID).key().width(10), COLUMN(COAID).key(),
                                  COLUMN(LineNo).key(), COLUMN(CC_No), COLUMN(CC_ID).width(10), COLUMN(Pct_),
                                  COLUMN(Pct), COLUMN(Amount)}};
    return table;
}

const db::Table& GLCOACC::table()
{
    using R = GLCOACC;
    static const db::Table table{"GLCOACC", "Account", "accounts", {COLUMN(COAID).key()}};
    return table;
}

const db::Table& VCCDTL::table()
{
    using R = VCCDTL;
    static const db::Table table{"VCCDTL",
                                 "Account's cost center group",
                                 "accounts' cost center groups",
                                 {COLUMN(coaid).key(), COLUMN(cc_no).key(), COLUMN(description).width(25)}};
    return table;
}

const db::Table& VGLCOSTCENTERTPL::table()
{
    using R = VGLCOSTCENTERTPL;
    static const db::Table table{"VGLCOSTCENTERTPL",
                                 "Cost center group",
                                 "cost center groups",
                                 {COLUMN(CCNo).key(), COLUMN(Description).width(25)}};
    return table;
}

const db::Table& VSUMKXCCTPLDTL::table()
{
    using R = VSUMKXCCTPLDTL;
    static const db::Table table{
        "VSUMKXCCTPLDTL",
        "Template total",
        "template totals",
        {COLUMN(TemplateID).key().width(10), COLUMN(COAID).key(), COLUMN(CC_No).key(), COLUMN(TPct)}};
    return table;
}

std::vector<const db::Table*> costCenterTables()
{
    std::vector tables{
        &GLCostCenterNames::table(), &GLCostCenter::table(), &GLCOACCDTL::table(), &KXCCTpl::table(),
        &KXCCTplDtl::table(),        &GLCOACC::table(),      &VCCDTL::table(),     &VGLCOSTCENTERTPL::table(),
        &VSUMKXCCTPLDTL::table()};
    // Starts at 1 to suit ofGroup(). The nine descriptions above are followed by one for each
    // group, in group order.
    for (int group = 1; group <= maxCostCenterGroups; ++group)
        tables.push_back(&GLCostCenter::ofGroup(group));
    return tables;
}

} // namespace books
