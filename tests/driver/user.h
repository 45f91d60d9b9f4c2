#pragma once

#include "driver/window_thread.h"
#include "suite/context.h"
#include "support/printers.h"

#include <QStringList>

#include <memory>

namespace driver {

/// Works the front window as a person does, through its real widgets.
///
/// Controls are found by their English label or text without the "&", on whatever tab they stand; "Amount:#2"
/// is the second of that name, and a list is found by named() or its number, "#2". A step that cannot be
/// done (no such control, a disabled one, a message box in the way) throws and so ends the test.
///
/// With TARNE_SCREENSHOTS naming a folder, each step leaves a picture of the front window there.
class User {
public:
    User() = default;
    /// Closes whatever is still open. A message box that nobody has read fails the test.
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    /// Connects on the windows' thread and puts a context for this login in force.
    User& signOn(const db::Location& location, const QString& login);
    /// Changes the context in force, such as its period or defaults.
    User& changeLogin(const std::function<void(suite::Login&)>& change);

    /// Calls a procedure, as a menu does. A window that it opens stays open for the next steps.
    User& open(std::function<void()> procedure);
    User& open(std::function<void(suite::Context&)> procedure);

    /// Replaces an entry's text and leaves it with Tab.
    User& type(const QString& label, const QString& text);
    /// Types into whatever has the focus.
    User& keys(const QString& text);
    /// One key, such as "Tab", "Return", "Del", "Ctrl+F8" or "Alt+I".
    User& key(const QString& sequence);
    User& focus(const QString& label);
    User& press(const QString& button);
    /// Presses the "..." beside an entry.
    User& lookUp(const QString& label);
    User& choose(const QString& label, const QString& choice);
    /// A check box or a radio button.
    User& tick(const QString& label, bool ticked = true);
    User& turnTo(const QString& tab);
    /// Clicks the first row that has a cell with this text.
    User& highlight(const QString& cell, const QString& list = {});
    User& doubleClick(const QString& cell, const QString& list = {});
    User& clickHeader(const QString& title, const QString& list = {});
    /// The window's close box.
    User& closeWindow();
    /// Leaves the window and comes back to it.
    User& comeBack();

    /// The message box in front must contain this text ("|" for a line break); it is closed with OK.
    User& expectMessage(const QString& text, const std::optional<QString>& caption = {});
    /// The same for a question, which is given this answer.
    User& answer(const QString& button, const QString& text = {});

    /// The front window's title in English; empty when none is open.
    QString title() const;
    QString value(const QString& label) const;
    bool isTicked(const QString& label) const;
    /// Can be pressed or typed in. These two also know tabs.
    bool canUse(const QString& label) const;
    bool canSee(const QString& label) const;
    /// The field at which the last action was refused, or else the control with the focus.
    QString focused() const;
    QStringList choices(const QString& label) const;
    /// The rows read so far, each with its visible cells joined by "|". A mark is an "x".
    QStringList rows(const QString& list = {}) const;
    QStringList column(const QString& title, const QString& list = {}) const;
    QStringList headers(const QString& list = {}) const;
    /// Whether the column is wide enough to show each of its cells whole.
    bool showsWhole(const QString& title, const QString& list = {}) const;
    QString highlighted(const QString& list = {}) const;
    /// Every visible text of the window as it is shown: title, labels, buttons, tabs and values.
    QStringList texts() const;

    /// What the report in the preview says, page after page: a line for each row, with " | " between its
    /// cells.
    QStringList reportLines() const;
    /// Presses "Save as PDF" in the preview and gives this file name. That is a real print.
    User& savePdf(const QString& path = "report.pdf");

    /// Saves a picture of the front window under this name, when TARNE_SCREENSHOTS is set.
    User& screenshot(const QString& name);

private:
    User& act(std::function<void()> work);
    void signOff();

    std::unique_ptr<db::Database> database_;
    std::unique_ptr<suite::Context> context_;
};

} // namespace driver
