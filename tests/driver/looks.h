#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// What a person would call badly laid out, found from the widgets themselves.

namespace driver {

/// Each fault of the window as it shows now, in words: a text that does not fit its control, a list that
/// scrolls across, controls that cover one another, a control outside the window, an Alt key that two
/// controls share, a window larger than the smallest screen we design for. Only what is shown counts, so
/// each tab is a look of its own.
/// Runs on the windows' thread.
QStringList layoutFaults(const QWidget& window);

/// The faults of a message box: a title that is cut off, and an icon other than the one its window names. A
/// title is measured as the title bar shows it: on a desktop as its window manager has it, elsewhere with the
/// program's name behind, as a desktop would add it.
QStringList messageFaults(const QWidget& box);

/// Turns to every tab of the front window in turn, and gives the faults of each look, each behind the tab's
/// name. In each look, Tab must visit every usable control once in reading order, and showing any hidden
/// pane, or the notice under the body, must leave the buttons where they were, on the screen, and the
/// window's size as it was once the part hides again, also with the window at the top of the screen; a pane
/// that sizes its window makes it taller by its own height instead. An empty note that fills moves nothing.
/// A window seen before must not have moved or changed its size meanwhile, unless a part of it has come or
/// gone or what it shows needs more room, and a window opened again opens where it was last. With
/// TARNE_SCREENSHOTS set, it leaves a picture of each look there, as `name`, `name-2`, and so on.
QStringList faultsOfEveryLook(const QString& name);

/// Moves the front window up to the top of the screen, as a user may drag a tall one.
void moveToTheTopOfTheScreen();
/// Each button at the foot of the front window with its place on the screen, as "OK at 789,296".
QStringList placesOfTheButtons();
/// Where the front window stands on the screen, without the window manager's frame.
QRect placeOfTheFrontWindow();

} // namespace driver
