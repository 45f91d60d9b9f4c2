#pragma once

#include "suite/context.h"

namespace suite {

/// The grid of logins against one window's rights, starting on the given login. For supervisors only.
void editRights(Context& context, const QString& accessName, const QStringList& rightsList,
                const QString& login = {});

/// Every window that has rights, with those of this login; each opens its grid.
void browseRightsOf(Context& context, const QString& login);

/// Says whether a supervisor is signed on, and tells anyone else that they are not.
bool admitsSupervisor(Context& context);

} // namespace suite
