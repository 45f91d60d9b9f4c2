#pragma once

#include "books/allocation/allocation.h"
#include "db/database.h"

// What allocation reads from the chart of accounts and the cost-center masters.

namespace books {

/// The groups that the account must be split by, ascending.
std::vector<int> costCenterGroups(db::Database& db, int account);

/// Whether it exists and is not closed, as one that a user enters must.
bool isOpenCostCenter(db::Database& db, int group, const QString& costCenter);

/// The groups, cost centers and percentages of the account's cost-center template, for
/// Allocation::applyTemplate(); nothing when the account has no such template. The id's case is ignored.
std::optional<std::vector<Share>> costCenterTemplate(db::Database& db, const QString& id, int account);

/// For each of the account's groups that has no share, adds one of 100 % on the account's default cost
/// center, or else on "0", which is created if the group lacks it.
void addDefaultShares(db::Database& db, int account, const Whole& whole, std::vector<Share>& shares);

} // namespace books
