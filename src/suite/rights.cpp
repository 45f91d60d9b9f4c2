/*
 * Works out a login's rights from its level and from two stored masks, Granted and Withheld, which
 * hold only the differences from what the level gives at the start. Reading applies the masks to
 * the starting rights, and storing splits the wanted bits into masks again, so both must use the
 * same startingRights.
 */
#include "suite/rights.h"

#include "books/records/suite.h"
#include "suite/guarded_windows.h"

namespace suite {
namespace {

using books::KXUser;
using books::KXUserRights;
using Bits = std::uint32_t;

/// "Restrict ChangeNo" of the budget list takes something away from whoever has it, so nobody starts with it.
Bits restrictions(const QString& accessName)
{
    return accessName == "TBudgetJournalHdr" ? 32 : 0;
}

Bits startingRights(bool supervisor, const QString& accessName)
{
    return supervisor ? ~restrictions(accessName) : 0;
}

bool isSupervisor(db::Database& db, const QString& login)
{
    return db.get<KXUser>(login).SecurityLevel == KXUser::supervisorLevel;
}

KXUserRights rowOf(db::Database& db, const QString& login, const QString& accessName)
{
    return db.find<KXUserRights>(login, accessName).value_or(KXUserRights{login, accessName});
}

Bits inForce(const KXUserRights& row, bool supervisor)
{
    return (startingRights(supervisor, row.AccessName) | Bits(row.Granted)) & ~Bits(row.Withheld);
}

// Item i sets bit i, and an empty item keeps its position without setting one: "Access||Change"
// gives binary 101, which is 5. Items after the 32nd have no bit and are dropped.
Bits namedItems(const QString& rightsList)
{
    const QStringList items = rightsList.split('|').mid(0, 32);
    Bits named = 0;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!items[i].isEmpty())
            named |= Bits(1) << i;
    return named;
}

} // namespace

Bits rightsOf(db::Database& db, const Login& login, const QString& accessName)
{
    // The level comes from the login context here, whereas the other overload reads it from the
    // database.
    return inForce(rowOf(db, login.CurrentLogin, accessName), login.isSupervisor());
}

Bits rightsOf(db::Database& db, const QString& login, const QString& accessName)
{
    return inForce(rowOf(db, login, accessName), isSupervisor(db, login));
}

void storeRights(db::Database& db, const QString& login, const QString& accessName, const QString& rightsList,
                 Bits bits)
{
    db.transact([&] {
        const Bits named = namedItems(rightsList);
        const Bits starting = startingRights(isSupervisor(db, login), accessName);
        KXUserRights row = rowOf(db, login, accessName);
        // With four named items and bits 1011, a supervisor gets Withheld 0100 and nothing
        // granted, while another user gets Granted 1011 and nothing withheld.
        row.Granted = int((Bits(row.Granted) & ~named) | (named & bits & ~starting));
        row.Withheld = int((Bits(row.Withheld) & ~named) | (named & ~bits & starting));
        db.put(row);
    });
}

void copyRights(db::Database& db, const QString& from, const QString& to)
{
    db.transact([&] {
        // The rights in force are copied, not the masks, since the two logins may start from
        // different levels.
        for (const GuardedWindow& window : guardedWindows())
            storeRights(db, to, window.accessName, window.rightsList, rightsOf(db, from, window.accessName));
    });
}

} // namespace suite
