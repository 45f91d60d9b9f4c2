#pragma once

#include "books/records/cost_centers.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// How the lookups of cost centers, and those of groups, differ among each other.
struct LookupLook {
    enum class Search { None, Empty, ForTyped };

    QString name;
    QString title;
    /// The header of the first column.
    QString keyTitle;
    Search search = Search::Empty;
};

namespace lookups {

extern const LookupLook splitRow;
extern const LookupLook splitSheet;
extern const LookupLook costCenterTemplateLine;
extern const LookupLook templateLine;
extern const LookupLook consolidation;
extern const LookupLook plain;

extern const LookupLook groupsOfJournalLine;
extern const LookupLook groupsOfTemplateLine;

} // namespace lookups

/// Offers the open cost centers of the group.
std::optional<GLCostCenter> selectOpenCostCenter(Context& context, const LookupLook& look, int group,
                                                 const QString& typed = {});
/// Offers the groups by which the account is split.
std::optional<VCCDTL> selectGroupOfAccount(Context& context, const LookupLook& look, int account);

/// For drop lists, by description.
Choices openCostCenterChoices(db::Database& db, int group);
Choices groupChoices(db::Database& db, int account);
/// The same groups, each named through its default cost center: one whose default cost center does not
/// exist has an empty name.
Choices groupChoicesByDefault(db::Database& db, int account);

} // namespace vanto
