/*
 * Builds the menus and the home page from the table that menus() gives, runs the commands chosen
 * there, and keeps the shown login context current. A menu entry or a tile queues a call of
 * runCommand, which confirms the user, runs the command and refreshes the window. refresh rebuilds
 * the menus and the page only when the language has changed, and otherwise just writes new texts
 * into what is there. The window keeps pointers into the table, so the table must stay in place as
 * long as the window lives.
 */
#include "app/main_window.h"

#include "app/session_commands.h"
#include "books/company/calendar.h"
#include "suite/sign_on.h"
#include "suite/users.h"
#include "ui/long_work.h"
#include "ui/message.h"
#include "ui/translator.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <set>

namespace app {
namespace {

// The selectors go by the object names set below, so renaming a widget on one side only drops its
// style without any error.
constexpr const char* look = R"(
    QWidget#banner { background: #17565d; }
    QLabel#company { color: white; font-size: 26px; font-weight: 600; }
    QLabel#period { color: #cbe5e8; font-size: 15px; }
    QLabel#section { color: #4d5965; font-weight: 600; padding-top: 12px; }
    QLabel#tileTitle { color: #17565d; font-size: 14px; font-weight: 600; }
    QLabel#tileText { color: #4d5965; }
    QPushButton#tile { border-radius: 7px; min-height: 56px; }
    QStatusBar { background: #eaeef1; border-top: 1px solid #d5dbe1; }
    QStatusBar::item { border: none; }
    QStatusBar QLabel { padding: 3px 12px; }
)";

// The label has no parent yet; the caller hands it to a layout or the status bar, which takes it
// over. Plain text keeps a name with angle brackets from being read as markup.
QLabel* plainLabel(const char* name, const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString plainTitle(const QString& text)
{
    return ui::withoutAltKey(ui::translated(text));
}

// Looks at the menu's own commands only, so one inside a submenu gets no tile even if it has a
// purpose.
std::vector<const Command*> everydayCommandsOf(const Menu& menu)
{
    std::vector<const Command*> commands;
    for (const Command& command : menu.commands)
        if (!command.purpose.isEmpty())
            commands.push_back(&command);
    return commands;
}

} // namespace

MainWindow::MainWindow(suite::Context& context) : context_(context)
{
    setObjectName("MainWindow");
    setStyleSheet(look);
    for (QLabel*& label : status_)
        statusBar()->addWidget(label = plainLabel("status"));
    QLabel* books = plainLabel("books", context.db().location().displayName());
    books->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ignoring the width that the text asks for lets a long location be cut off instead of
    // widening the window.
    books->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    books->setEnabled(false);
    statusBar()->addWidget(books, 1);
    statusBar()->setSizeGripEnabled(false);
    // The status labels must exist by now, as refresh writes into them; the banner's labels are
    // made within it.
    refresh();
    resize(1180, 680);
    qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto* window = qobject_cast<QWidget*>(watched);
    // The flag is set by the last condition, so only a dialog's hiding sets it, and several
    // dialogs that close before the timer fires share one refresh.
    if (event->type() == QEvent::Hide && window && window != this && window->isWindow() &&
        window->windowType() == Qt::Dialog && !std::exchange(refreshIsDue_, true)) {
        // Once the window has gone, and unless work is under way that this connection takes part in.
        QTimer::singleShot(0, this, [this] {
            // Cleared before the early return, so that a skipped refresh does not block the next
            // one.
            refreshIsDue_ = false;
            if (!isVisible() || context_.db().inTransaction() || ui::isLongWorkRunning())
                return;
            try {
                refresh();
            } catch (const core::Error&) {
                // A box would close a window too, and so come back at once. The next command tells why.
            }
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::runCommand(const Command& command)
{
    ui::guarded([&] {
        if (!confirmUser())
            return;
        command.run(context_);
        // The command may have closed the window or changed the user, so both are looked at again
        // before anything is shown.
        if (isVisible() && confirmUser())
            refresh();
    });
}

bool MainWindow::confirmUser()
{
    if (context_.db().find<suite::KXUser>(context_.login().CurrentLogin)) {
        context_.login() = suite::refreshed(context_.db(), context_.login());
        return true;
    }
    ui::tell(ui::warning("Your login has been deleted."));
    if (askSignOn(context_))
        refresh();
    else
        close();
    // False even after a new sign-on, so that a command chosen under the deleted login is not run
    // for whoever signed on next.
    return false;
}

void MainWindow::refresh()
{
    // Any word of the translation table tells which language is in force.
    if (const QString language = ui::translated("Close");
        std::exchange(builtInLanguage_, language) != language) {
        buildMenus();
        // Makes new company_ and period_ labels, which are written to further down, so this must
        // come first.
        setCentralWidget(createHome());
    }

    db::Database& db = context_.db();
    const suite::Login& login = context_.login();
    const auto entity = db.find<books::KXEntity>(login.CurrentEntityID).value_or(books::KXEntity{});
    const auto period = db.find<books::KXPeriod>(login.CurrentPeriod).value_or(books::KXPeriod{});
    const QString periodText =
        period.Description + " (" + ui::translated(books::statusName(period.GLStatus)) + ')';

    setWindowTitle(entity.Description);
    company_->setText(entity.Description);
    period_->setText(periodText + "   ·   " + login.Ccy1 + " / " + login.Ccy2);
    status_[0]->setText(ui::translated("Login ID:") + ' ' + login.CurrentLogin);
    status_[1]->setText(ui::translated("Site ID:") + ' ' + login.CurrentSiteID);
    status_[2]->setText(ui::translated("Entity ID:") + ' ' + login.CurrentEntityID);
    status_[3]->setText(ui::translated("Period:") + ' ' + periodText);
    showNames();
}

void MainWindow::showNames()
{
    // The set has each menu's Alt keys worked out once, after all its names are in, since one new
    // name can clash with any other entry.
    std::set<QMenu*> menus;
    for (const auto& [action, menu, command] : named_) {
        const QString name = command->name(context_.db());
        action->setText(name.isEmpty() ? ui::translated(command->text) : name);
        menus.insert(menu);
    }
    for (QMenu* menu : menus)
        separateAltKeys(*menu);
}

void MainWindow::buildMenus()
{
    // The old menus go later, since one of them may have started the command that is running.
    for (QAction* action : menuBar()->actions())
        action->menu()->deleteLater();
    menuBar()->clear();
    // These entries point to actions of the menus just given up; addCommands fills the list again.
    named_.clear();
    for (const Menu& menu : menus())
        if (std::ranges::any_of(menu.commands,
                                [](const Command& command) { return !command.text.isEmpty(); }))
            addCommands(*menuBar()->addMenu(ui::translated(menu.title)), menu.commands);
    separateAltKeys(*menuBar());
}

void MainWindow::separateAltKeys(QWidget& menu)
{
    QList<QAction*> entries = menu.actions();
    // With the separators left out, the text at index i belongs to the entry at index i, which the
    // loop that writes the texts back relies on.
    entries.removeIf([](const QAction* action) { return action->isSeparator(); });
    QStringList texts;
    for (const QAction* action : entries)
        texts << action->text();
    texts = ui::withSeparateAltKeys(texts);
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i]->setText(texts[i]);
}

void MainWindow::addCommands(QMenu& menu, const std::vector<Command>& commands)
{
    for (const Command& command : commands) {
        if (command.text.isEmpty()) {
            menu.addSeparator();
        } else if (!command.submenu.empty()) {
            QMenu* submenu = menu.addMenu(ui::translated(command.text));
            submenu->setObjectName(ui::withoutAltKey(command.text));
            addCommands(*submenu, command.submenu);
        } else {
            QAction* action = menu.addAction(ui::translated(command.text));
            // Taken from the untranslated text, the object name is the same in every language.
            action->setObjectName(ui::withoutAltKey(command.text));
            action->setShortcut(QKeySequence(command.key));
            if (command.name)
                named_.push_back({action, &menu, &command});
            // Queued, the command starts from the event loop once the menu has finished with the
            // click, since it may change the language and so replace this very menu.
            connect(
                action, &QAction::triggered, this, [this, &command] { runCommand(command); },
                Qt::QueuedConnection);
        }
    }
    separateAltKeys(menu);
}

QWidget* MainWindow::createHome()
{
    auto* banner = new QWidget;
    banner->setObjectName("banner");
    auto* titles = new QVBoxLayout(banner);
    titles->setContentsMargins(32, 22, 32, 22);
    titles->addWidget(company_ = plainLabel("company"));
    titles->addWidget(period_ = plainLabel("period"));

    // A column for each menu that has everyday commands.
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(32, 10, 32, 16);
    columns->setSpacing(16);
    for (const Menu& menu : menus()) {
        const auto commands = everydayCommandsOf(menu);
        if (commands.empty())
            continue;
        auto* column = new QVBoxLayout;
        column->setSpacing(10);
        column->addWidget(plainLabel("section", plainTitle(menu.title)));
        for (const Command* command : commands)
            column->addWidget(createTile(*command));
        column->addStretch();
        columns->addLayout(column, 1);
    }

    auto* home = new QWidget;
    auto* layout = new QVBoxLayout(home);
    layout->setContentsMargins({});
    layout->addWidget(banner);
    layout->addLayout(columns, 1);
    return home;
}

QWidget* MainWindow::createTile(const Command& command)
{
    auto* tile = new QPushButton;
    tile->setObjectName("tile");
    tile->setAccessibleName(plainTitle(command.text));
    // Lets Enter press the tile that has the focus, which a push button outside a dialog does not
    // do by default.
    tile->setAutoDefault(true);
    auto* lines = new QVBoxLayout(tile);
    lines->setContentsMargins(14, 10, 14, 10);
    lines->setSpacing(2);
    // The button's own size hint knows nothing of the labels laid inside it, so the layout has to
    // set the least size.
    lines->setSizeConstraint(QLayout::SetMinimumSize);
    lines->addWidget(plainLabel("tileTitle", plainTitle(command.text)));
    lines->addWidget(plainLabel("tileText", ui::translated(command.purpose)));
    connect(
        tile, &QPushButton::clicked, this, [this, &command] { runCommand(command); }, Qt::QueuedConnection);
    return tile;
}

} // namespace app
