#pragma once

#include "books/records/suite.h"
#include "db/database.h"
#include "suite/login.h"

namespace suite {

using books::KXUser;

/// A login as it is stored: upper case, without blanks around it.
QString loginOf(const QString& typed);

/// Every user, in the order of their logins.
std::vector<KXUser> users(db::Database& db);

/// "ANI - Ani Wijaya", for a drop list.
QString describe(const KXUser& user);

// These refuse by throwing core::Error, and then change nothing.

/// Stores the user with a hash of the password, and returns the stored row.
KXUser addUser(db::Database& db, KXUser user, const QString& password);
/// The login itself cannot change, and the last supervisor stays one.
void changeUser(db::Database& db, const KXUser& before, const KXUser& after);
/// Takes along all that the login was given. The last supervisor stays, and so does an approver.
void removeUser(db::Database& db, const QString& login);
void setPassword(db::Database& db, const QString& login, const QString& password);
void setLoginEntities(db::Database& db, const QString& login, const QStringList& entities);

/// The user, when the password is theirs. An unknown login takes as long to refuse as a wrong password.
std::optional<KXUser> verify(db::Database& db, const QString& login, const QString& password);

/// Makes new hashes as cheap as Argon2id allows. For tests only.
void useCheapPasswordHashes();

QStringList loginEntities(db::Database& db, const QString& login);
/// Whether the login may use the entity's accounts: any entity's while "RUV_CounterAcc_UserLimited" is 0,
/// those of its LoginEntities while it is 1, and otherwise none. The permitted entity range is not part of
/// this.
bool ISUSERVALIDENTITY(db::Database& db, const Login& login, const QString& entity);

} // namespace suite
