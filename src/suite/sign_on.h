#pragma once

#include "books/records/company.h"
#include "db/database.h"
#include "suite/login.h"

namespace suite {

/// The login context of a user whose password has been checked. They are put where they last worked, or else
/// in the first site and entity of their ranges and in today's period.
Login signOn(db::Database& db, const QString& login);

/// The same context with the user, the currencies and the cash module's settings read again. It stays in its
/// site, entity and period while they exist and are permitted, and keeps its module defaults.
Login refreshed(db::Database& db, Login login);

/// Keeps the current site, entity and period for the user's next sign-on.
void rememberPlace(db::Database& db, const Login& login);

/// Those that exist inside the permitted range, in order.
std::vector<books::KXSite> sitesInRange(db::Database& db, const Login& login);
std::vector<books::KXEntity> entitiesInRange(db::Database& db, const Login& login);

} // namespace suite
