#pragma once

#include "db/database.h"

namespace books {

/// Takes a login off the user lists of batches, journal types, cash types and reports, and drops the figures
/// of its statements, so that a later user of the same name starts without them. Throws core::Error while an
/// approval set names it.
void releaseLogin(db::Database& db, const QString& login);

} // namespace books
