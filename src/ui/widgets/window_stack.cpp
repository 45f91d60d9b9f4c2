/*
 * Picks the owner for a new window, reactivates a closed one's caller, and checks the watched
 * connection for an open transaction.
 */
#include "ui/widgets/window_stack.h"

#include "db/database.h"

#include <QApplication>
#include <QWidget>

namespace ui {
namespace {

const db::Database* watched = nullptr;

} // namespace

QWidget* frontWidget()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = QApplication::activeWindow();
    const bool activeIsUsable = active && active->isVisible() && (!modal || active->parentWidget() == modal);
    return activeIsUsable ? active : modal;
}

void returnTo(QWidget* caller)
{
    if (caller)
        caller->activateWindow();
}

void expectNoTransaction()
{
    if (watched && watched->inTransaction())
        throw std::logic_error("A window was opened inside a transaction.");
}

// Keeps the connection watched before, which the destructor restores; nested watches must
// therefore end in reverse order.
WatchedConnection::WatchedConnection(const db::Database& database) : outer_(std::exchange(watched, &database))
{
}

WatchedConnection::~WatchedConnection()
{
    watched = outer_;
}

} // namespace ui
