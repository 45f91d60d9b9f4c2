#include "books/logs/logs.h"

#include "books/records/logs.h"

namespace books {

void KXInsert_KXExceptionLog(db::Database& db, int status, const QString& event, const QString& module,
                             const QString& menu, const QString& submenu, const QString& login)
{
    db.transact([&] {
        const int sys = db.nextId("KXExceptionLog");
        db.insert(KXExceptionLog{sys, db.now(), status, event, module, menu, submenu, login});
        // A number at the end of the text keeps the blanks of its field, which a record's text would lose.
        db.execute(db::Sql("UPDATE KXExceptionLog SET EventStr = ? || '' WHERE Sys = ?", event, sys));
    });
}

int KX_InsertTempExceptionLog(db::Database& db, QDate from, QDate to, const QString& /*login*/,
                              const QString& module)
{
    // Dates are written with four-figure years, so the range through the last day of 9999 has no day after it
    // to end before: it simply runs on.
    const QDate after = to.addDays(1);
    const db::Sql inRange = db::Sql("Module = ? AND EventDate >= ?", module, from.startOfDay()) &&
                            (after.year() > 9999 ? db::Sql() : db::Sql("EventDate < ?", after.startOfDay()));
    return db.transact([&] {
        const int id = db.nextId("KXTempExceptionLog");
        for (const KXExceptionLog& entry : db.all<KXExceptionLog>(inRange)) {
            db.insert(KXTempExceptionLog{id, entry.Sys, entry.EventDate.date(), entry.EventDate.time(),
                                         entry.EventStatus, entry.EventStr, entry.Menu, entry.Submenu,
                                         entry.UserID});
        }
        db.execute(
            db::Sql("UPDATE KXTempExceptionLog SET EventStr = (SELECT e.EventStr FROM KXExceptionLog e "
                    "WHERE e.Sys = KXTempExceptionLog.Sys) WHERE SessionID = ?",
                    id));
        return id;
    });
}

void removeTempExceptionLog(db::Database& db, int id)
{
    db.removeAll<KXTempExceptionLog>(db::is(&KXTempExceptionLog::SessionID, id));
}

void KX_EditDeleteLog(db::Database& db, const QString& module, const QString& type, const QString& number,
                      const QString& login)
{
    db.transact([&] {
        db.insert(KXDeleteLog{db.nextId("KXDeleteLog"), db.now(), module, type, number, login});
    });
}

} // namespace books
