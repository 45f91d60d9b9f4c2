/*
 * Supplies the pick lists for cost centers and their groups, as lookup windows and as choices for
 * drop lists. The LookupLook constants give each window its name, titles and way of searching, and
 * lookUp() turns one of them, together with a key column and a condition, into a window that runs
 * until the user picks or cancels. Lookups and drop lists of cost centers share isOpenIn(), so
 * both offer the same rows.
 */
#include "vanto/costcenters/allocation/lookups.h"

namespace vanto {

namespace lookups {

using enum LookupLook::Search;

const LookupLook splitRow{"GLTrCCDtl_CCID_lku", "Select Cost Center ID", "Cost Center ID"};
const LookupLook splitSheet{"GLTrCCDtl_CCID_prm", "Select Cost Center ID", "Cost Center ID"};
// ForTyped makes the lookup start from the id that the user has typed.
const LookupLook costCenterTemplateLine{"KXCCTplDtl_CCID_lku", "Select Cost Center ID", "Cost Center ID",
                                        ForTyped};
const LookupLook templateLine{"GLTplCC_CCID_lku", "Select Cost Center ID", "Cost Center ID", ForTyped};
const LookupLook consolidation{"GLTplCCHdr_CCID_lku", "Select Cost Center ID", "CC ID", ForTyped};
const LookupLook plain{"GLTplCC_ID", "Browse Cost Center Description", "CC ID", None};

const LookupLook groupsOfJournalLine{"GLTrCCDtl_CCNo_lku", "Select Cost Center Group", "Cost Center Group"};
const LookupLook groupsOfTemplateLine{"GLTplCC_No_lku", "Browse Cost Center Group", "CC_No", None};

} // namespace lookups

namespace {

Sql isOpenIn(int group)
{
    return db::is(&GLCostCenter::CC_No, group) && db::is(&GLCostCenter::Closed, false);
}

// R is the record offered, and `key` and `description` are the members shown as columns, so cost
// centers and groups can share one window.
template <class R, class Key>
std::optional<R> lookUp(Context& context, const LookupLook& look, Key R::*key, QString R::*description,
                        const Sql& offered, const QString& typed = {})
{
    Browse<R> window(context, look.name, look.title, Request::Select);
    window.rows().column(look.keyTitle, key);
    window.rows().column("Description", description);
    window.rows().where(offered).savesLayout();
    // None replaces the window's body with the bare list. Empty passes both tests: the standard
    // body stays and no search is started. ForTyped keeps that body too, but searches for `typed`
    // before the window runs.
    if (look.search == LookupLook::Search::None)
        window.setBody(window.rows());
    if (look.search == LookupLook::Search::ForTyped)
        window.rows().search(typed);
    return window.run();
}

} // namespace

std::optional<GLCostCenter> selectOpenCostCenter(Context& context, const LookupLook& look, int group,
                                                 const QString& typed)
{
    return lookUp(context, look, &GLCostCenter::CC_ID, &GLCostCenter::Description, isOpenIn(group), typed);
}

std::optional<VCCDTL> selectGroupOfAccount(Context& context, const LookupLook& look, int account)
{
    // No typed text is passed, so a look with ForTyped would search for an empty string here.
    return lookUp(context, look, &VCCDTL::cc_no, &VCCDTL::description, db::is(&VCCDTL::coaid, account));
}

Choices openCostCenterChoices(db::Database& db, int group)
{
    // A cost center without a description is listed by its id, so "A10" appears as "A10" and not
    // as a blank line.
    return choicesOf(
        db.all<GLCostCenter>(isOpenIn(group)), &GLCostCenter::CC_ID,
        [](const GLCostCenter& row) { return row.Description.isEmpty() ? row.CC_ID : row.Description; });
}

Choices groupChoices(db::Database& db, int account)
{
    return choicesOf(db.all<VCCDTL>(db::is(&VCCDTL::coaid, account)), &VCCDTL::cc_no, &VCCDTL::description);
}

Choices groupChoicesByDefault(db::Database& db, int account)
{
    Choices choices;
    // The left joins keep each group of the account in the list. The name is reached through the
    // default cost center's row: for group 3 with default "X" and no such cost center, c.CC_No is
    // null, no name matches, and the choice is 3 with an empty text.
    for (db::Cursor rows = db.query(Sql("SELECT g.CC_No, n.Description FROM GLCOACCDTL g "
                                        "LEFT JOIN GLCostCenter c ON c.CC_No = g.CC_No AND c.CC_ID = g.CC_ID "
                                        "LEFT JOIN GLCostCenterNames n ON n.No_ = c.CC_No "
                                        "WHERE g.COAID = ? ORDER BY g.CC_No",
                                        account));
         rows.next();)
        choices.push_back({rows.get<int>(0), rows.get<QString>(1), true});
    return choices;
}

} // namespace vanto
