#pragma once

#include "books/posting/run_reading.h"
#include "db/database.h"

// A journal that touches several entities is made to balance within each of them, by lines on the accounts
// that they keep for each other.

namespace books {

/// The receivable and the payable that an entity keeps for another.
struct InterEntityAccounts {
    int receivable = 0;
    QString receivableCode;
    int payable = 0;
    QString payableCode;
};

/// By entity and the other: those that are the entity's own and not blocked.
using UsableInterEntityAccounts = std::map<std::pair<QString, QString>, InterEntityAccounts>;
UsableInterEntityAccounts usableInterEntityAccounts(db::Database& db);

/// The same rule for one pair, outside a posting run.
bool haveInterEntityAccounts(db::Database& db, const QString& entity, const QString& other);

/// Appends the lines that make the journal's entity and the other of the net balance by themselves, in the
/// currency given, numbered on from `lastNumber`, which they advance. Both entities have the accounts.
void addBalancingLines(const RunReading::ForeignNet& net, const UsableInterEntityAccounts& accounts,
                       const QString& currency, int& lastNumber, std::vector<GLTRDtl>& lines);

/// Stores the lines as changed by the login.
void insertInterEntityLines(db::Database& db, const std::vector<GLTRDtl>& lines, const QString& login);

/// Removes the lines that posting added to the journals in ForeignNets.
void removeInterEntityLines(db::Database& db);

} // namespace books
