#pragma once

#include "vanto/accounts/account_field.h"

namespace vanto {

/// How the entity forms and the inter-entity forms take an account.
enum class AccountsBy { Id, Code };

/// A required field whose selector offers the entity accounts of the entity that `entity` then names.
AccountField entityAccountField(auto& window, int& id, AccountsBy by, const QString& entity)
{
    const auto offered = [&entity] { return accountsOfEntity(entity, SystemAccount::Entity); };
    const AccountField field = by == AccountsBy::Id ? AccountField::forId(window, id, offered)
                                                    : AccountField::forIdByCode(window, id, offered);
    field.entry().required();
    return field;
}

/// Adds the list of an entity's inter-entity accounts to a window whose rights name Insert, Change and
/// Delete. Its rows are written at once, whatever becomes of that window.
Item interEntityList(ui::Window& window, Context& context, const QString& entity, AccountsBy by);

} // namespace vanto
