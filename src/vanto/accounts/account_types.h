#pragma once

#include "books/records/accounts.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// "Assets" for "A", and so on.
Choices accountTypes();
QString accountTypeName(const QString& type);

/// The manufacturing module's is among them only while "JW_UseMFModule" is set.
Choices systemAccountTypes(db::Database& db);
QString systemAccountName(SystemAccount type);

} // namespace vanto
