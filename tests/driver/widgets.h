#pragma once

#include <QStringList>
#include <QWidget>

class QTabBar;
class QTableView;

// How the driver finds its way among widgets. Everything here runs on the windows' thread.

namespace driver {

[[noreturn]] void fail(const QString& reason);

/// The window or box in front; null when none is open.
QWidget* front();
/// The same, which must be a window.
QWidget& frontWindow();

/// Shown now, or after turning to its tab.
bool isReachable(const QWidget& widget);
bool isUsable(const QWidget& widget);
/// The widgets of this type in the front window, in reading order.
template <class W>
QList<W*> widgetsOf(const QWidget& window)
{
    QList<W*> found;
    for (W* widget : window.findChildren<W*>()) {
        if (widget->window() == &window && isReachable(*widget))
            found << widget;
    }
    return found;
}

/// Null when there is none.
QWidget* search(const QString& label);
QWidget& find(const QString& label);
/// Also turns to its tab, and insists that it is usable.
QWidget& reach(const QString& label);
void turnToTabOf(QWidget& widget);
std::pair<QTabBar*, int> searchTab(const QString& title);

/// A click that comes in through the window, as the mouse's do, and so may be dropped on its way.
void clickAt(const QWidget& widget, QPoint place, bool twice = false);
/// The same at the middle of the control with this label, as a user clicks a button.
void clickOn(const QString& label, bool twice = false);
/// A click at the middle of the widget so soon after the last one that the two could make a double click.
void clickRightAfter(const QWidget& widget);

QTableView& findList(const QString& name);
QStringList cellsOf(const QTableView& list, int row);
QString textOf(const QWidget& widget);

} // namespace driver
