/*
 * Carries a user's change from the widget into the variable. While the user types, the window's
 * pendingEdit_ points to the field; takeEdit() ends that state, and a finished change or a
 * lookup's pick arrives by its own way. All of them end in enter(), which stores the value first,
 * then runs the checks and then the handlers, so both read the new value from the variable. The OK
 * pass goes through checkForOk() instead.
 */
#include "ui/field.h"

#include "ui/window.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {
namespace {

Rule alwaysUnless(Rule rule)
{
    // An empty rule stands for "always": required() and readOnly() without an argument hold at all
    // times.
    return rule ? std::move(rule) : [] { return true; };
}

} // namespace

Field::Field(Window& window, Variable variable)
    : Declared(window), variable_(std::move(variable)),
      picture_(Picture::of(variable_.type, window.widthOf(variable_.address)))
{
}

Field& Field::width(int characters)
{
    return picture(Picture::of(core::Type::Text, characters));
}

Field& Field::picture(Picture picture)
{
    picture_ = std::move(picture);
    return *this;
}

Field& Field::upperCase()
{
    upperCase_ = true;
    return *this;
}

Field& Field::secret()
{
    secret_ = true;
    return withoutHistory();
}

Field& Field::required(Rule when)
{
    required_ = alwaysUnless(std::move(when));
    return *this;
}

Field& Field::readOnly(Rule when)
{
    readOnlyRules_.push_back(alwaysUnless(std::move(when)));
    return *this;
}

Field& Field::check(Handler handler)
{
    checks_.push_back(std::move(handler));
    return *this;
}

Field& Field::onAccept(Handler handler)
{
    handlers_.push_back(std::move(handler));
    return *this;
}

Field& Field::putsBack()
{
    putsBack_ = true;
    return *this;
}

Field& Field::onEnter(Handler handler)
{
    onEnter_ = std::move(handler);
    return *this;
}

Field& Field::withoutHistory()
{
    hasHistory_ = false;
    return *this;
}

Field& Field::unlistedAs(std::function<QString()> describe)
{
    describeUnlisted_ = std::move(describe);
    return *this;
}

Field& Field::offersWhen(Value key, Rule rule)
{
    offerRules_.emplace_back(std::move(key), std::move(rule));
    return *this;
}

Field& Field::lookup(std::function<bool()> pick)
{
    pick_ = std::move(pick);
    return *this;
}

Field& Field::validWhen(Rule rule)
{
    valid_ = std::move(rule);
    return *this;
}

bool Field::isReadOnly() const
{
    return std::any_of(readOnlyRules_.begin(), readOnlyRules_.end(), [](const Rule& rule) { return rule(); });
}

void Field::showState()
{
    // A refresh during typing must not overwrite the unfinished text with the stored value.
    if (window().pendingEdit_ != this)
        showValue(variable_.get(), isReadOnly());
}

void Field::editStarted()
{
    if (window().pendingEdit_ != this)
        window().startEdit(*this);
}

void Field::editFinished()
{
    // Read first: accepting an earlier edit refreshes the window, and this widget with it.
    const std::optional<Value> value = entered();
    if (!window().acceptPendingEdit())
        return;
    window().perform([&] {
        // Tested only now, as accepting the earlier edit may have changed this variable or the
        // outcome of a rule.
        if (value && *value != variable_.get() && isUsable() && !isReadOnly())
            enter(*value);
    });
}

std::optional<Value> Field::typed() const
{
    std::optional<Value> value = entered();
    if (value && upperCase_)
        value = value->toString().toUpper();
    return value;
}

bool Field::isChangedByTyping() const
{
    const std::optional<Value> value = typed();
    // Input that is no value counts as a change. With upperCase(), "ab" typed over a stored "AB"
    // does not.
    return !value || *value != variable_.get();
}

void Field::takeEdit()
{
    const std::optional<Value> value = typed();
    if (!value) {
        const auto* edit = qobject_cast<const QLineEdit*>(focusWidget());
        window().showNotice(picture_.expectation(edit ? edit->text() : QString()));
        window().refuse(*this);
    }
    // Cleared before enter(), so that even after a refusal the next refresh shows the variable
    // again.
    window().pendingEdit_ = nullptr;
    enter(*value);
}

void Field::enter(const Value& value)
{
    const Value before = variable_.get();
    variable_.set(value);
    // Set before the checks and handlers run, since they may ask for previous().
    previous_ = before;
    const QScopedValueRollback<const Field*> accepting(window().accepting_, this);
    try {
        runChecks();
        runHandlers();
    } catch (const Refusal&) {
        // When 7 replaces 5, a refusal leaves 7 in the variable, or 5 with putsBack(); any other
        // exception brings back 5. What handlers changed elsewhere stays changed.
        if (putsBack_)
            variable_.set(before);
        window().markUnlessMarked(*this);
        throw;
    } catch (...) {
        variable_.set(before);
        throw;
    }
}

void Field::accept()
{
    enter(variable_.get());
}

void Field::openLookup()
{
    // This field's own typing is not accepted first, because the lookup starts from it; another
    // field's edit is.
    const bool isBeingTyped = window().pendingEdit_ == this;
    if (!isBeingTyped && !window().acceptPendingEdit())
        return;
    window().perform([&] {
        if (!isUsable())
            return;
        const Value before = variable_.get();
        if (isBeingTyped)
            variable_.set(entered().value_or(before));
        std::optional<Value> picked;
        guarded([&] {
            if (pick_())
                picked = variable_.get();
        });
        // Put back even after a pick, so that enter() records the old value as previous(). Without
        // a pick the edit stays pending.
        variable_.set(before);
        // A field that cannot be typed in keeps no focus after its lookup: the user goes on from where it
        // was.
        if (!isReadOnly())
            window().focus(*this);
        if (picked) {
            window().pendingEdit_ = nullptr;
            enter(*picked);
        }
    });
}

void Field::checkForOk()
{
    // A hidden or disabled field never holds up OK, even when it is required and empty.
    if (!isUsable())
        return;
    try {
        if (required_ && required_() && variable_.get().isNone())
            throw Refusal{};
        previous_ = variable_.get();
        // The handlers run here only if a lookup has just replaced the value.
        if (runChecks())
            runHandlers();
    } catch (const Refusal&) {
        window().markUnlessMarked(*this);
        throw;
    }
}

/// Says whether the lookup has replaced the value.
bool Field::runChecks()
{
    const bool isUnknown = valid_ && !variable_.get().isNone() && !valid_();
    // pick_ sets the variable itself. The picked value is not put to valid_ again, but the checks
    // below do see it.
    if (isUnknown && !(pick_ && pick_()))
        throw Refusal{};
    for (const Handler& check : checks_)
        check();
    return isUnknown;
}

void Field::runHandlers()
{
    for (const Handler& handler : handlers_)
        handler();
}

} // namespace ui
