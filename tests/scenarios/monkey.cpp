/*
 * Works the window in front with randomly chosen input. `doAnything` lets `plan` pick a control or
 * key and turn it into a `Deed`, then runs the deed's steps one by one for as long as the same
 * window stays in front. Every choice is drawn from the caller's `Chooser`, so adding, dropping or
 * reordering a draw changes all that follow. `closeEverything` then rejects dialog after dialog
 * until none is left.
 */
#include "scenarios/monkey.h"

#include "driver/widgets.h"
#include "driver/window_thread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>

namespace scenarios {
namespace {

using driver::front;
using driver::onWindowThread;

// clang-format off
const QStringList hostileTexts{
    "", " ", "'", "\"", "'; DROP TABLE GLCOA; --", "%", "_", "\\", "?", "%1 %2", "a|b", "&&", "../../x",
    "<b>x</b><img src=x>", "Ünï 漢字 😀", QString(10'000, 'W'), QString(10'000, '9'),
    "-1", "0", "255", "32768", "2147483647", "-2147483648", "99999999999999", "999999999999999999999999",
    "0.000000001", "1e308", "nan", "1,2.3,4", "31-02-2017", "00-00-0000", "31-12-9999", "01-01-0001",
};
/// Without these no form would ever get as far as saving.
const QStringList likelyTexts{
    "1", "2", "3", "12", "50", "100", "X", "NEW", "01", "02", "HQ", "GJ", "MAIN", "STD", "IDR", "USD", "ADM",
    "SUPER", "RENT", "CI", "01.1000", "01.5100", "01.1110", "15-03-2017", "31-03-2017",
};
const QStringList keys{
    "Tab", "Return", "Esc", "Ins", "Del", "Up", "Down", "PgDown", "Home", "End", "Space", "F2", "Ctrl+Return",
    "Ctrl+'", "Ctrl+F8",
};
// clang-format on

/// What is to be done, in steps, since any of them may bring up another window. The rest is then dropped.
struct Deed {
    QString words;
    // Run after `plan` has returned, so they must capture by value.
    std::vector<std::function<void()>> steps;
};

// The list must not be empty, as there would be no position to draw.
template <class List>
auto anyOf(const List& list, const Chooser& choose)
{
    return list[choose(static_cast<int>(list.size()))];
}

void sendKey(QKeyCombination key, const QString& text = {})
{
    // The text travels with a single key press, so even 10,000 characters arrive at once.
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    QApplication::sendEvent(front()->focusWidget() ? front()->focusWidget() : front(), &event);
}

Deed pressKey(const QString& key)
{
    return {"key " + key, {[key] { sendKey(QKeySequence(key)[0]); }}};
}

Deed typeIn(QWidget* entry, const Chooser& choose)
{
    const QString text = anyOf(choose(2) == 0 ? hostileTexts : likelyTexts, choose);
    Deed deed{"type [" + text.left(30) + "] in",
              {[=] { entry->setFocus(); },
               [=] {
                   // Called by name because `QLineEdit` and `QPlainTextEdit` share no base class
                   // with this slot.
                   QMetaObject::invokeMethod(entry, "selectAll");
                   // Typing replaces the selection, but an empty text would leave it standing, so
                   // Backspace clears the entry instead.
                   sendKey(text.isEmpty() ? Qt::Key_Backspace : Qt::Key_unknown, text);
               }}};
    // Three times in four the entry is also left.
    if (choose(4) != 0)
        deed.steps.emplace_back([] { sendKey(Qt::Key_Tab); });
    return deed;
}

Deed chooseIn(QComboBox* box, const Chooser& choose)
{
    const int position = choose(std::max(box->count(), 1));
    return {QString("choose %1 in").arg(position),
            {[=] { box->setFocus(); },
             [=] {
                 // An empty box still gets position 0, which is caught here, as is a box that has
                 // shrunk since the choice.
                 if (position >= box->count())
                     return;
                 box->setCurrentIndex(position);
                 // `setCurrentIndex` does not emit this signal, which Qt keeps for a choice made
                 // by the user.
                 Q_EMIT box->activated(position);
             }}};
}

Deed clickIn(QTableView* list, const Chooser& choose)
{
    const int column = choose(std::max(list->model()->columnCount(), 1));
    if (choose(5) == 0 && !list->isColumnHidden(column))
        return {"sort", {[=] { Q_EMIT list->horizontalHeader()->sectionClicked(column); }}};
    // Only the first twelve rows are drawn from: 40 rows give 0 to 11, and an empty list gives 0.
    const int row = choose(std::clamp(list->model()->rowCount(), 1, 12));
    const auto mouse = [=](QEvent::Type type) {
        return [=] {
            // Worked out when the step runs, since an earlier step may have scrolled the list.
            const QPoint place(4, list->rowViewportPosition(row) + 4);
            QMouseEvent event(type, place, list->viewport()->mapToGlobal(place), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        };
    };
    Deed deed{
        QString("click row %1 of").arg(row),
        {[=] { list->setFocus(); }, mouse(QEvent::MouseButtonPress), mouse(QEvent::MouseButtonRelease)}};
    if (choose(3) == 0) {
        deed.words.prepend("double-");
        deed.steps.emplace_back(mouse(QEvent::MouseButtonDblClick));
    }
    return deed;
}

Deed deedOn(QWidget* widget, const Chooser& choose)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return {"press", {[button] { button->click(); }}};
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return chooseIn(box, choose);
    if (auto* list = qobject_cast<QTableView*>(widget))
        return clickIn(list, choose);
    // Must suit whatever `isControl` admits and no branch above takes: the two kinds of text
    // entry.
    return typeIn(widget, choose);
}

bool isControl(const QWidget* widget)
{
    return widget->inherits("QAbstractButton") || widget->inherits("QComboBox") ||
           widget->inherits("QTableView") || widget->inherits("QLineEdit") ||
           widget->inherits("QPlainTextEdit");
}

Deed plan(const Chooser& choose)
{
    QWidget* window = front();
    if (window->inherits("QFileDialog") || window->inherits("QAbstractPrintDialog"))
        return {"cancel", {[window] { window->close(); }}};

    // The ways out are mostly passed over, or few visits would get anywhere.
    const bool stays = choose(6) != 0 && !window->inherits("QMessageBox");
    auto controls = driver::widgetsOf<QWidget>(*window);
    controls.removeIf([stays](const QWidget* widget) {
        static const QStringList waysOut{"Cancel", "Exit", "Close", "Help"};
        return !isControl(widget) || !driver::isUsable(*widget) ||
               (stays && waysOut.contains(widget->objectName()));
    });
    // With no control left a key is the only choice; otherwise it is taken one time in eight.
    if (controls.isEmpty() || choose(8) == 0)
        return pressKey(anyOf(keys, choose));

    QWidget* control = anyOf(controls, choose);
    Deed deed = deedOn(control, choose);
    // Completes the phrase, as in: press "Exit".
    deed.words += " \"" + control->objectName() + '"';
    // Goes first, since the control may be on a tab that is not showing.
    deed.steps.insert(deed.steps.begin(), [control] { driver::turnToTabOf(*control); });
    return deed;
}

} // namespace

bool tellsOfDefect(const QString& message)
{
    // Tied to the wording of the messages: if that changes, defects pass unnoticed.
    return message.contains("failed unexpectedly") || message.contains("could not carry out the request");
}

QString frontMessage()
{
    return onWindowThread([] {
        const auto* box = qobject_cast<QMessageBox*>(front());
        // The blank keeps the result from being empty even for a box without text, so
        // `closeEverything` still counts it as a message.
        return box ? box->text() + ' ' + box->detailedText() : QString();
    });
}

QString doAnything(const Chooser& choose)
{
    QPointer<QWidget> window;
    const Deed deed = onWindowThread([&] {
        window = front();
        return plan(choose);
    });
    for (const auto& part : deed.steps) {
        driver::step([window, part] {
            // A deleted window leaves the pointer null, which would equal `front()` once nothing
            // is open; hence the first test.
            if (window && window == front())
                part();
        });
    }
    return deed.words;
}

Leftovers closeEverything()
{
    Leftovers seen;
    for (int round = 0; onWindowThread(front); ++round) {
        // Stops a window that keeps reopening from looping forever, after 200 dismissals.
        if (round == 200)
            throw std::runtime_error("The windows do not close: " + seen.messages.value(0).toStdString());
        if (const QString message = frontMessage(); message.isEmpty())
            ++seen.windows;
        else
            seen.messages << message;
        // Comes after the message is read, since it dismisses the box. A front window that is no
        // `QDialog` makes the cast throw.
        driver::step([] { dynamic_cast<QDialog&>(*front()).done(QDialog::Rejected); });
    }
    return seen;
}

} // namespace scenarios
