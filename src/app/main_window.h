#pragma once

#include "app/menus.h"

#include <QMainWindow>

class QLabel;

namespace app {

/// The menus, the everyday commands, and a status bar that says who is working where.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(suite::Context& context);

private:
    void runCommand(const Command& command);
    /// Reads the login context again, since another workstation may have changed the user. Says whether they
    /// may go on.
    bool confirmUser();
    /// Shows the login context, in the language now in force, and the names that menus take from the books.
    void refresh();
    /// Shows the period's status as it is now each time one of the program's windows closes, since another
    /// workstation may have closed or reopened it meanwhile.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showNames();
    void buildMenus();
    void addCommands(QMenu& menu, const std::vector<Command>& commands);
    /// Within one menu, and along the menu bar, each entry keeps an Alt key of its own in any language.
    static void separateAltKeys(QWidget& menu);
    QWidget* createHome();
    QWidget* createTile(const Command& command);

    suite::Context& context_;
    QLabel* company_ = nullptr;
    QLabel* period_ = nullptr;
    std::array<QLabel*, 4> status_{};
    QString builtInLanguage_;
    struct Named {
        QAction* action;
        QMenu* menu;
        const Command* command;
    };
    std::vector<Named> named_;
    bool refreshIsDue_ = false;
};

} // namespace app
