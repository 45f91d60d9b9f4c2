/*
 * Plays a person at the windows for a test. Each action does its work on the windows' thread and
 * returns the user, so that actions can be chained; most go through act, which can also take a
 * picture after each. Questions run on the same thread and hand back plain values, so the test
 * never holds on to a widget. Controls, tabs and list columns are found by their labels, and what
 * cannot be found or used ends the step with a failure. Signing on opens the database and puts a
 * context in force, which the windows then work with.
 */
#include "driver/user.h"

#include "books/schema/schema.h"
#include "driver/looks.h"
#include "driver/widgets.h"
#include "suite/calling.h"
#include "suite/sign_on.h"
#include "ui/message.h"
#include "ui/translator.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace driver {
namespace {

// Asks the window for its focus widget and not the application, because the window knows it even
// while it is not the active one. Without any, the window itself takes the keys.
QWidget& focusedWidget()
{
    QWidget* window = front();
    if (!window)
        fail("No window is open");
    return window->focusWidget() ? *window->focusWidget() : *window;
}

void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Only the press: it may close the window, and nothing here acts on a release.
    QTest::sendKeyEvent(QTest::Press, &focusedWidget(), static_cast<Qt::Key>(key), text, modifiers);
}

// The key code comes from the capital letter and the text from the character as given: "a" is sent
// as Key_A with the text "a". The focus is looked up again for each character, so the rest of the
// text follows if one of them moves it.
void typeText(const QString& text)
{
    for (const QChar character : text)
        sendKey(character.toUpper().unicode(), Qt::NoModifier, character);
}

// Gives a point just inside the first row that has the cell, in the viewport's coordinates: a row
// that begins at 40 gives (4, 44).
QPoint placeOf(QTableView& list, const QString& cell)
{
    turnToTabOf(list);
    if (!list.isEnabled())
        fail("The list is disabled");
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        if (cellsOf(list, row).contains(cell)) {
            // Scrolling comes first, as it changes the row's position in the viewport. The column
            // at the left edge is the target, so that the list does not move sideways.
            list.scrollTo(list.model()->index(row, list.columnAt(0)));
            return {4, list.rowViewportPosition(row) + 4};
        }
    }
    fail("No row has the cell \"" + cell + '"');
}

void savePicture(const QString& name)
{
    const QString folder = qEnvironmentVariable("TARNE_SCREENSHOTS");
    QWidget* window = front();
    if (folder.isEmpty() || !window)
        return;
    // Without a name the picture is called after the window, so a later picture of the same window
    // replaces the earlier one.
    const QString own = window->objectName().isEmpty() ? "message" : window->objectName();
    QDir().mkpath(folder);
    window->grab().save(folder + '/' + (name.isEmpty() ? own : name) + ".png");
}

} // namespace

// Closes the dialogs from the front backwards until the front is no dialog, then signs off. A
// message box that is in front at the start was never answered, and fails the test unless it has
// failed already; boxes that appear during the closing are not reported.
User::~User()
{
    const auto closeFront = [](bool isFirst) {
        auto* dialog = qobject_cast<QDialog*>(front());
        if (const auto* box = qobject_cast<QMessageBox*>(dialog);
            box && isFirst && !testing::Test::HasFailure())
            ADD_FAILURE() << "Unread message: " << box->text().toStdString();
        if (dialog)
            dialog->done(QDialog::Rejected);
        return dialog != nullptr;
    };
    for (bool isFirst = true; onWindowThread([&] { return closeFront(isFirst); });)
        isFirst = false;
    signOff();
    step([] { ui::clearTranslations(); });
    // Settings files in the working folder would otherwise carry over into the next test.
    for (const QString& file : QDir().entryList({"*.INI"}))
        QFile::remove(file);
}

void User::signOff()
{
    // The order matters: the context leaves force before it is destroyed, and it is destroyed
    // before the database that it was made from.
    step([this] {
        suite::GLOBALREQUEST = ui::Request::None;
        suite::putInForce(nullptr);
        context_.reset();
        database_.reset();
    });
}

User& User::signOn(const db::Location& location, const QString& login)
{
    // An open window may still work with the old context and database, so signing on is refused
    // before either is dropped.
    if (!title().isEmpty())
        throw std::runtime_error("Close \"" + title().toStdString() + "\" before signing on again.");
    signOff();
    return act([&] {
        database_ = books::open(location);
        context_ = std::make_unique<suite::Context>(*database_, suite::signOn(*database_, login));
        suite::putInForce(context_.get());
    });
}

User& User::changeLogin(const std::function<void(suite::Login&)>& change)
{
    return act([&] { change(suite::contextInForce().login()); });
}

User& User::act(std::function<void()> work)
{
    step(std::move(work));
    // The picture is taken through step and not through act, which would call itself without end.
    if (qEnvironmentVariableIsSet("TARNE_SCREENSHOTS"))
        screenshot({});
    return *this;
}

User& User::open(std::function<void()> procedure)
{
    return act([procedure = std::move(procedure)] { ui::guarded(procedure); });
}

// The context is fetched when the procedure runs, on the windows' thread, and not when the test
// asks for it.
User& User::open(std::function<void(suite::Context&)> procedure)
{
    return open([procedure = std::move(procedure)] { procedure(suite::contextInForce()); });
}

User& User::focus(const QString& label)
{
    return act([label] { reach(label).setFocus(Qt::OtherFocusReason); });
}

User& User::type(const QString& label, const QString& text)
{
    focus(label);
    step([text] {
        frontWindow();
        QWidget& focused = focusedWidget();
        const auto* box = qobject_cast<const QComboBox*>(&focused);
        // An editable combo box keeps its text in a line edit of its own, so the selection is made
        // there. Backspace then clears the old text, which also makes an empty text leave the
        // field empty.
        QMetaObject::invokeMethod(box && box->lineEdit() ? box->lineEdit() : &focused, "selectAll");
        sendKey(Qt::Key_Backspace, Qt::NoModifier, {});
        typeText(text);
    });
    // Leaving the field with Tab lets the window act on the entry, as it does for a person.
    return key("Tab");
}

User& User::keys(const QString& text)
{
    return act([text] { typeText(text); });
}

User& User::key(const QString& sequence)
{
    return act([sequence] {
        // One key combination is sent; in a sequence of several, such as "Ctrl+K, Ctrl+C", those
        // after the first are ignored.
        const QKeyCombination combination = QKeySequence(sequence)[0];
        sendKey(combination.key(), combination.keyboardModifiers(), {});
        // An Alt key shows its button pressed for a moment before it acts.
        for (QAbstractButton* button :
             front() ? widgetsOf<QAbstractButton>(*front()) : QList<QAbstractButton*>()) {
            if (combination.keyboardModifiers() == Qt::AltModifier && button->isDown()) {
                // Its own timer is made to end that moment now, or it would click a second time later.
                for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(button)) {
                    QTimerEvent elapsed(timer.timerId);
                    QApplication::sendEvent(button, &elapsed);
                }
                return;
            }
        }
    });
}

User& User::press(const QString& button)
{
    return act([button] {
        auto* found = qobject_cast<QAbstractButton*>(&reach(button));
        if (!found)
            fail('"' + button + "\" is no button");
        found->click();
    });
}

User& User::lookUp(const QString& label)
{
    return act([label] {
        // The lookup button has no label of its own: it is the tool button that shares the field's
        // parent.
        auto* button =
            find(label).parentWidget()->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        // Qt ignores a click on a disabled button without a word, so the check turns that into a
        // failure.
        if (!button || !button->isEnabled())
            fail('"' + label + "\" has no usable lookup");
        turnToTabOf(*button);
        button->click();
    });
}

User& User::choose(const QString& label, const QString& choice)
{
    focus(label);
    const auto position = static_cast<int>(choices(label).indexOf(choice));
    if (position < 0)
        throw std::runtime_error(
            ("No \"" + choice + "\" among (" + choices(label).join(", ") + ")").toStdString());
    return act([label, position] {
        auto& box = dynamic_cast<QComboBox&>(reach(label));
        box.setCurrentIndex(position);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so it is emitted here for the windows that listen to it.
        Q_EMIT box.activated(position);
    });
}

User& User::tick(const QString& label, bool ticked)
{
    // A press flips the state, so a control that already has the wanted state is left alone.
    return isTicked(label) == ticked ? *this : press(label);
}

User& User::turnTo(const QString& tab)
{
    return act([tab] {
        const auto [bar, position] = searchTab(tab);
        if (!bar || !bar->isTabEnabled(position))
            fail("No usable tab \"" + tab + '"');
        bar->setCurrentIndex(position);
    });
}

User& User::highlight(const QString& cell, const QString& list)
{
    return act([cell, list] {
        QTableView& view = findList(list);
        const QPoint place = placeOf(view, cell);
        // The simulated click goes straight to the viewport, so the list is given the focus
        // explicitly.
        view.setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place);
    });
}

User& User::doubleClick(const QString& cell, const QString& list)
{
    return highlight(cell, list).act([cell, list] {
        QTableView& view = findList(list);
        // The place is worked out anew, because the highlighting before it may have scrolled or
        // refilled the list.
        const QPoint place = placeOf(view, cell);
        QMouseEvent event(QEvent::MouseButtonDblClick, place, view.viewport()->mapToGlobal(place),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    });
}

User& User::clickHeader(const QString& title, const QString& list)
{
    return act([title, list] {
        const QTableView& view = findList(list);
        for (int i = 0; i < view.model()->columnCount(); ++i) {
            if (!view.isColumnHidden(i) &&
                view.model()->headerData(i, Qt::Horizontal, Qt::AccessibleTextRole) == title) {
                // The signal is emitted with the column's own index, so hidden or moved columns do
                // not shift it.
                Q_EMIT view.horizontalHeader()->sectionClicked(i);
                return;
            }
        }
        fail("No column \"" + title + '"');
    });
}

User& User::closeWindow()
{
    return act([] { frontWindow().close(); });
}

User& User::comeBack()
{
    // Sends the event that a window gets when the user returns to it from another, for windows
    // that refresh themselves then.
    return act([] {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&frontWindow(), &activation);
    });
}

User& User::expectMessage(const QString& text, const std::optional<QString>& caption)
{
    if (caption) {
        step([&] {
            // A missing message passes this check and is reported by answer, which names the
            // expected text.
            if (front() && front()->property("caption").toString() != *caption)
                fail("Expected the caption \"" + *caption + '"');
        });
    }
    return answer("OK", text);
}

User& User::answer(const QString& button, const QString& text)
{
    return act([button, text] {
        const auto* box = qobject_cast<QMessageBox*>(front());
        if (!box)
            fail("Expected the message \"" + text + "\" but there is none");
        auto* pressed = box->findChild<QAbstractButton*>(button);
        // Line breaks count as bars, and a part of the text is enough: "denied !|Another" matches
        // "Access denied !" followed by "Another" on the next line. The replacement works on a
        // copy, so the box keeps its text.
        if (!box->text().replace('\n', '|').contains(text) || !pressed)
            fail("Expected \"" + text + "\" with " + button + " but saw \"" + box->text() + "\" " +
                 box->detailedText());
        // The look is checked before the click, while the box is still shown.
        if (const QStringList faults = messageFaults(*box); !faults.isEmpty())
            fail("The message \"" + box->text() + "\": " + faults.join("; "));
        pressed->click();
    });
}

QString User::title() const
{
    return onWindowThread([] {
        if (!front())
            return QString();
        const QVariant english = frontWindow().property("title");
        // The title property is preferred to the visible title, so a test can expect the same
        // words in either language. With nothing open the title is empty, which signOn relies on.
        return english.isValid() ? english.toString() : frontWindow().windowTitle();
    });
}

QString User::value(const QString& label) const
{
    return onWindowThread([&] {
        const QWidget& widget = find(label);
        // A group of radio buttons answers with the object name of the checked one. With none
        // checked, the text of the widget itself is the answer.
        for (const QRadioButton* radio : widget.findChildren<QRadioButton*>()) {
            if (radio->isChecked())
                return radio->objectName();
        }
        return textOf(widget);
    });
}

bool User::isTicked(const QString& label) const
{
    return onWindowThread([&] { return dynamic_cast<QAbstractButton&>(find(label)).isChecked(); });
}

bool User::canUse(const QString& label) const
{
    return onWindowThread([&] {
        const auto [bar, position] = searchTab(label);
        // A control comes before a tab of the same label; the tab is asked when no control has it.
        return bar && !search(label) ? bar->isTabEnabled(position) : isUsable(find(label));
    });
}

bool User::canSee(const QString& label) const
{
    return onWindowThread([&] { return search(label) != nullptr || searchTab(label).first != nullptr; });
}

QString User::focused() const
{
    return onWindowThread([] {
        for (const QWidget* widget : widgetsOf<QWidget>(frontWindow())) {
            // A control marked as refused comes before the one that has the focus.
            if (widget->property("refused").toBool())
                return widget->objectName();
        }
        return focusedWidget().objectName();
    });
}

QStringList User::choices(const QString& label) const
{
    return onWindowThread([&] {
        const auto& box = dynamic_cast<QComboBox&>(find(label));
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    });
}

QStringList User::rows(const QString& list) const
{
    return onWindowThread([&] {
        const QTableView& view = findList(list);
        QStringList result;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            result << cellsOf(view, row).join('|');
        return result;
    });
}

QStringList User::column(const QString& title, const QString& list) const
{
    return onWindowThread([&] {
        const QTableView& view = findList(list);
        // Row -1 stands for the titles. The position found there is used in each row, so titles
        // and cells must list the same columns in the same order.
        const auto place = cellsOf(view, -1).indexOf(title);
        if (place < 0)
            fail("No column \"" + title + '"');
        QStringList result;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            result << cellsOf(view, row)[place];
        return result;
    });
}

bool User::showsWhole(const QString& title, const QString& list) const
{
    return onWindowThread([&] {
        const QTableView& view = findList(list);
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            if (view.model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole) != title)
                continue;
            for (int row = 0; row < view.model()->rowCount(); ++row) {
                const QString text = view.model()->index(row, column).data().toString();
                // A cell leaves a few points on each side of its text.
                if (view.fontMetrics().horizontalAdvance(text) + 8 > view.columnWidth(column))
                    return false;
            }
            return true;
        }
        fail("No column \"" + title + '"');
    });
}

QStringList User::headers(const QString& list) const
{
    return onWindowThread([&] { return cellsOf(findList(list), -1); });
}

QString User::highlighted(const QString& list) const
{
    return onWindowThread([&] {
        const QTableView& view = findList(list);
        const QModelIndexList selected = view.selectionModel()->selectedIndexes();
        // The first selected cell decides the row, and with nothing selected the answer is empty.
        return selected.isEmpty() ? QString() : cellsOf(view, selected.front().row()).join('|');
    });
}

QStringList User::texts() const
{
    return onWindowThread([] {
        QStringList result{frontWindow().windowTitle()};
        for (const QWidget* widget : widgetsOf<QWidget>(frontWindow())) {
            result << textOf(*widget);
            const auto* bar = qobject_cast<const QTabBar*>(widget);
            for (int i = 0; bar && i < bar->count(); ++i)
                result << (bar->isTabVisible(i) ? ui::withoutAltKey(bar->tabText(i)) : QString());
        }
        result.removeAll(QString());
        return result;
    });
}

User& User::screenshot(const QString& name)
{
    step([&] { savePicture(name); });
    return *this;
}

} // namespace driver
