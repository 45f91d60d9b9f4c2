/*
 * Removes a login from the tables that name it, once no approval set does.
 */
#include "books/company/logins.h"

namespace books {

void releaseLogin(db::Database& db, const QString& login)
{
    db.transact([&] {
        const auto set = db.value<QString>(
            db::Sql("SELECT min(r.AppSetID) FROM KXApprovalSetDtl r "
                    "JOIN KXApprovalSetUsers u ON u.AppSetDtlID = r.AppSetDtlID WHERE u.LoginID = ?",
                    login));
        // Without a matching rule min() yields null, which is taken here as an empty string: no
        // set names the login.
        if (!set.isEmpty())
            throw core::Error(login + " approves in the approval set " + set + ". Replace them there first.");
        for (const QString list :
             {"GLBatchUsers", "GLJournalTypeUsers", "CATrTypeUsers", "GLRptListUsers", "GLRptRun"})
            db.execute(db::Sql("DELETE FROM " + list + " WHERE LoginID = ?", login));
    });
}

} // namespace books
