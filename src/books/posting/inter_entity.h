#pragma once

#include "db/database.h"

// A journal that touches several entities is made to balance within each of them, by lines on the accounts
// that they keep for each other. These steps work on the journals of the current posting run.

namespace books {

/// A query for the entities that keep, for another, a receivable and a payable that are their own and not
/// blocked: EntityID and Entity2.
db::Sql usableInterEntityAccountPairs();

/// The same rule for one pair, outside a posting run.
bool haveInterEntityAccounts(db::Database& db, const QString& entity, const QString& other);

/// Adds the lines that make each entity of the journals in ForeignNets balance by itself, and gives a query
/// for them, with the columns that RunReading::addLines() reads.
db::Sql addInterEntityLines(db::Database& db, const QString& login);
void removeInterEntityLines(db::Database& db);

} // namespace books
