#include "driver/desktop.h"

#include "driver/widgets.h"
#include "driver/window_thread.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>

#include <cstring>

namespace driver {

xcb_connection_t* desktop()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
}

namespace {

/// The question put to the window manager: the frame that it would give a window of ours that is never
/// shown. The manager answers by setting the window's _NET_FRAME_EXTENTS, which the program hears of as a
/// change of that property. Events reach the program in the order the server made them, so by the time the
/// answer is handled, so is everything that the manager did before it, in answer to the program's earlier
/// requests. The question goes on the program's own connection, behind those requests.
class Question : public QAbstractNativeEventFilter {
public:
    explicit Question(xcb_connection_t* connection) : connection_(connection)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        root_ = screen->root;
        window_ = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        request_ = atom("_NET_REQUEST_FRAME_EXTENTS");
        extents_ = atom("_NET_FRAME_EXTENTS");
    }

    /// Puts the question once more, and gives the number of answers that it waits for.
    long ask()
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = request_;
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        return ++asked_;
    }

    long answered() const { return answered_; }
    /// How often a window of the program's has been framed, shown, hidden, moved or given a new size, or
    /// its frame has changed, as far as the events handled by now tell.
    long changes() const { return changes_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window != window_) {
                changes_ += change->atom == extents_ ? 1 : 0;
                return false;
            }
            answered_ += change->atom == extents_ ? 1 : 0;
            return true;
        }
        case XCB_CONFIGURE_NOTIFY:
            // The manager tells the question's window where it would stand, which is nobody else's business.
            if (static_cast<const xcb_configure_notify_event_t*>(message)->window == window_)
                return true;
            ++changes_;
            return false;
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_REPARENT_NOTIFY: ++changes_; return false;
        default: return false;
        }
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        const auto reply = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    long asked_ = 0;
    long answered_ = 0;
    long changes_ = 0;
};

/// One for the program's whole run: the filter must outlive every event that the windows' thread handles.
Question& question(xcb_connection_t* connection)
{
    static Question* const question = [&] {
        auto* made = new Question(connection);
        qApp->installNativeEventFilter(made);
        return made;
    }();
    return *question;
}

QString seconds(std::chrono::milliseconds patience)
{
    return QString::number(patience.count() / 1000.0, 'g', 3) + " s";
}

QString placeOf(const QRect& place)
{
    return QString("%1,%2 %3 by %4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

QString nameOf(const QWidget& window)
{
    if (!window.objectName().isEmpty())
        return window.objectName();
    return QString(window.metaObject()->className()) + " \"" + window.windowTitle() + '"';
}

/// A shown window where the program has it, and where the screen shows its frame.
struct Seen {
    const QWidget* window = nullptr;
    QString name;
    QRect place;
    std::optional<QRect> frame;

    bool operator==(const Seen& other) const
    {
        return window == other.window && place == other.place && frame == other.frame;
    }
    QString describe() const
    {
        return placeOf(place) + ", framed " + (frame ? "at " + placeOf(*frame) : QString("not yet"));
    }
};

QList<Seen> shownWindows()
{
    QList<Seen> shown;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle())
            shown.push_back({window, nameOf(*window), window->geometry(), frameOnDesktop(*window)});
    }
    return shown;
}

/// In words, what differs between two sights of the desktop.
QString changeBetween(const QList<Seen>& before, const QList<Seen>& after)
{
    QStringList changes;
    for (const Seen& now : after) {
        const auto earlier = std::find_if(before.begin(), before.end(),
                                          [&](const Seen& seen) { return seen.window == now.window; });
        if (earlier == before.end())
            changes << '"' + now.name + "\" came at " + now.describe();
        else if (!(*earlier == now))
            changes << '"' + now.name + "\" went from " + earlier->describe() + " to " + now.describe();
    }
    for (const Seen& then : before) {
        if (std::none_of(after.begin(), after.end(),
                         [&](const Seen& seen) { return seen.window == then.window; }))
            changes << '"' + then.name + "\" went away";
    }
    return changes.join("; ");
}

bool isFramed(xcb_connection_t* connection, const QWidget& window)
{
    const auto client = static_cast<xcb_window_t>(window.windowHandle()->winId());
    return frameAround(connection, client) != client;
}

/// Lets the window manager and the program answer each other until one whole exchange changes nothing, and
/// `window`, if given, is framed. Gives what it gave up on, or nothing once all is still. A window can come
/// back to where it was within one exchange, so the exchange must also have brought no event of a change.
std::optional<QString> unrest(const QWidget* window, std::chrono::milliseconds patience)
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    xcb_connection_t* connection = desktop();
    if (!connection)
        return std::nullopt;
    // Nothing is deleted meanwhile: the checks hold on to the windows' widgets.
    const StillWorking working;
    const QDeadlineTimer deadline(patience);
    const Question& asked = question(connection);
    QList<Seen> before = shownWindows();
    for (;;) {
        const long changes = asked.changes();
        // Each question has all the patience to itself: one that comes late is answered all the same.
        if (!windowManagerAnswers(patience))
            return "The window manager did not answer within " + seconds(patience);
        const QList<Seen> after = shownWindows();
        const bool framed = !window || !window->isVisible() || isFramed(connection, *window);
        if (after == before && asked.changes() == changes && framed)
            return std::nullopt;
        if (deadline.hasExpired()) {
            if (!framed)
                return "The window manager did not frame \"" + nameOf(*window) + "\" within " +
                       seconds(patience);
            const QString change = changeBetween(before, after);
            return "The windows did not hold still within " + seconds(patience) + ": " +
                   (change.isEmpty() ? "they kept moving, and were back where they were when it gave up"
                                     : change);
        }
        before = after;
    }
}

} // namespace

bool windowManagerAnswers(std::chrono::milliseconds patience)
{
    xcb_connection_t* connection = desktop();
    if (!connection)
        return true;
    Question& asked = question(connection);
    const long wanted = asked.ask();
    const QDeadlineTimer deadline(patience);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (asked.answered() >= wanted) {
            // What the answer's events have set going, such as a window's new place, is handed on now.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        }
        if (deadline.hasExpired())
            return false;
        // The answer comes within a millisecond or two; this only keeps the wait from spinning.
        QThread::usleep(100);
    }
}

xcb_window_t frameAround(xcb_window_t client, xcb_window_t root,
                         const std::function<std::optional<xcb_window_t>(xcb_window_t)>& parentOf)
{
    xcb_window_t frame = client;
    for (;;) {
        const std::optional<xcb_window_t> parent = parentOf(frame);
        if (!parent)
            return client;
        if (*parent == XCB_NONE || *parent == root)
            return frame;
        frame = *parent;
    }
}

xcb_window_t frameAround(xcb_connection_t* connection, xcb_window_t client)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return frameAround(client, root, [&](xcb_window_t window) -> std::optional<xcb_window_t> {
        const auto tree =
            owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return std::nullopt;
        return tree->parent;
    });
}

std::optional<QRect> frameOnDesktop(const QWidget& window)
{
    xcb_connection_t* connection = desktop();
    if (!connection || !window.isWindow() || !window.windowHandle())
        return std::nullopt;
    const auto client = static_cast<xcb_window_t>(window.windowHandle()->winId());
    const xcb_window_t frame = frameAround(connection, client);
    if (frame == client)
        return std::nullopt;
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    if (!geometry)
        return std::nullopt;
    const int border = geometry->border_width;
    const QRect place(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
    if (!place.contains(window.geometry()) || place == window.geometry())
        return std::nullopt;
    return place;
}

void settle(std::chrono::milliseconds patience)
{
    if (const auto restless = unrest(nullptr, patience))
        ADD_FAILURE() << qPrintable(*restless);
}

void settleOn(const QWidget& window, std::chrono::milliseconds patience)
{
    if (const auto restless = unrest(&window, patience))
        ADD_FAILURE() << "Before the first look at \"" << qPrintable(nameOf(window))
                      << "\": " << qPrintable(*restless);
}

bool isInThisShare(const QString& windowName)
{
    const int shares = qEnvironmentVariableIntValue("TARNE_DESKTOP_SHARDS");
    if (shares <= 1)
        return true;
    // FNV-1a: the same share for the same name in every run, which Qt's seeded hash would not give.
    std::uint32_t hash = 2166136261u;
    for (const char byte : windowName.toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return static_cast<int>(hash % static_cast<std::uint32_t>(shares)) ==
           qEnvironmentVariableIntValue("TARNE_DESKTOP_SHARD");
}

bool isFrontInThisShare()
{
    return isInThisShare(onWindowThread([] {
        const QWidget* shown = front();
        return shown ? shown->objectName() : QString();
    }));
}

} // namespace driver
