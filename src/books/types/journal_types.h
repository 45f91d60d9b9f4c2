#pragma once

#include "db/database.h"

// The upkeep of journal types and batches.

namespace books {

/// Whether another module has a transaction type of this code, which a new journal type must not share.
bool isOtherModulesType(db::Database& db, const QString& code);

/// Whether a general type other than this one is the type of opening balances.
bool hasOtherOpeningType(db::Database& db, const QString& journalType);

// These add the source's logins that the target lacks, and remove none. An unknown target is an error.

void GLCopyGLJournalTypeUsers(db::Database& db, const QString& fromType, const QString& toType);
void GLCopyGLBatchUsers(db::Database& db, const QString& fromBatch, const QString& toBatch);

} // namespace books
