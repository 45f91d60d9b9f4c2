#pragma once

#include "db/database.h"
#include "suite/login.h"

#include <cstdint>

namespace suite {

// Rights are bits by position, per login and access name: bit i is item i of the window's rights list,
// "Access|Insert|Change|Delete", empty items included. A supervisor has every right that was not taken
// away; anyone else has none until it is given.

std::uint32_t rightsOf(db::Database& db, const Login& login, const QString& accessName);
/// The same for any user.
std::uint32_t rightsOf(db::Database& db, const QString& login, const QString& accessName);

/// Stores the bits of the list's named items. The others stay, since windows with longer lists may share the
/// name.
void storeRights(db::Database& db, const QString& login, const QString& accessName, const QString& rightsList,
                 std::uint32_t bits);

/// Gives a login exactly the rights that another has, in every window. Its level stays.
void copyRights(db::Database& db, const QString& from, const QString& to);

} // namespace suite
