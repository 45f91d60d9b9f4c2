#pragma once

#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The desktop that tools/with-desktop gives: a virtual screen whose window manager frames and places the
// windows in its own time. Whoever waits for it waits for its answer, never for a stretch of the clock.

namespace driver {

/// The connection to the desktop's screen, or nothing while the windows are shown off screen.
xcb_connection_t* desktop();

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply>
Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

/// Asks the window manager a question that it takes in turn with everything the program asked of it before,
/// and returns true once its answer has been handled here, and with it all that the manager did before
/// answering; false when it has not answered within `patience`. Off a desktop there is nobody to ask.
/// Runs on the windows' thread.
bool windowManagerAnswers(std::chrono::milliseconds patience);

/// The window that the window manager has put the client in, straight under the root: the client itself
/// while it has none, and also when some window on the way can no longer be asked for its parent, as when
/// it is gone meanwhile.
xcb_window_t frameAround(xcb_connection_t* connection, xcb_window_t client);
/// The same over a tree told by `parentOf`, which gives nothing for a window it cannot tell.
xcb_window_t frameAround(xcb_window_t client, xcb_window_t root,
                         const std::function<std::optional<xcb_window_t>(xcb_window_t)>& parentOf);

/// Where the window stands on the screen with the frame that the window manager has put around it, as the
/// desktop has it; nothing while the manager has not framed it yet, or has only begun to, with a frame that
/// does not yet hold the window. The widget's own frame geometry keeps the frame that it found when first
/// asked, which on a busy desktop can be from before the manager had framed the window.
std::optional<QRect> frameOnDesktop(const QWidget& window);

/// Lays out what waits to be laid out and, on a desktop, waits until the window manager and the program have
/// answered each other and no window moves any more. A desktop that does not come to rest within `patience`
/// fails the test with what was still changing.
void settle(std::chrono::milliseconds patience = std::chrono::seconds(10));

/// As settle(), and on a desktop also until the window manager has framed the window: a first look before
/// the manager has answered would see where the program asked the window to be, and not where it is. When it
/// gives up, it fails the test with what it waited for and what it saw last.
void settleOn(const QWidget& window, std::chrono::milliseconds patience = std::chrono::seconds(10));

/// Whether the looks at the window of this name belong to this run. The desktop checks are shared out
/// between several screens, each told its share by TARNE_DESKTOP_SHARD, counted from 0, of
/// TARNE_DESKTOP_SHARDS; every look at one window falls to the same share, in the order that one run would
/// take them, so that a window opened again is still seen to open where it was. Without them, all do.
bool isInThisShare(const QString& windowName);
/// Whether the looks at the window in front belong to this run.
bool isFrontInThisShare();

} // namespace driver
