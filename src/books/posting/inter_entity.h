#pragma once

#include "db/database.h"

// A journal that touches several entities is made to balance within each of them, by lines on the accounts
// that they keep for each other. These steps work on the journals of the current posting run.

namespace books {

/// Reads the lines of the run once, into the nets of each journal.
void sumLinesByJournal(db::Database& db);
/// Comes after sumLinesByJournal() and before the other steps. False when no journal has a line outside its
/// own entity.
bool findForeignNets(db::Database& db);

/// A query for the journals that need lines between two entities of which either lacks a receivable and a
/// payable for the other that are its own and not blocked.
db::Sql lackingInterEntityAccounts();

/// The same rule for one pair, outside a posting run.
bool haveInterEntityAccounts(db::Database& db, const QString& entity, const QString& other);

void addInterEntityLines(db::Database& db, const QString& login);
void removeInterEntityLines(db::Database& db);

} // namespace books
