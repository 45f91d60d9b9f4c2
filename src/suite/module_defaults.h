#pragma once

#include "db/database.h"
#include "suite/login.h"

namespace suite {

/// A user's choice that is kept for the login while "RUV_UserLimited" is 1, and otherwise in an INI file of
/// the machine.
struct Preference {
    QString iniFile;
    QString section;
    QString key;
};

/// A login without a stored value keeps `inForce`; a machine without one gets `missingOnMachine`.
QString loadPreference(db::Database& db, const Login& login, const Preference& preference,
                       const QString& inForce, const QString& missingOnMachine = "0");
void storePreference(db::Database& db, const Login& login, const Preference& preference,
                     const QString& value);

/// The six defaults as stored. Neither function changes the login: putting them in force is the caller's
/// step.
ModuleDefaults loadDefaults(db::Database& db, const Login& login);
void storeDefaults(db::Database& db, const Login& login, const ModuleDefaults& defaults);

/// "GL:Trf_after_Post" alone, for the posting windows.
bool loadTransferAfterPost(db::Database& db, const Login& login);
void storeTransferAfterPost(db::Database& db, const Login& login, bool transfer);

} // namespace suite
