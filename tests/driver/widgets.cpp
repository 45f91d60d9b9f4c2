/*
 * Finds widgets in the front window by object name, and clicks or reads them. A search starts at
 * front(), goes through frontWindow(), which turns a message box into a failure, and then through
 * widgetsOf and pick, which count repeated names. search gives null for no match, while find
 * throws and reach also demands a usable control. Failures leave through fail as exceptions that
 * name the front window.
 */
#include "driver/widgets.h"

#include "ui/translator.h"
#include "ui/widgets/window_stack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace driver {
namespace {

QTabWidget* sheetOf(const QWidget& page)
{
    // QTabWidget keeps its pages in a QStackedWidget of its own, so a page's tab widget is its
    // grandparent.
    const auto* stack = qobject_cast<QStackedWidget*>(page.parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

template <class W>
W* pick(const QString& label, bool anyName)
{
    // "Amount:#2" splits into the name "Amount:" and the number 2, so one match is skipped and the
    // second returned. Where no positive number follows the "#", the whole label is the name.
    const auto numbered = label.lastIndexOf('#');
    const int number = numbered < 0 ? 0 : label.mid(numbered + 1).toInt();
    const QString name = number > 0 ? label.left(numbered) : label;
    int toSkip = std::max(number, 1) - 1;
    for (W* widget : widgetsOf<W>(frontWindow())) {
        // toSkip goes down only for a widget whose name fits, as && stops before it otherwise.
        if (((anyName && name.isEmpty()) || widget->objectName() == name) && toSkip-- == 0)
            return widget;
    }
    return nullptr;
}

} // namespace

void fail(const QString& reason)
{
    // front() and not frontWindow(), which itself calls fail for a message box and would recurse
    // without end.
    const QWidget* window = front();
    throw std::runtime_error((reason + (window ? " in \"" + window->windowTitle() + '"' : "")).toStdString());
}

QWidget* front()
{
    if (QWidget* widget = ui::frontWidget())
        return widget;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto open =
        std::find_if(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); });
    return open == windows.end() ? nullptr : *open;
}

QWidget& frontWindow()
{
    QWidget* window = front();
    if (!window)
        fail("No window is open");
    if (const auto* box = qobject_cast<QMessageBox*>(window))
        fail("Unexpected message \"" + box->text() + "\" " + box->detailedText());
    return *window;
}

bool isReachable(const QWidget& widget)
{
    for (const QWidget* part = &widget; !part->isWindow(); part = part->parentWidget()) {
        const QTabWidget* sheet = sheetOf(*part);
        // Pages behind the current tab are hidden too, so a page counts by whether its tab is
        // visible; other widgets count by isHidden.
        if (sheet ? !sheet->isTabVisible(sheet->indexOf(part)) : part->isHidden())
            return false;
    }
    return true;
}

bool isUsable(const QWidget& widget)
{
    // A widget without a readOnly property yields an invalid value, which reads as false.
    return widget.isEnabled() && !widget.property("readOnly").toBool();
}

QWidget* search(const QString& label)
{
    return pick<QWidget>(label, false);
}

QWidget& find(const QString& label)
{
    QWidget* widget = search(label);
    if (!widget) {
        QStringList names;
        for (const QWidget* other : widgetsOf<QWidget>(frontWindow()))
            names << other->objectName();
        names.removeIf([](const QString& name) { return name.isEmpty() || name.startsWith("qt_"); });
        fail("No \"" + label + "\" among (" + names.join(", ") + ")");
    }
    return *widget;
}

void turnToTabOf(QWidget& widget)
{
    // Goes up to the window, so that nested tab widgets are all turned.
    for (QWidget* part = &widget; !part->isWindow(); part = part->parentWidget()) {
        if (QTabWidget* sheet = sheetOf(*part))
            sheet->setCurrentWidget(part);
    }
}

QWidget& reach(const QString& label)
{
    QWidget& widget = find(label);
    if (!isUsable(widget))
        fail('"' + label + "\" is disabled");
    turnToTabOf(widget);
    return widget;
}

std::pair<QTabBar*, int> searchTab(const QString& title)
{
    for (QTabBar* bar : widgetsOf<QTabBar>(frontWindow())) {
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->isTabVisible(i) && bar->tabData(i) == title)
                return {bar, i};
        }
    }
    return {nullptr, 0};
}

void clickAt(const QWidget& widget, QPoint place, bool twice)
{
    // The window must have been shown: windowHandle is null before it has a native window.
    QWindow* window = widget.window()->windowHandle();
    const QPoint point = widget.mapTo(widget.window(), place);
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
}

void clickOn(const QString& label, bool twice)
{
    const QWidget& found = find(label);
    clickAt(found, found.rect().center(), twice);
}

void clickRightAfter(const QWidget& widget)
{
    // The clicks of the test library lie a double-click interval apart, unless told otherwise.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 10;
    clickAt(widget, widget.rect().center());
}

QTableView& findList(const QString& name)
{
    QTableView* list = pick<QTableView>(name, true);
    if (!list)
        fail("No list \"" + name + '"');
    return *list;
}

QStringList cellsOf(const QTableView& list, int row)
{
    QStringList cells;
    for (int place = 0; place < list.model()->columnCount(); ++place) {
        // Takes columns in the order shown, which differs from the model's once a header has been
        // dragged. A negative row gives the headers.
        const int column = list.horizontalHeader()->logicalIndex(place);
        if (list.isColumnHidden(column))
            continue;
        cells << (row < 0 ? list.model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole)
                          : list.model()->index(row, column).data(Qt::AccessibleTextRole))
                     .toString();
    }
    return cells;
}

QString textOf(const QWidget& widget)
{
    if (const auto* box = qobject_cast<const QComboBox*>(&widget))
        return box->currentText();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget))
        return box->toPlainText();
    if (const auto* entry = qobject_cast<const QLineEdit*>(&widget))
        return entry->text();
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget))
        return ui::withoutAltKey(widget.property("text").toString());
    // A group box has a title; a widget without one gives an empty text.
    return widget.property("title").toString();
}

} // namespace driver
