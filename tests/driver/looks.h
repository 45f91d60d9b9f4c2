#pragma once

#include <QStringList>

class QWidget;

// What a person would call badly laid out, found from the widgets themselves.

namespace driver {

/// Each fault of the window as it shows now, in words: a text that does not fit its control, a list that
/// scrolls across although the window could show all its columns, controls that cover one another, a control
/// outside the window, an Alt key that two controls share, a window larger than the smallest screen we design
/// for. Only what is shown counts, so each tab is a look of its own.
/// Runs on the windows' thread.
QStringList layoutFaults(const QWidget& window);

/// The faults of a message box: a title that is cut off, and an icon other than the one its window names.
QStringList messageFaults(const QWidget& box);

/// Turns to every tab of the front window in turn, and gives the faults of each look, each behind the tab's
/// name. In each look, Tab must visit every usable control once in reading order, and showing any hidden
/// pane must leave the buttons where they were, on the screen, and the window's size as it was once the
/// pane hides again. With TARNE_SCREENSHOTS set, it leaves a picture of each look there, as `name`, `name-2`,
/// and so on.
QStringList faultsOfEveryLook(const QString& name);

} // namespace driver
