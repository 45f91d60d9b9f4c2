/*
 * Builds the SQL conditions that say which accounts a login may see, and opens the list in which
 * one of them is picked. The small functions at the end fill an AccountSelector; selectAccount()
 * turns its filter into one condition with AccountFilter::condition() and shows the rows that meet
 * it. Nothing is stored here: the picked account goes back to the caller.
 */
#include "vanto/accounts/account_selector.h"

namespace vanto {
namespace {

void addColumns(List<GLCOA>& list, AccountColumns columns)
{
    using enum AccountColumns;
    list.column(columns == ShortCodeAndEntity ? "Code" : "Account Code", &GLCOA::Code, "@s30")
        .sortTitle("Account Code");
    if (columns == IdAndEntity || columns == IdAndType)
        list.column("Account ID", &GLCOA::COAID);
    // The type takes the place of the entity, which suits accountsOfEntity(), where the rows share
    // one entity.
    if (columns == IdAndType)
        list.column("Type", &GLCOA::AccType);
    else
        list.column("Entity ID", &GLCOA::EntityID);
    list.column("Description", &GLCOA::LongDesc);
}

} // namespace

Sql ofLoginEntities(Context& context, const QString& entity)
{
    switch (suite::configNumber(context.db(), "RUV_CounterAcc_UserLimited")) {
    case 0: return {};
    case 1:
        return Sql(entity + " IN (SELECT e.EntityID FROM LoginEntities e WHERE e.LoginID = ?)",
                   context.login().CurrentLogin);
    default: return db::never();
    }
}

Sql inEntityRange(const Login& login, const QString& entity)
{
    // Both ends belong to the range. The column name goes into the text as it stands, while the
    // two limits are bound as values.
    return Sql(entity + " BETWEEN ? AND ?", login.Entity1, login.Entity2);
}

Sql permittedAccounts(Context& context)
{
    return inEntityRange(context.login()) && ofLoginEntities(context);
}

Sql AccountFilter::condition(Context& context) const
{
    Sql offered = db::is(&GLCOA::Blocked, false) && ofLoginEntities(context) && also;
    if (keepsToRange)
        offered = offered && inEntityRange(context.login());
    if (entity)
        offered = offered && db::is(&GLCOA::EntityID, *entity);
    // SystemAccount::None is a value like the others and keeps to non-system accounts; only an
    // unset systemType leaves the type open.
    if (systemType)
        offered = offered && db::is(&GLCOA::SystemAcc_, *systemType);
    return offered;
}

std::optional<GLCOA> selectAccount(Context& context, const AccountSelector& selector,
                                   const QString& typedCode)
{
    Browse<GLCOA> window(context, selector.name, "Select Account Code", Request::Select);
    List<GLCOA>& list = window.rows();
    addColumns(list, selector.columns);
    const Sql offered = selector.filter.condition(context);
    list.orderBy(&GLCOA::Code).where(offered);
    // The search for the nearest code repeats the list's condition, so that the highlighted
    // account is one the list offers. With codes 1000, 1200 and 1500, typing 1100 highlights 1200,
    // and typing 1600 highlights nothing.
    if (selector.searchesTyped)
        list.search(typedCode);
    else if (const auto nearest = context.db().first<GLCOA>(offered && Sql("Code >= ?", typedCode), "Code"))
        list.highlight(*nearest);
    return window.run();
}

AccountSelector accountsInRange()
{
    return {.name = "SelectGLCOA", .filter = {.keepsToRange = true}};
}

AccountSelector accountsOfEntity(const QString& entity, std::optional<SystemAccount> systemType)
{
    return {.name = "SelectGLCOA_KXEntity",
            .filter = {.entity = entity, .systemType = systemType},
            .columns = AccountColumns::IdAndType};
}

AccountSelector accountsForLine()
{
    return {.name = "SelectGLCOA_Locator",
            .filter = {.keepsToRange = true, .systemType = SystemAccount::None},
            .searchesTyped = true};
}

AccountSelector accountsForOpeningLine(const QString& entity)
{
    return {.name = "SelectGLCOA_Locator", .filter = {.entity = entity}, .searchesTyped = true};
}

} // namespace vanto
