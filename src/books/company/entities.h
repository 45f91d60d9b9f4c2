#pragma once

#include "books/records/company.h"
#include "db/database.h"

namespace books {

/// No ledger window asks for the forex journal type and batch, so a further entity gets the first one's.
void addEntity(db::Database& db, KXEntity entity);

/// The entity's company information, for which an empty row is stored when it has none.
KXCompanyInfo ensureCompanyInfo(db::Database& db, const QString& entity);

} // namespace books
