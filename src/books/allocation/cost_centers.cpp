/*
 * Reads an account's groups and templates as plain values for the allocation rules, and fills
 * groups without shares from the account's defaults. The shares of a template carry percentages
 * only; their amounts come when they are applied to a line.
 */
#include "books/allocation/cost_centers.h"

#include "books/records/cost_centers.h"

namespace books {

namespace {

QString unallocatedCostCenter(db::Database& db, int group)
{
    // A row that exists is kept as it is, so this can run again for each line.
    db.execute(db::Sql("INSERT INTO GLCostCenter (CC_No, CC_ID, Description) VALUES (?, ?, 'Not allocated') "
                       "ON CONFLICT DO NOTHING",
                       group, defaultCostCenter));
    return defaultCostCenter;
}

} // namespace

std::vector<int> costCenterGroups(db::Database& db, int account)
{
    return db.values<int>(db::Sql("SELECT CC_No FROM GLCOACCDTL WHERE COAID = ? ORDER BY CC_No", account));
}

bool isOpenCostCenter(db::Database& db, int group, const QString& costCenter)
{
    const auto found = db.find<GLCostCenter>(group, costCenter);
    return found && !found->Closed;
}

std::optional<std::vector<Share>> costCenterTemplate(db::Database& db, const QString& id, int account)
{
    const auto found =
        db.first<KXCCTpl>(db::matches(db::col(&KXCCTpl::TemplateID), id) && db::is(&KXCCTpl::COAID, account));
    if (!found)
        return std::nullopt;
    std::vector<Share> shares;
    // Uses the id as stored, since the given one may differ in case. A template without lines
    // gives an empty list, not nullopt.
    for (const KXCCTplDtl& row : db.all<KXCCTplDtl>(db::is(&KXCCTplDtl::TemplateID, found->TemplateID) &&
                                                    db::is(&KXCCTplDtl::COAID, account)))
        shares.push_back({.group = row.CC_No, .costCenter = row.CC_ID, .percent = row.Pct});
    return shares;
}

void addDefaultShares(db::Database& db, int account, const Whole& whole, std::vector<Share>& shares)
{
    for (const GLCOACCDTL& group : db.all<GLCOACCDTL>(db::is(&GLCOACCDTL::COAID, account))) {
        // Any share counts: a group split to only 40 % is not topped up.
        if (std::ranges::count(shares, group.CC_No, &Share::group) > 0)
            continue;
        const QString costCenter =
            group.CC_ID.isEmpty() ? unallocatedCostCenter(db, group.CC_No) : group.CC_ID;
        shares.push_back({group.CC_No, costCenter, true, 100, whole.amounts});
    }
}

} // namespace books
