/*
 * Keeps the users and checks their passwords. A password passes through bytesOf both when it is
 * hashed and when it is verified, and a login through loginOf both when it is added and when it is
 * verified, so the two sides are always spelled alike. Changes that could take away a supervisor
 * check for the last one inside the transaction that writes. The entities listed for a login
 * matter only when a suite setting limits users to them.
 */
#include "suite/users.h"

#include "books/company/logins.h"
#include "suite/settings.h"

#include <atomic>
#include <sodium.h>

namespace suite {
namespace {

using books::LoginEntities;

std::atomic<bool> cheapHashes = false;

/// One spelling for accented letters, however the keyboard composed them.
QByteArray bytesOf(const QString& password)
{
    // Calling this each time does no harm: sodium_init returns 1 when the library is ready
    // already, and only a negative result is a failure.
    if (sodium_init() < 0)
        throw core::Error("Passwords cannot be checked on this computer.");
    return password.normalized(QString::NormalizationForm_C).toUtf8();
}

QString hashOf(const QString& password)
{
    if (password.isEmpty())
        throw core::Error("The password must not be empty.");
    const QByteArray bytes = bytesOf(password);
    // Read once, so that both limits below belong together even if another thread flips the switch
    // in between.
    const bool cheap = cheapHashes;
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(
            hash, bytes.constData(), bytes.size(),
            cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw core::Error("There is not enough memory to protect the password.");
    // The text holds the salt and the limits as well as the hash, so verify needs nothing else,
    // and hashes made with other limits still match.
    return QString::fromLatin1(hash);
}

void checkRanges(const KXUser& user)
{
    // An empty last id leaves the range open, so there is nothing to compare the first one with.
    if (!user.SiteID2.isEmpty() && user.SiteID1 > user.SiteID2)
        throw core::Error("The first site of the range comes after the last.");
    if (!user.Entity2.isEmpty() && user.Entity1 > user.Entity2)
        throw core::Error("The first entity of the range comes after the last.");
}

/// Locks every supervisor, so that two of them cannot remove each other at the same moment.
void refuseLastSupervisor(db::Database& db, const QString& login)
{
    const auto supervisors = db.select<KXUser>(
        {.where = db::is(&KXUser::SecurityLevel, KXUser::supervisorLevel), .lock = db::Lock::Exclusive});
    // Callers must be in a transaction, or the locks would not last until their write. If the one
    // row belongs to somebody else, this login is no supervisor and may be changed or removed.
    if (supervisors.size() == 1 && supervisors.front().LoginID == login)
        throw core::Error(login + " is the last supervisor. Make another user a supervisor first.");
}

} // namespace

QString loginOf(const QString& typed)
{
    return typed.trimmed().toUpper();
}

std::vector<KXUser> users(db::Database& db)
{
    return db.all<KXUser>();
}

QString describe(const KXUser& user)
{
    return user.Name.isEmpty() ? user.LoginID : user.LoginID + " - " + user.Name;
}

KXUser addUser(db::Database& db, KXUser user, const QString& password)
{
    user.LoginID = loginOf(user.LoginID);
    // Tested after loginOf has trimmed, so a login of nothing but blanks is refused too.
    if (user.LoginID.isEmpty())
        throw core::Error("The login must not be empty.");
    checkRanges(user);
    user.PasswordHash = hashOf(password);
    db.insert(user);
    return user;
}

void changeUser(db::Database& db, const KXUser& before, const KXUser& after)
{
    if (after.LoginID != before.LoginID)
        throw core::Error("A login cannot be renamed: journals and logs name it.");
    checkRanges(after);
    db.transact([&] {
        // A change between two lower levels is checked as well, but passes, because such a user is
        // not among the supervisors.
        if (after.SecurityLevel != before.SecurityLevel && after.SecurityLevel != KXUser::supervisorLevel)
            refuseLastSupervisor(db, before.LoginID);
        db.update(before, after);
    });
}

void removeUser(db::Database& db, const QString& login)
{
    db.transact([&] {
        refuseLastSupervisor(db, login);
        books::releaseLogin(db, login);
        db.remove(KXUser{.LoginID = login});
        // Otherwise a later user with the same login would begin at the site, entity and period
        // kept for this one.
        db.removeAll<books::KXPreserved>(db::is(&books::KXPreserved::LoginID, login));
    });
}

void setPassword(db::Database& db, const QString& login, const QString& password)
{
    const auto before = db.get<KXUser>(login);
    KXUser after = before;
    after.PasswordHash = hashOf(password);
    db.update(before, after);
}

void setLoginEntities(db::Database& db, const QString& login, const QStringList& entities)
{
    db.transact([&] {
        // The new list replaces the old one as a whole, and an empty list leaves the login without
        // any.
        db.removeAll<LoginEntities>(db::is(&LoginEntities::LoginID, login));
        for (const QString& entity : entities)
            db.insert(LoginEntities{login, entity});
    });
}

std::optional<KXUser> verify(db::Database& db, const QString& login, const QString& password)
{
    // Must come first, since hashOf below throws on an empty password instead of giving a plain
    // refusal.
    if (password.isEmpty())
        return std::nullopt;
    auto user = db.find<KXUser>(loginOf(login));
    if (!user) {
        // The result is dropped, but the work takes time as a real check does. Without it, an
        // unknown login would be answered noticeably faster than a wrong password.
        hashOf(password);
        return std::nullopt;
    }
    const QByteArray bytes = bytesOf(password);
    if (crypto_pwhash_argon2id_str_verify(user->PasswordHash.toLatin1().constData(), bytes.constData(),
                                          bytes.size()) != 0)
        return std::nullopt;
    return user;
}

void useCheapPasswordHashes()
{
    cheapHashes = true;
}

QStringList loginEntities(db::Database& db, const QString& login)
{
    QStringList entities;
    for (const auto& row : db.all<LoginEntities>(db::is(&LoginEntities::LoginID, login)))
        entities << row.EntityID;
    return entities;
}

bool ISUSERVALIDENTITY(db::Database& db, const Login& login, const QString& entity)
{
    const int limited = configNumber(db, "RUV_CounterAcc_UserLimited");
    // With 0, or no setting, every entity is valid; with 1, only those listed for the login; with
    // any other number, none.
    return limited == 0 || (limited == 1 && db.find<LoginEntities>(login.CurrentLogin, entity));
}

} // namespace suite
