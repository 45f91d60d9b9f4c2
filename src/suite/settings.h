#pragma once

#include "db/database.h"

namespace suite {

// Three stores of texts in the database. Each answers the given default for a key that it does not hold.

/// Settings of the whole suite.
QString GETCONFIG(db::Database& db, const QString& key, const QString& fallback = {});
void SETCONFIG(db::Database& db, const QString& key, const QString& value);
/// A suite setting as a whole number; a stored text that is no number counts as 0.
int configNumber(db::Database& db, const QString& key, int fallback = 0);
/// How many decimals the ledger shows of an amount: 4 or 2, by "GL_FormatAmount".
int amountDecimals(db::Database& db);

/// Values kept for one login.
QString GETPRESERVED(db::Database& db, const QString& login, const QString& key, const QString& fallback,
                     const QString& section);
void SETPRESERVED(db::Database& db, const QString& login, const QString& key, const QString& value,
                  const QString& section);

/// Settings of one entity.
QString GETENTCONFIG(db::Database& db, const QString& entity, const QString& key,
                     const QString& fallback = {});
void SETENTCONFIG(db::Database& db, const QString& entity, const QString& key, const QString& value,
                  const QString& module);

} // namespace suite
