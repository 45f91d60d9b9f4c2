#pragma once

#include "db/database.h"

// Copying a statement's definition, or a part of it, onto one that exists. Each routine is one transaction
// and drops the target's stored figures. It throws core::Error when the source or the target is empty,
// unknown, or of a definition that the login does not see. A copy onto itself does nothing.

namespace books {

/// Adds the source's users to the target's. Unless `usersOnly`, the target's rows, columns, ranges, notes and
/// options are replaced too; it keeps its id and its descriptions.
void GLCopyRpt(db::Database& db, const QString& fromReport, const QString& toReport, bool usersOnly,
               const QString& login);

/// The target keeps only its key.
void GLCopyCol(db::Database& db, const QString& fromReport, int fromColumn, const QString& toReport,
               int toColumn, const QString& login);
/// The same for a row with its ranges.
void GLCopyRow(db::Database& db, const QString& fromReport, int fromRow, const QString& toReport, int toRow,
               const QString& login);

} // namespace books
