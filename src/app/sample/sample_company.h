#pragma once

#include "books/records/suite.h"
#include "db/database.h"

namespace app {

/// Fills empty books, in one transaction, with a trading group whose last year is closed and whose present
/// month is under way. The supervisor, the clerk CLERK and the approvers ANI and BUDI all get the password.
/// Returns the supervisor's login.
QString createSampleCompany(db::Database& db, const books::KXUser& supervisor, const QString& password);

} // namespace app
