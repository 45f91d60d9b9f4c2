// A window's life: opening, the user's actions with the refresh after each, and closing.

#include "ui/window.h"

#include "db/error.h"
#include "ui/list.h"
#include "ui/lists/list_state.h"
#include "ui/lists/list_view.h"
#include "ui/translator.h"
#include "ui/widgets/alt_keys.h"
#include "ui/widgets/window_dialog.h"
#include "ui/widgets/window_stack.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyle>

#include <list>

namespace ui {
namespace {

// Members are destroyed in reverse order, so the window goes before the companion and may use it
// up to its own end.
struct Beside {
    std::shared_ptr<void> companion;
    std::unique_ptr<Window> window;
};

std::list<Beside> besides;
bool lastWasRefused = false;

} // namespace

Window::Window(Host& host, QString name, Text title)
    : host_(host), name_(std::move(name)), title_(std::move(title))
{
}

Window::~Window() = default;

Response Window::run()
{
    const WatchedConnection watched(db());
    expectNoTransaction();
    if (!admit())
        return Response::Cancelled;
    // finish() runs whether or not the window opened, so cleanUp() and closed() also follow a
    // prepare() that failed or already gave a response.
    if (open())
        dialog_->exec();
    finish();
    // A window opened while this one ran may have been refused and left the flag set;
    // wasLastRefused() is to speak of this one.
    lastWasRefused = false;
    return response_;
}

void Window::runBeside(std::unique_ptr<Window> window, std::shared_ptr<void> companion)
{
    if (!window->admit())
        return;
    if (!window->open()) {
        window->finish();
        return;
    }
    // It goes once its last event has been handled.
    QObject::connect(
        window->dialog_.get(), &QDialog::finished, qApp,
        [] { finishBeside([](const Window& running) { return running.dialog_->isHidden(); }); },
        Qt::QueuedConnection);
    window->dialog_->show();
    besides.push_back({std::move(companion), std::move(window)});
}

void Window::closeAllBeside()
{
    finishBeside([](const Window&) { return true; });
}

void Window::finishBeside(bool (*isDue)(const Window&))
{
    // Taken out first, since finishing may show a box, behind which further events are handled.
    std::list<Beside> due;
    // The iterator moves on before the splice takes its node to the other list. A nested call,
    // from events behind a box, then no longer finds a window that is already being finished. The
    // windows themselves are destroyed with due at the end.
    for (auto next = besides.begin(); next != besides.end();) {
        if (const auto each = next++; isDue(*each->window))
            due.splice(due.end(), besides, each);
    }
    for (const Beside& each : due)
        each.window->finish();
}

bool Window::wasLastRefused()
{
    return lastWasRefused;
}

bool Window::admit()
{
    const bool admitted = rightsList_.isEmpty() || has(rightsList_.front());
    if (!admitted)
        tell({"Access is restricted.|You have no right to open this window.", "Access Restricted",
              Icon::Stop});
    lastWasRefused = !admitted;
    return admitted;
}

/// Says whether there is a window to show.
bool Window::open()
{
    // Counts as a running action, so that perform() calls made while opening run directly, and
    // activated() and highlightMoved() do nothing until the window is ready.
    const QScopedValueRollback busy(runningActions_, 1);
    const bool opened = guarded([this] {
        prepare();
        if (response_ != Response::None)
            return;
        readState();
        opening();
        if (response_ != Response::None)
            return;
        createDialog();
        refresh();
        dialog_->fitToContent();
        moveFocus();
    });
    // Set only now: moveFocus() above still saw false and so looked for a first control, and
    // close() skips checkClose() until then. An opening that failed or gave a response leaves it
    // false, so finish() saves no layouts and counts nothing down.
    wasShown_ = opened && response_ == Response::None;
    if (wasShown_ && isCounted_)
        host_.countWindow(name_, true);
    return wasShown_;
}

void Window::createDialog()
{
    helpButton();
    if (!rightsList_.isEmpty()) {
        action("Rights").key("Ctrl+F8").evenInView().leavesEditPending().does(
            [this] { host_.editRights(accessName_, rightsList_); });
    }
    dialog_ = std::make_unique<WindowDialog>(*this);
    for (const auto& control : controls_) {
        auto* action = dynamic_cast<Action*>(control.get());
        if (action && !action->key_.isEmpty())
            new QShortcut(QKeySequence(action->key_), dialog_.get(), dialog_.get(),
                          [action] { action->trigger(); });
    }
}

// The order matters: layouts are saved while the lists' widgets still exist, the controls let go
// of their widgets before the dialog destroys them, and the caller is read from the dialog
// beforehand. cleanUp() and closed() are guarded apart, so that each gets its turn.
void Window::finish()
{
    const QScopedValueRollback busy(runningActions_, 1);
    if (response_ == Response::None)
        response_ = Response::Cancelled;
    QWidget* caller = dialog_ ? dialog_->parentWidget() : nullptr;
    if (wasShown_) {
        guarded([this] {
            for (ListBase* list : lists_)
                list->saveLayout();
        });
    }
    for (Control* control : placed_)
        control->widget_ = nullptr;
    pendingEdit_ = nullptr;
    dialog_.reset();
    returnTo(caller);
    guarded([this] { cleanUp(response_); });
    guarded([this] { closed(response_); });
    if (wasShown_ && isCounted_)
        host_.countWindow(name_, false);
}

// Runs a user's action, from clearing the old mark and notice to closing or refreshing the window.
// Called inside another action, it only runs the handler: a refusal passes on to the outer call,
// which also does the refresh for both.
bool Window::perform(const Handler& action, Judges judges)
{
    // Inside another action, a refusal ends that one too.
    if (runningActions_ > 0) {
        action();
        return true;
    }
    if (response_ != Response::None)
        return false;
    const WatchedConnection watched(db());
    const QScopedValueRollback busy(runningActions_, 1);
    if (dialog_)
        dialog_->noteUse();
    mark(nullptr);
    showNotice({});
    const auto highlightedBefore = highlighted();
    // A refresh that throws here ends the action before it has begun, so nothing is done on a
    // state that could not be read.
    const bool done = guarded([&] {
        // What the action may do is judged on the state as it is now, also after a failed refresh.
        if (isStale_ && judges == Judges::State)
            refresh();
        action();
    });
    if (response_ != Response::None) {
        dialog_->done(QDialog::Accepted);
    } else {
        refreshQuietly(true);
        // The rows that the buttons work on are others now than the user saw when pressing.
        if (dialog_ && highlighted() != highlightedBefore)
            dialog_->noteTargetsMoved();
        moveFocus();
    }
    return done;
}

// Takes the highlight last announced by each list, in the order of lists_, so that perform() can
// compare the whole before and after an action.
std::vector<std::optional<std::vector<Value>>> Window::highlighted() const
{
    std::vector<std::optional<std::vector<Value>>> rows;
    for (const ListBase* list : lists_)
        rows.push_back(list->state_->announced);
    return rows;
}

bool Window::acceptPendingEdit()
{
    return !pendingEdit_ || perform([this] { pendingEdit_->takeEdit(); });
}

bool Window::isEditPending() const
{
    return pendingEdit_ && pendingEdit_->isChangedByTyping();
}

void Window::startEdit(Field& field)
{
    if (runningActions_ > 0 || !acceptPendingEdit())
        return;
    pendingEdit_ = &field;
    mark(nullptr);
}

void Window::focusLeftEdit()
{
    if (runningActions_ == 0 && pendingEdit_ && dialog_->focusWidget() != pendingEdit_->focusWidget())
        acceptPendingEdit();
}

void Window::pressEnter()
{
    // A field with its own Enter handler keeps the key to itself: even when its edit is refused,
    // the default action is not triggered.
    if (Field* field = focusedField(); field && field->onEnter_) {
        if (acceptPendingEdit())
            perform(field->onEnter_);
        return;
    }
    if (!acceptPendingEdit())
        return;
    for (Control* control : placed_) {
        auto* action = dynamic_cast<Action*>(control);
        if (action && action->isDefault_ && action->isUsable()) {
            action->trigger();
            return;
        }
    }
}

// Any step may throw a refusal, which leaves response_ unset and so the window open. onOk_ runs,
// through complete(), only when the checks, confirm() and checkClose() have passed. In view mode
// none of them runs and the response is Cancelled.
void Window::pressOk()
{
    if (isViewing_) {
        if (onOkInView_)
            onOkInView_();
        response_ = Response::Cancelled;
        return;
    }
    {
        // While it is set, close() skips checkClose(), which is called here directly, and focus()
        // does not hold back a leap over open fields.
        const QScopedValueRollback pass(inOkPass_, true);
        check();
        for (Control* control : placed_) {
            if (auto* field = dynamic_cast<Field*>(control))
                field->checkForOk();
        }
        confirm();
        checkClose(Response::Completed);
    }
    complete();
}

void Window::complete()
{
    if (onOk_)
        onOk_();
    response_ = Response::Completed;
}

void Window::close(Response response)
{
    if (!isViewing_ && wasShown_ && !inOkPass_)
        checkClose(response);
    response_ = response;
}

/// The user's ways out, which a failing check must not bar.
void Window::dismiss(Response response)
{
    try {
        close(response);
    } catch (const core::Error& error) {
        tell(FailureStyle::fileError().messageFor(error));
        response_ = response;
    }
}

void Window::refuse(std::optional<Message> message)
{
    throw Refusal{std::move(message)};
}

void Window::refuse(Control& control, std::optional<Message> message)
{
    // Marking also asks for the focus, which moveFocus() gives once perform() has handled the
    // refusal thrown next.
    mark(&control);
    refuse(std::move(message));
}

// Asks for the focus to move when the action has ended. accepting_ is kept as the start, so that
// moveFocus() can drop a request that would leap over open fields; without a start, the request
// stands.
void Window::focus(Control& control)
{
    wantedFocus_ = &control;
    focusFrom_ = inOkPass_ ? nullptr : accepting_;
}

void Window::focusAhead(Control& control)
{
    wantedFocus_ = &control;
    focusFrom_ = nullptr;
}

bool Window::leapsOver(const Control* from, const Control* to) const
{
    // Taking the user to the next field is help; leaping over fields that could be typed into is not. Which
    // fields are open is seen once the action has been shown.
    const auto start = std::find(placed_.begin(), placed_.end(), from);
    // With fields A, B and C in this order, going from A to C looks at B alone and is a leap if
    // Tab can reach B. A to B looks at nothing. Going back from C to A fails start < end, as does
    // a null start, which is found at the end.
    const auto end = std::find(placed_.begin(), placed_.end(), to);
    return start < end && end != placed_.end() && std::any_of(start + 1, end, [](const Control* between) {
               return dynamic_cast<const Field*>(between) && between->widget_ &&
                      takesFocus(between, Qt::TabFocus);
           });
}

void Window::markUnlessMarked(Control& control)
{
    if (!marked_)
        mark(&control);
}

void Window::mark(Control* control)
{
    // Handles the old and the new control in one go; if both are the same, it stays marked, as the
    // property compares with control. Polishing makes a style sheet that depends on the property
    // apply again.
    for (Control* changed : {std::exchange(marked_, control), control}) {
        if (changed && changed->widget_) {
            QWidget* widget = changed->focusWidget();
            widget->setProperty("refused", changed == control);
            widget->style()->polish(widget);
        }
    }
    if (control) {
        wantedFocus_ = control;
        focusFrom_ = nullptr;
    }
}

void Window::showNotice(const QString& text)
{
    if (dialog_)
        dialog_->showNotice(text);
}

void Window::showFailure(const core::Error& error)
{
    const auto* failure = dynamic_cast<const db::Error*>(&error);
    const bool isLost = failure && failure->kind() == db::Error::Kind::Unavailable;
    const QString text = isLost ? QString("The database cannot be reached.") : error.message();
    QStringList details;
    if (error.message() != text)
        details << translated(error.message());
    if (!error.detail().isEmpty())
        details << error.detail();
    if (dialog_)
        dialog_->showNotice(text, details.join('\n'));
}

void Window::activated()
{
    if (runningActions_ > 0 || response_ != Response::None)
        return;
    const QScopedValueRollback busy(runningActions_, 1);
    // Reading anew would scroll back to the highlight, under the very click that activates the window.
    for (ListBase* list : lists_)
        list->state_->keepsRows = list->state_->view && list->state_->view->isScrolledAway();
    refreshQuietly(true);
}

void Window::highlightMoved()
{
    if (runningActions_ > 0 || response_ != Response::None)
        return;
    const QScopedValueRollback busy(runningActions_, 1);
    refreshQuietly(false);
}

/// A box would take the focus, whose return would refresh and fail again without end.
void Window::refreshQuietly(bool reloads)
{
    try {
        if (reloads && !rightsList_.isEmpty())
            rights_ = host_.rights(accessName_);
        readAll(reloads);
        showAll();
        dialog_->fitToContent();
        // Only a full reload clears the flag. When it is set, a refresh for a moved highlight
        // gives true && !false, so it stays set and the next action that is judged on the state
        // still refreshes first.
        isStale_ = isStale_ && !reloads;
    } catch (const Refusal& refusal) {
        isStale_ = true;
        showNotice(refusal.message ? refusal.message->text : QString());
    } catch (const core::Error& error) {
        isStale_ = true;
        showFailure(error);
    } catch (const std::exception& error) {
        isStale_ = true;
        showNotice(QString::fromUtf8(error.what()));
    }
}

void Window::refresh()
{
    isStale_ = true;
    readAll(true);
    showAll();
    isStale_ = false;
}

// Reads in two rounds, because state and lists depend on each other: highlights feed readState(),
// whose result may change what a list shows. The second round follows the lists without a forced
// reload and reads the state once more only if one changed.
void Window::readAll(bool reloads)
{
    bool highlightMoved = false;
    for (ListBase* list : lists_) {
        list->follow(reloads);
        highlightMoved |= list->announceHighlight();
    }
    if (reloads && onReread_)
        onReread_();
    readState();

    // A list's condition may rest on the state that has just been read.
    bool changed = false;
    for (ListBase* list : lists_) {
        changed |= list->follow(false);
        changed |= list->announceHighlight();
    }
    if (changed)
        readState();
    if (reloads || highlightMoved || changed) {
        for (Control* control : placed_)
            control->reload();
    }
}

void Window::showAll()
{
    if (!dialog_)
        return;
    dialog_->setWindowTitle(translated(title_().trimmed()));
    dialog_->setProperty("title", title_().trimmed());
    for (Control* control : placed_)
        control->refresh();
    separateAltKeys(*dialog_);
}

void Window::moveFocus()
{
    Control* target = std::exchange(wantedFocus_, nullptr);
    if (const Control* from = std::exchange(focusFrom_, nullptr); target && leapsOver(from, target))
        return;
    if (target && target->widget_) {
        // Goes from the control outwards, so that nested holders are each revealed. It must
        // precede takesFocus(), which rejects a control that is hidden within its window.
        for (Control* inner = target; inner->holder_; inner = inner->holder_)
            inner->holder_->reveal(*inner);
        // A field the user cannot type in is passed by Tab, but a window may still send the focus there to
        // show where a fault lies.
        if (takesFocus(target, Qt::ClickFocus)) {
            target->focusWidget()->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (wasShown_)
        return;
    const auto first = std::find_if(placed_.begin(), placed_.end(), [&](const Control* control) {
        return !dynamic_cast<const Tabs*>(control) && takesFocus(control, Qt::TabFocus);
    });
    if (first != placed_.end())
        (*first)->focusWidget()->setFocus(Qt::TabFocusReason);
}

// Tests policy bits: a widget with Qt::ClickFocus alone passes for ClickFocus but not for
// TabFocus, one with Qt::StrongFocus for both. isVisibleTo() also works before the dialog is on
// screen, as in open().
bool Window::takesFocus(const Control* control, Qt::FocusPolicy reason)
{
    const QWidget* widget = control->focusWidget();
    const QWidget* taker = widget->focusProxy() ? widget->focusProxy() : widget;
    return taker->isEnabled() && taker->isVisibleTo(taker->window()) && (taker->focusPolicy() & reason) != 0;
}

QWidget* Window::focusWidgetOf(const Control& control)
{
    return control.widget_ ? control.focusWidget() : nullptr;
}

Field* Window::focusedField() const
{
    const QWidget* focused = dialog_->focusWidget();
    for (Control* control : placed_) {
        auto* field = dynamic_cast<Field*>(control);
        if (field && (field->widget_ == focused || field->widget_->isAncestorOf(focused)))
            return field;
    }
    return nullptr;
}

} // namespace ui
