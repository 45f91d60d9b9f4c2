/*
 * Checks journal type codes and opening types against what is stored, and copies the permitted
 * logins of one journal type or batch to another through a shared template.
 */
#include "books/types/journal_types.h"

#include "books/records/journal_types.h"

namespace books {
namespace {

template <class Owner, class User>
void copyUsers(db::Database& db, QString User::*owner, const QString& from, const QString& to)
{
    db.transact([&] {
        // The record itself is not used: reading it makes an unknown target fail before a row is
        // written.
        db.get<Owner>(to);
        for (User& user : db.all<User>(db::is(owner, from))) {
            user.*owner = to;
            // A login that the target already has keeps its own row there, so copying twice adds
            // nothing.
            if (!db.find<User>(to, user.LoginID))
                db.insert(user);
        }
    });
}

} // namespace

bool isOtherModulesType(db::Database& db, const QString& code)
{
    return std::ranges::any_of(
        std::array{"KXTrType", "RPTrType", "PRTrType", "CATrType"}, [&](const char* table) {
            // The table name goes in as Sql, because a plain argument would be a value and not a
            // name.
            return db.exists(db::Sql("SELECT 1 FROM ? WHERE TrType = ?", db::Sql(table), code));
        });
}

bool hasOtherOpeningType(db::Database& db, const QString& journalType)
{
    return db.any<GLJournalType>(
        db::Sql("JournalType <> ? AND System_ = 0 AND Budget_ = 0 AND OpeningBalance_ = 1", journalType));
}

void GLCopyGLJournalTypeUsers(db::Database& db, const QString& fromType, const QString& toType)
{
    copyUsers<GLJournalType>(db, &GLJournalTypeUsers::JournalType, fromType, toType);
}

void GLCopyGLBatchUsers(db::Database& db, const QString& fromBatch, const QString& toBatch)
{
    copyUsers<GLBatch>(db, &GLBatchUsers::BatchID, fromBatch, toBatch);
}

} // namespace books
