#include "driver/looks.h"

#include "driver/desktop.h"
#include "driver/message_icons.h"
#include "driver/user.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "ui/translator.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/window_dialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace driver {
namespace {

/// The smallest screen we design for, less a task bar.
constexpr QSize smallestScreen{1366, 728};

bool isShown(const QWidget& widget, const QWidget& window)
{
    return widget.window() == &window && widget.isVisibleTo(&window) && widget.width() > 0;
}

QString nameOf(const QWidget& widget)
{
    if (!widget.objectName().isEmpty() && !widget.objectName().startsWith("qt_"))
        return widget.objectName();
    const QString text = textOf(widget);
    return QString(widget.metaObject()->className()) +
           (text.isEmpty() ? QString() : " \"" + text.left(30) + '"');
}

/// What a control needs across for its text, or 0 when nothing of it can be cut off.
int widthNeeded(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return 0;
        const QMargins margins = label->contentsMargins();
        int widest = 0;
        for (const QString& line : ui::withoutAltKey(label->text()).split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest + margins.left() + margins.right() + 2 * label->margin();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QString text = ui::withoutAltKey(button->text());
        if (text.isEmpty())
            return 0;
        const int words = metrics.horizontalAdvance(text);
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            const QStyle& style = *button->style();
            return words + style.pixelMetric(QStyle::PM_IndicatorWidth) +
                   style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        }
        if (qobject_cast<const QPushButton*>(button))
            return words + 8 + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    }
    return 0;
}

/// The controls that a person sees as one thing each: two of them must not lie on one another.
bool isControl(const QWidget& widget)
{
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QTabWidget*>(&widget);
}

void clippedTexts(const QWidget& window, QStringList& faults)
{
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!isShown(*widget, window))
            continue;
        if (const int needed = widthNeeded(*widget); needed > widget->width())
            faults << nameOf(*widget) + " needs " + QString::number(needed) + " across and has " +
                          QString::number(widget->width());
    }
    // A notice is cut short where it is too long, but no line of it is cut across or in height.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!isShown(*label, window) || label->property("role") != "notice" || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QStringList lines = label->text().split('\n');
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        const int high = label->wordWrap()
                             ? label->heightForWidth(label->width()) - label->height() + room.height()
                             : int(lines.size()) * label->fontMetrics().lineSpacing();
        if ((!label->wordWrap() && widest > room.width()) || high > room.height())
            faults << nameOf(*label) + " is cut off, needing " +
                          QString::number(label->wordWrap() ? room.width() : widest) + " by " +
                          QString::number(high) + " and having " + QString::number(room.width()) + " by " +
                          QString::number(room.height());
    }
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        for (int i = 0; isShown(*bar, window) && i < bar->count(); ++i) {
            const QString text = ui::withoutAltKey(bar->tabText(i));
            if (bar->isTabVisible(i) && bar->fontMetrics().horizontalAdvance(text) > bar->tabRect(i).width())
                faults << "The tab \"" + text + "\" is cut off";
        }
    }
    for (const QTableView* list : window.findChildren<QTableView*>()) {
        const QHeaderView& header = *list->horizontalHeader();
        if (!isShown(*list, window) || header.isHidden())
            continue;
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            if (list->isColumnHidden(column) || header.sectionSize(column) == 0)
                continue;
            const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
            // The header leaves a little room on each side, and some for the sorting arrow.
            const int room =
                header.sectionSize(column) - 12 - (header.sortIndicatorSection() == column ? 10 : 0);
            if (!title.contains('\n') && header.fontMetrics().horizontalAdvance(title) > room)
                faults << nameOf(*list) + ": the head \"" + title + "\" is cut off";
        }
    }
}

/// A list that scrolls across for its columns. The window opens with room for each column's values, and
/// gives its numbers what more it has; a value that comes later takes room from the texts.
void crampedLists(const QWidget& window, QStringList& faults)
{
    for (const QTableView* list : window.findChildren<QTableView*>()) {
        const QHeaderView& header = *list->horizontalHeader();
        if (!isShown(*list, window) || header.isHidden())
            continue;
        if (const int missing = header.length() - list->viewport()->width(); missing > 0)
            faults << nameOf(*list) + " scrolls across, its columns being " + QString::number(missing) +
                          " wider than it";
    }
}

void coveredControls(const QWidget& window, QStringList& faults)
{
    QList<const QWidget*> parents{&window};
    for (const QWidget* widget : window.findChildren<QWidget*>())
        parents << widget;
    for (const QWidget* parent : parents) {
        if (parent != &window && !isShown(*parent, window))
            continue;
        QList<const QWidget*> controls;
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isWindow() && isShown(*widget, window) && isControl(*widget))
                controls << widget;
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect shared = controls[i]->geometry().intersected(controls[j]->geometry());
                if (shared.width() > 2 && shared.height() > 2)
                    faults << nameOf(*controls[i]) + " and " + nameOf(*controls[j]) + " cover each other";
            }
        }
    }
}

void outsideTheWindow(const QWidget& window, QStringList& faults)
{
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!isShown(*widget, window) || !isControl(*widget))
            continue;
        // Inside a scrolling area a control may lie beyond what is shown; that area is then what counts.
        bool scrolls = false;
        for (const QWidget* above = widget->parentWidget(); above != &window; above = above->parentWidget())
            scrolls = scrolls || qobject_cast<const QAbstractScrollArea*>(above) != nullptr;
        const QRect place(widget->mapTo(&window, QPoint()), widget->size());
        if (!scrolls && !window.rect().contains(place))
            faults << nameOf(*widget) + " lies outside the window";
    }
}

void sharedAltKeys(const QWidget& window, QStringList& faults)
{
    QMap<QString, QStringList> owners;
    const auto claim = [&](const QString& text) {
        if (const QString key = QKeySequence::mnemonic(text).toString().right(1); !key.isEmpty())
            owners[key] << ui::withoutAltKey(text);
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (isShown(*button, window))
            claim(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (isShown(*label, window) && label->buddy())
            claim(label->text());
    }
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        for (int i = 0; isShown(*bar, window) && i < bar->count(); ++i) {
            if (bar->isTabVisible(i))
                claim(bar->tabText(i));
        }
    }
    for (auto key = owners.cbegin(); key != owners.cend(); ++key) {
        if (key->size() > 1)
            faults << "Alt+" + key.key() + " is shared by \"" + key->join("\", \"") + '"';
    }
}

/// What the title bar shows: on a desktop, as the window manager was told it; elsewhere as the program
/// would tell it.
QString titleShown(const QWidget& window)
{
    xcb_connection_t* connection = desktop();
    if (!connection || !window.windowHandle())
        return ui::titleBarText(window.windowTitle());
    const auto atom = [&](const char* name) {
        const auto reply = owned(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const auto reply = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                         atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) == 0)
        return ui::titleBarText(window.windowTitle());
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

/// Where the title's letters stand in the room that the title bar gives them, in pixels from its left.
struct TitleInk {
    int room = 0;
    int left = 0;
    int right = -1;

    int width() const { return right - left + 1; }
};

QList<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window,
                               xcb_window_t* parent = nullptr)
{
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return {};
    if (parent)
        *parent = tree->parent;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

/// A mapped window's place in its parent.
std::optional<QRect> placeIn(xcb_connection_t* connection, xcb_window_t window)
{
    const auto attributes = owned(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
}

/// Reads the title bar off the screen as the window manager has drawn it: the frame around the window holds
/// the bar above it, and the widest part of the bar is the room for the title. The bar's background changes
/// from top to bottom only, so each column that differs from the one just left of that room holds letters.
std::optional<TitleInk> readTitleInk(xcb_connection_t* connection, xcb_window_t client)
{
    const xcb_window_t frame = frameAround(connection, client);
    if (frame == client)
        return std::nullopt;
    const auto inFrame = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, frame, 0, 0), nullptr));
    if (!inFrame)
        return std::nullopt;
    std::optional<std::pair<xcb_window_t, QRect>> bar;
    for (const xcb_window_t child : childrenOf(connection, frame)) {
        const auto place = placeIn(connection, child);
        if (place && place->height() > 4 && place->bottom() < inFrame->dst_y &&
            (!bar || place->width() * place->height() > bar->second.width() * bar->second.height()))
            bar = {child, *place};
    }
    if (!bar)
        return std::nullopt;
    std::optional<QRect> label;
    for (const xcb_window_t child : childrenOf(connection, bar->first)) {
        const auto place = placeIn(connection, child);
        if (place && place->left() > 0 && place->height() > 6 && (!label || place->width() > label->width()))
            label = place;
    }
    if (!label)
        return std::nullopt;
    const QRect read(label->left() - 1, label->top(), label->width() + 1, label->height());
    const auto image =
        owned(xcb_get_image_reply(connection,
                                  xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, bar->first, read.x(),
                                                read.y(), read.width(), read.height(), ~0u),
                                  nullptr));
    if (!image || xcb_get_image_data_length(image.get()) != read.width() * read.height() * 4)
        return std::nullopt;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const auto differs = [](std::uint32_t a, std::uint32_t b) {
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
        return sum > 48;
    };
    TitleInk ink{label->width(), label->width(), -1};
    for (int x = 1; x < read.width(); ++x) {
        for (int y = 0; y < read.height(); ++y) {
            if (differs(pixels[y * read.width() + x], pixels[y * read.width()])) {
                ink.left = std::min(ink.left, x - 1);
                ink.right = x - 1;
                break;
            }
        }
    }
    if (ink.right < 0)
        return std::nullopt;
    return ink;
}

/// The title bar of a window once the window manager has framed it and drawn its title.
std::optional<TitleInk> titleInk(xcb_connection_t* connection, const QWidget& window)
{
    const StillWorking working;
    QElapsedTimer waited;
    waited.start();
    std::optional<TitleInk> ink;
    while (!(ink = readTitleInk(connection, static_cast<xcb_window_t>(window.windowHandle()->winId()))) &&
           waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(10);
    }
    return ink;
}

/// How wide the window manager draws this title where it has all the room it wants: on a window of the same
/// title, as wide as the screen allows, which is gone again at once.
std::optional<int> wholeTitleWidth(xcb_connection_t* connection, const QWidget& window, int room)
{
    QWidget probe;
    probe.setWindowTitle(window.windowTitle());
    const QRect screen = window.screen()->availableGeometry();
    probe.setGeometry(screen.left() + 10, screen.top() + 40, screen.width() - 20, 60);
    probe.show();
    std::optional<TitleInk> ink;
    QElapsedTimer waited;
    waited.start();
    // Until it is framed with the room of its width.
    do
        ink = titleInk(connection, probe);
    while (ink && ink->room <= room && waited.elapsed() < 2000);
    probe.hide();
    if (auto* shown = const_cast<QWidget*>(&window); shown->isVisible())
        shown->activateWindow();
    return ink && ink->room > room ? std::optional(ink->width()) : std::nullopt;
}

void cutTitle(const QWidget& window, QStringList& faults)
{
    if (!window.isWindow())
        return;
    const QString shown = titleShown(window);
    const QString fault = "The title \"" + shown + "\" is cut off";
    // On a desktop, the title bar as it shows: a title that fills its room may have lost letters, which
    // the same title drawn with room to spare tells.
    if (xcb_connection_t* connection = desktop(); connection && window.windowHandle()) {
        if (const auto ink = titleInk(connection, window)) {
            constexpr int spare = 10;
            if (ink->left >= spare && ink->room - 1 - ink->right >= spare)
                return;
            if (const auto whole = wholeTitleWidth(connection, window, ink->room)) {
                // The shadow of the active window's letters adds a pixel.
                if (ink->width() + 2 < *whole)
                    faults << fault;
                return;
            }
        }
    }
    // Elsewhere as a desktop would show it, with the program's own name behind.
    if (window.width() < ui::titleBarWidth(shown))
        faults << fault;
}

/// Of a group of radio buttons with one chosen, Tab stops only at that one; the arrow keys choose another.
bool isPassedOver(const QWidget& widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(&widget);
    if (!radio || radio->isChecked())
        return false;
    const QList<QAbstractButton*> group =
        radio->group() ? radio->group()->buttons()
                       : radio->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(group.begin(), group.end(), [](const QAbstractButton* other) {
        return qobject_cast<const QRadioButton*>(other) && other->isChecked();
    });
}

/// Whether Tab stops there.
bool takesTab(const QWidget& widget, const QWidget& window)
{
    return isShown(widget, window) && widget.isEnabled() && !widget.focusProxy() &&
           (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !isPassedOver(widget);
}

/// The order in which the window's controls were made, which is the order of its declaration. The tabs of a
/// sheet come before their pages.
void inReadingOrder(const QWidget& parent, const QWidget& window, QList<QWidget*>& order)
{
    QList<QWidget*> children;
    for (QObject* child : parent.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            children << widget;
    }
    if (const auto* sheet = qobject_cast<const QTabWidget*>(&parent)) {
        children.removeOne(sheet->tabBar());
        children.prepend(sheet->tabBar());
    }
    for (QWidget* child : children) {
        if (takesTab(*child, window))
            order << child;
        inReadingOrder(*child, window, order);
    }
}

/// Presses Tab from the first control on, and sees each usable control come once, in reading order.
void tabOrder(QWidget& window, QStringList& faults)
{
    QList<QWidget*> order;
    inReadingOrder(window, window, order);
    if (order.size() < 2)
        return;
    QWidget* focused = window.focusWidget();
    order.front()->setFocus(Qt::TabFocusReason);
    for (qsizetype next = 1; next <= order.size(); ++next) {
        QWidget* from = window.focusWidget();
        QTest::sendKeyEvent(QTest::Press, from, Qt::Key_Tab, QString(), Qt::NoModifier);
        QWidget* reached = window.focusWidget();
        if (QWidget* wanted = order[next % order.size()]; reached != wanted) {
            faults << "Tab goes from " + nameOf(*from) + " to " + (reached ? nameOf(*reached) : "nothing") +
                          ", not to " + nameOf(*wanted);
            break;
        }
    }
    if (focused)
        focused->setFocus(Qt::TabFocusReason);
}

enum class Buttons { AtTheFoot, All };

/// The buttons at the foot, or all that the window shows, where they are on the screen.
QList<std::pair<const QAbstractButton*, QRect>> placesOfButtons(const QWidget& window,
                                                                Buttons which = Buttons::AtTheFoot)
{
    QList<std::pair<const QAbstractButton*, QRect>> places;
    const QWidget* within = which == Buttons::All ? &window : window.findChild<QWidget*>("buttonBar");
    for (const QAbstractButton* button :
         within ? within->findChildren<QAbstractButton*>() : QList<QAbstractButton*>()) {
        if (isShown(*button, window))
            places.push_back({button, QRect(button->mapToGlobal(QPoint()), button->size())});
    }
    return places;
}

/// How far the window manager's frame reaches beyond the window on each side: as the desktop shows it, or
/// as the window's handle was last told.
QMargins frameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    if (const auto frame = frameOnDesktop(window)) {
        return {inner.left() - frame->left(), inner.top() - frame->top(), frame->right() - inner.right(),
                frame->bottom() - inner.bottom()};
    }
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

/// Moves the window, by its own upper left corner rather than its frame's, which it may not know yet.
void moveTo(QWidget& window, QPoint place)
{
    window.move(window.pos() + place - window.geometry().topLeft());
}

/// Up to the top of the screen, as a user may drag a tall window there by its title bar.
void moveToTheTop(QWidget& window)
{
    const int top = window.screen()->availableGeometry().top() + frameOf(window).top();
    moveTo(window, QPoint(window.geometry().x(), top));
}

bool isNoticeShown(const QWidget& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->property("role") == "notice" && label->isVisibleTo(&window);
    });
}

/// What a notice may say: what a field expects, on one line, and why the window could not be read anew, as
/// long as a database puts it.
const QStringList notices{"Type a date as dd-mm-yyyy.",
                          "The connection to the database failed: server closed the connection unexpectedly\n"
                          "\tThis probably means the server terminated abnormally\n"
                          "\tbefore or while processing the request."};

/// A part that comes and goes: a hidden pane, or the strip under the body that tells what a field expects or
/// why the window could not be read anew, with one of the notices. A pane may size its window.
struct Part {
    QWidget* pane = nullptr;
    QString notice;
    bool sizesWindow = false;
};

QList<Part> hiddenParts(const QWidget& window)
{
    const auto* dialog = dynamic_cast<const ui::WindowDialog*>(&window);
    if (!dialog)
        return {};
    QList<Part> parts;
    for (const auto& [pane, sizesWindow] : dialog->panes()) {
        if (pane->isHidden() && pane->parentWidget()->isVisibleTo(&window))
            parts << Part{pane, {}, sizesWindow};
    }
    // The notice, which the window itself shows.
    if (!isNoticeShown(*dialog)) {
        for (const QString& notice : notices)
            parts << Part{nullptr, notice};
    }
    return parts;
}

QString placeOf(const QRect& place)
{
    return QString("%1,%2").arg(place.x()).arg(place.y());
}

QString sizeOf(QSize size)
{
    return QString("%1 by %2").arg(size.width()).arg(size.height());
}

/// As the frame follows a part that an action has shown or hidden.
void followParts(QWidget& window)
{
    if (auto* dialog = dynamic_cast<ui::WindowDialog*>(&window))
        dialog->fitToContent();
    settle();
}

/// Shows each hidden part in turn, a pane with what it holds as the window would show them, and hides it
/// again. A pane comes into room that the window kept for it: the window keeps its size and place. The
/// notice leaves the buttons where they were. Both find room also where the window touches the top of the
/// screen, as a tall one does. A pane that sizes its window makes it taller by at least its own height and
/// no wider, and the window keeps its upper left corner while the screen has room below: the buttons go down
/// by as much as the window grows. Hidden again, the part gives the window its size back.
void appearingParts(QWidget& window, QStringList& faults, const std::function<void(const QString&)>& picture)
{
    const QRect screen = window.screen()->availableGeometry();
    const QPoint opened = window.geometry().topLeft();
    for (const bool atTheTop : {false, true}) {
        if (atTheTop && window.geometry().top() - frameOf(window).top() <= screen.top())
            continue;
        if (atTheTop) {
            moveToTheTop(window);
            settle();
        }
        int shown = 0;
        int notice = 0;
        for (const auto& [part, text, sizesWindow] : hiddenParts(window)) {
            auto* dialog = dynamic_cast<ui::WindowDialog*>(&window);
            const QString name = QString(atTheTop ? "At the top of the screen, with " : "With ") +
                                 (part ? nameOf(*part) : '"' + text.left(30) + "\"") + " shown, ";
            // What the look itself has just changed, such as a turned tab, is laid out first.
            settle();
            // A strip takes its room from above or from the body, and moves no button, not even one in the
            // body; a pane pushes down what lies below it.
            const auto places = placesOfButtons(window, part ? Buttons::AtTheFoot : Buttons::All);
            const QSize size = window.size();
            const QRect before = window.geometry();
            if (part)
                dialog->showPane(part, true);
            else
                dialog->showNotice(text);
            followParts(window);
            picture(QString(atTheTop ? "top-" : "") +
                    (part ? "pane-" + QString::number(++shown) : "notice-" + QString::number(++notice)));
            for (const QString& fault : layoutFaults(window))
                faults << name + fault;
            const int grown = window.height() - size.height();
            if (sizesWindow && grown < part->height())
                faults << name + QString("the window grows by %1 for a pane %2 high")
                                     .arg(grown)
                                     .arg(part->height());
            if (sizesWindow && window.width() != size.width())
                faults << name + QString("the window's width goes from %1 to %2")
                                     .arg(size.width())
                                     .arg(window.width());
            // Where the screen has no room below for what the window grows by, it goes up by what it lacks.
            const int roomBelow = screen.bottom() - frameOf(window).bottom() - before.bottom();
            const QPoint shift(0, sizesWindow ? std::max(0, grown - roomBelow) : 0);
            if (sizesWindow && window.geometry().topLeft() != before.topLeft() - shift)
                faults << name + "the window moves from " + placeOf(before) + " to " +
                              placeOf(window.geometry());
            if (part && !sizesWindow && window.geometry() != before)
                faults << name + "the window goes from " + placeOf(before) + ' ' + sizeOf(size) + " to " +
                              placeOf(window.geometry()) + ' ' + sizeOf(window.size());
            for (const auto& [button, place] : places) {
                const QRect now(button->mapToGlobal(QPoint()), button->size());
                const QRect wanted = sizesWindow ? place.translated(0, grown) : place;
                if (now != wanted.translated(-shift))
                    faults << name + nameOf(*button) + " moves from " + placeOf(place) + " to " +
                                  placeOf(now);
                if (!screen.contains(now))
                    faults << name + nameOf(*button) + " lies off the screen";
            }
            if (part)
                dialog->showPane(part, false);
            else
                dialog->showNotice({});
            followParts(window);
            if (window.size() != size)
                faults << name + "the window does not go back to " + sizeOf(size) + " from " +
                              sizeOf(window.size());
        }
    }
    if (window.geometry().topLeft() != opened) {
        moveTo(window, opened);
        settle();
    }
}

/// Gives each empty note in turn a text as long as a usual note's, such as the dates of a rate period, and
/// empties it again: nothing else moves, and the window keeps its size.
void fillingNotes(QWidget& window, QStringList& faults)
{
    const QString usual = "01-03-2017 to 31-03-2017  M";
    for (QLabel* note : window.findChildren<QLabel*>()) {
        if (note->property("role") != "note" || !note->text().isEmpty() || note->window() != &window ||
            !note->isVisibleTo(&window))
            continue;
        settle();
        QList<std::pair<const QWidget*, QRect>> places;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget != note && isShown(*widget, window) && isControl(*widget))
                places.push_back({widget, QRect(widget->mapToGlobal(QPoint()), widget->size())});
        }
        const QSize size = window.size();
        note->setText(usual);
        followParts(window);
        const QString name = "With the empty note " + nameOf(*note) + " filled, ";
        for (const auto& [widget, place] : places) {
            if (const QRect now(widget->mapToGlobal(QPoint()), widget->size());
                now.topLeft() != place.topLeft())
                faults << name + nameOf(*widget) + " moves from " + placeOf(place) + " to " + placeOf(now);
        }
        if (window.size() != size)
            faults << name + "the window goes from " + sizeOf(size) + " to " + sizeOf(window.size());
        note->setText({});
        followParts(window);
    }
}

/// Where each window was at its last look, with the widgets it showed then; and where each window, by its
/// name, was last seen, so that one that opens again can be seen to open there.
struct Seen {
    QPointer<QWidget> window;
    QRect place;
    QList<const QWidget*> parts;
};
QList<Seen> seenWindows;
/// A window's place as last seen, and the program's memory of places it was seen under: a window opens where
/// it was only while that memory lasts.
struct SeenPlace {
    QRect place;
    std::weak_ptr<const ui::WindowPlaces> places;
};
QHash<QString, SeenPlace> lastSeenPlaces;

std::weak_ptr<const ui::WindowPlaces> placesOf(const QWidget& window)
{
    const auto* dialog = dynamic_cast<const ui::WindowDialog*>(&window);
    return dialog ? dialog->places() : std::weak_ptr<const ui::WindowPlaces>();
}

/// A window keeps its size and place while it is used, unless a pane that sizes it comes or goes, and opens
/// where it was last. Any other part comes into room that the window kept.
void changesWhileInUse(const QWidget& window, QStringList& faults)
{
    QList<const QWidget*> parts;
    if (const auto* dialog = dynamic_cast<const ui::WindowDialog*>(&window)) {
        for (const auto& [pane, sizesWindow] : dialog->panes()) {
            if (sizesWindow && pane->isVisibleTo(&window))
                parts << pane;
        }
    }
    // By the window itself, whose lower right corner the buttons keep: the frame around it is the window
    // manager's.
    const QRect place = window.geometry();
    const auto describe = [](const QRect& place) {
        return QString("%1,%2 %3 by %4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    };
    seenWindows.removeIf([](const Seen& seen) { return seen.window.isNull(); });
    const auto earlier = std::find_if(seenWindows.begin(), seenWindows.end(),
                                      [&](const Seen& seen) { return seen.window == &window; });
    if (earlier == seenWindows.end()) {
        const auto last = lastSeenPlaces.constFind(window.objectName());
        const auto places = placesOf(window).lock();
        // By the lower right corner, where its buttons are, unless the screen has no room for it there.
        QRect wanted = place;
        if (last != lastSeenPlaces.cend() && places && last->places.lock() == places)
            wanted.moveBottomRight(last->place.bottomRight());
        if (window.screen()->availableGeometry().contains(wanted.marginsAdded(frameOf(window))) &&
            wanted != place)
            faults << "The window opens at " + describe(place) + ", not where it was last, at " +
                          describe(last->place);
        seenWindows.push_back(Seen{const_cast<QWidget*>(&window), place, parts});
    } else {
        if (earlier->parts == parts && earlier->place != place)
            faults << "The window has gone from " + describe(earlier->place) + " to " + describe(place) +
                          " while in use";
        earlier->place = place;
        earlier->parts = parts;
    }
    if (!window.objectName().isEmpty())
        lastSeenPlaces.insert(window.objectName(), {place, placesOf(window)});
}

} // namespace

QStringList messageFaults(const QWidget& box)
{
    QStringList faults;
    cutTitle(box, faults);
    const QString shown = iconShown(box);
    if (const auto icon = iconOfBox(box); icon && shown != *icon)
        faults << "It shows the icon \"" + shown + "\" in place of \"" + *icon + '"';
    return faults;
}

QStringList layoutFaults(const QWidget& window)
{
    QStringList faults;
    if (window.width() > smallestScreen.width() || window.height() > smallestScreen.height())
        faults << QString("The window is %1 by %2").arg(window.width()).arg(window.height());
    cutTitle(window, faults);
    clippedTexts(window, faults);
    crampedLists(window, faults);
    coveredControls(window, faults);
    outsideTheWindow(window, faults);
    sharedAltKeys(window, faults);
    faults.removeDuplicates();
    return faults;
}

QStringList faultsOfEveryLook(const QString& name)
{
    const QString folder = qEnvironmentVariable("TARNE_SCREENSHOTS");
    return onWindowThread([&] {
        QWidget* window = front();
        if (!window || qobject_cast<QMessageBox*>(window))
            return QStringList();
        QStringList faults;
        int look = 0;
        const auto see = [&](const QString& where) {
            const QString picture = name + (look > 0 ? '-' + QString::number(look + 1) : "");
            const auto save = [&](const QString& suffix) {
                if (!folder.isEmpty()) {
                    QDir().mkpath(folder);
                    window->grab().save(folder + '/' + picture + (suffix.isEmpty() ? "" : '-' + suffix) +
                                        ".png");
                }
            };
            // The picture first, before Tab has moved the focus about.
            save({});
            QStringList seen = layoutFaults(*window);
            if (look == 0)
                changesWhileInUse(*window, seen);
            tabOrder(*window, seen);
            appearingParts(*window, seen, save);
            fillingNotes(*window, seen);
            for (const QString& fault : seen)
                faults << where + fault;
            ++look;
        };
        settleOn(*window);
        see({});
        for (QTabBar* bar : window->findChildren<QTabBar*>()) {
            if (!isShown(*bar, *window))
                continue;
            const int first = bar->currentIndex();
            for (int i = 0; i < bar->count(); ++i) {
                if (i != first && bar->isTabVisible(i) && bar->isTabEnabled(i)) {
                    bar->setCurrentIndex(i);
                    see("On \"" + ui::withoutAltKey(bar->tabText(i)) + "\": ");
                }
            }
            bar->setCurrentIndex(first);
        }
        return faults;
    });
}

void moveToTheTopOfTheScreen()
{
    step([] {
        QWidget& window = frontWindow();
        moveToTheTop(window);
        settle();
        // The user's own move, which the check does not hold against the window.
        for (Seen& seen : seenWindows) {
            if (seen.window == &window)
                seen.place = window.geometry();
        }
        if (const auto last = lastSeenPlaces.find(window.objectName()); last != lastSeenPlaces.end())
            last->place = window.geometry();
    });
}

QRect placeOfTheFrontWindow()
{
    return onWindowThread([] { return frontWindow().geometry(); });
}

QStringList placesOfTheButtons()
{
    return onWindowThread([] {
        QStringList places;
        for (const auto& [button, place] : placesOfButtons(frontWindow()))
            places << nameOf(*button) + " at " + placeOf(place);
        return places;
    });
}

} // namespace driver
