#pragma once

#include "db/database.h"

// The exception log and the delete log. Entries are only ever added, stamped with the database's clock, in
// the transaction of what they record.

namespace books {

void KXInsert_KXExceptionLog(db::Database& db, int status, const QString& event, const QString& module,
                             const QString& menu, const QString& submenu, const QString& login);

/// Copies the module's entries of these days, both whole and of every user, into KXTempExceptionLog under a
/// new SessionID, and returns that id. It is never 0. The login is the one the copy is made for: the log is
/// every user's, so it does not narrow the entries.
int KX_InsertTempExceptionLog(db::Database& db, QDate from, QDate to, const QString& login,
                              const QString& module);
void removeTempExceptionLog(db::Database& db, int id);

/// Records that the login deleted a document of this type and number.
void KX_EditDeleteLog(db::Database& db, const QString& module, const QString& type, const QString& number,
                      const QString& login);

} // namespace books
