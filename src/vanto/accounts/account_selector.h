#pragma once

#include "books/records/accounts.h"
#include "vanto/frame/frame.h"

namespace vanto {

// Conditions on a table of accounts. `entity` names the column that holds the account's entity, qualified
// where a query needs that.

/// Every entity while "RUV_CounterAcc_UserLimited" is 0, those listed for the login while it is 1, and
/// otherwise none.
Sql ofLoginEntities(Context& context, const QString& entity = "EntityID");
/// Within the login's permitted range of entities.
Sql inEntityRange(const Login& login, const QString& entity = "EntityID");
/// Both together: the accounts that the login may keep, blocked ones included.
Sql permittedAccounts(Context& context);

/// Which accounts a selector offers. Blocked ones and those outside ofLoginEntities() it never does.
struct AccountFilter {
    /// Keeps to the login's permitted range of entities.
    bool keepsToRange = false;
    std::optional<QString> entity;
    std::optional<SystemAccount> systemType;
    /// Any further condition on GLCOA.
    Sql also;

    Sql condition(Context& context) const;
};

/// Each has the code first and the description last.
enum class AccountColumns {
    Entity,
    /// The same, with the first column headed "Code".
    ShortCodeAndEntity,
    IdAndEntity,
    IdAndType
};

/// One of the "Select Account Code" windows.
struct AccountSelector {
    QString name;
    AccountFilter filter;
    AccountColumns columns = AccountColumns::Entity;
    /// Opens searching for what was typed. Otherwise the list is whole, with the nearest code highlighted.
    bool searchesTyped = false;
};

std::optional<GLCOA> selectAccount(Context& context, const AccountSelector& selector,
                                   const QString& typedCode = {});

/// Any account in the login's range.
AccountSelector accountsInRange();
/// The accounts of one entity, or only those of one system type.
AccountSelector accountsOfEntity(const QString& entity, std::optional<SystemAccount> systemType = {});
/// What a journal line may take: the accounts in the login's range that are no system accounts.
AccountSelector accountsForLine();
/// What a line of an opening balance may take: every account of the journal's entity.
AccountSelector accountsForOpeningLine(const QString& entity);

} // namespace vanto
