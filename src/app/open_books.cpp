/*
 * Turns a location into open books, a blank place or nothing. Each failed attempt that looks like
 * a missing or wrong password leads to a question and another try, with the answer kept in the
 * location; other errors go on to the caller.
 */
#include "app/open_books.h"

#include "books/schema/schema.h"

#include <QDir>
#include <QInputDialog>
#include <QStandardPaths>

namespace app {
namespace {

QString ownFile()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folder.mkpath(".");
    return folder.filePath("books.tarne");
}

bool wantsPassword(const db::Location& location, const db::Error& error)
{
    return location.engine() == db::Engine::PostgreSQL && error.kind() == db::Error::Kind::Unavailable &&
           error.detail().contains("password");
}

bool askPassword(db::Location& location)
{
    // No password yet means that none was refused, so the first question comes without the
    // reproach.
    const QString refusal = location.password.isEmpty() ? "" : "The server did not accept that password.\n\n";
    bool given = false;
    location.password = QInputDialog::getText(nullptr, "Database Server",
                                              refusal + "Password for " + location.displayName() + ':',
                                              QLineEdit::Password, {}, &given);
    return given;
}

} // namespace

FoundBooks openBooks(db::Location location)
{
    if (location.address.isEmpty())
        location.address = ownFile();
    do {
        try {
            // Asked before opening, because books::open() would make the books. The location goes
            // back with any password typed so far.
            if (db::isBlank(location))
                return {nullptr, location};
            return {books::open(location)};
        } catch (const db::Error& error) {
            if (!wantsPassword(location, error))
                throw;
        }
    } while (askPassword(location));
    // Reached only when the user cancels the password dialog.
    return {};
}

} // namespace app
