#pragma once

#include "suite/ini_file.h"
#include "suite/login.h"
#include "ui/host.h"

namespace suite {

/// What every window works in: the books, and who is signed on.
class Context : public ui::Host {
public:
    Context(db::Database& database, Login login) : database_(database), login_(std::move(login)) {}

    db::Database& db() override { return database_; }
    Login& login() { return login_; }
    const Login& login() const { return login_; }

    std::uint32_t rights(const QString& accessName) override;
    void editRights(const QString& accessName, const QStringList& rightsList) override;
    void showHelp(const QString& windowName) override;
    void countWindow(const QString& windowName, bool opens) override;
    QString savedLayout(const QString& windowName, const QString& listId) override;
    void saveLayout(const QString& windowName, const QString& listId, const QString& layout) override;

    /// Where the last PDF went while the program runs; empty until one is saved.
    QString pdfFolder;

private:
    db::Database& database_;
    Login login_;
};

/// The context of exported procedures, which take none as an argument. Throws while nobody is signed on.
Context& contextInForce();
void putInForce(Context* context);

/// The file in which lists keep their layouts.
void setLayoutFile(const IniFile& file);

/// 1 when a counted window opens, 0 when it closes.
void SETCOUNTWINDOW(int opens);
int countedWindows();

/// What the loaded module calls the application.
extern QString AppNameDesc;

} // namespace suite
