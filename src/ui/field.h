#pragma once

#include "core/picture.h"
#include "db/table.h"
#include "ui/control.h"

#include <optional>

namespace ui {

using core::Picture;
using core::Value;

/// The variable that a field edits: a member of the form's record or of the window. It must live as long
/// as the window. Code changes a field by assigning to its variable; the next refresh shows it.
struct Variable {
    template <class T>
    requires(!std::is_const_v<T> && !std::is_same_v<T, Variable>) Variable(T& variable)
        : address(&variable), type(core::typeOf<T>()), get([&variable] { return Value(variable); }),
          set([&variable](const Value& value) { variable = value.as<T>(); })
    {
    }

    const void* address;
    core::Type type;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

/// One row of a drop list or one radio button: the key that is stored and the text that is shown.
struct Choice {
    Value key;
    QString text;
    /// The text was read from the books, and so is never translated.
    bool isData = false;

    bool operator==(const Choice&) const = default;
};
/// The rows of a drop list.
struct Choices : std::vector<Choice> {
    using std::vector<Choice>::vector;

    /// The longest text that the column they were read from holds, or 0 where that is not known. A list
    /// whose choices are read anew keeps room for it, as it cannot know at opening what it will offer.
    int longest = 0;
};

template <class R, class Key, class Describe>
Choices choicesOf(const std::vector<R>& rows, Key key, Describe describe)
{
    Choices result;
    if constexpr (std::is_member_object_pointer_v<Describe> && db::Record<R>) {
        for (const db::Column& column : R::table().columns) {
            if (column.offset == db::offsetOf(describe))
                result.longest = column.maxLength;
        }
    }
    for (const R& row : rows)
        result.push_back({std::invoke(key, row), Value(std::invoke(describe, row)).toString(), true});
    return result;
}

/// A control that edits a variable.
///
/// A change by the user is *accepted* once: on leaving an entry, on Enter, before another button acts, or
/// at once for a box or a list. Accepting stores the value in the variable, runs validWhen() and the
/// checks, and then the onAccept() handlers. The OK pass runs required(), validWhen() and the checks again.
/// Any of them can refuse(); the focus then stays on the field, which is marked, but never traps the user.
class Field : public Declared<Field> {
public:
    /// The longest text, where the variable is no member of a record.
    Field& width(int characters);
    Field& picture(Picture picture);
    /// Text is turned to capitals when it is accepted.
    Field& upperCase();
    Field& secret();
    /// The OK pass stops here while the field is empty or 0.
    Field& required(Rule when = {});
    /// It cannot be typed in; its lookup button stays usable.
    Field& readOnly(Rule when = {});
    /// Runs when the field is accepted, and in the OK pass.
    Field& check(Handler handler);
    /// Runs when the field is accepted and its checks have passed.
    Field& onAccept(Handler handler);
    /// A refusal brings back the value that the field had before.
    Field& putsBack();
    /// Enter accepts the field and runs this, in place of the window's default action.
    Field& onEnter(Handler handler);
    /// Keeps the field out of the history key.
    Field& withoutHistory();
    /// What a drop list shows for a stored value that it does not offer; by default the value itself.
    Field& unlistedAs(std::function<QString()> describe);

    /// The radio button of this key can be chosen only while the rule holds.
    Field& offersWhen(Value key, Rule rule);

    /// Adds a "..." button, also reached by F2. `pick` sees what has been typed in the variable, sets it,
    /// and says whether something was picked. A pick is accepted like a typed value.
    Field& lookup(std::function<bool()> pick);
    /// The same for a lookup that returns an optional record, of which one member is taken.
    template <class Pick, class R, class T>
    Field& lookup(Pick pick, T R::*member)
    {
        return lookup([this, pick, member] {
            const auto picked = pick();
            if (picked)
                variable_.set(Value((*picked).*member));
            return picked.has_value();
        });
    }
    /// As lookup(), but the field shows no button and F2 does nothing: only validWhen() opens it, for a
    /// value that its rule refuses. For a lookup that belongs to the value's validation, not to the form.
    template <class Pick, class R, class T>
    Field& lookupWhenRefused(Pick pick, T R::*member)
    {
        hasLookupButton_ = false;
        return lookup(std::move(pick), member);
    }
    /// A value that is not empty and fails this rule opens the lookup, and is refused unless one is picked.
    Field& validWhen(Rule rule);

    /// Accepts the variable's present value as if the user had just entered it.
    void accept();
    /// The value before the change that is being accepted.
    const Value& previous() const { return previous_; }
    /// Whether a drop list offers the variable's value.
    virtual bool isListed() const { return true; }

protected:
    Field(Window& window, Variable variable);

    /// What the user has entered; nothing when it is no value of the field.
    virtual std::optional<Value> entered() const = 0;
    virtual void showValue(const Value& value, bool readOnly) = 0;

    /// The user is typing, or has made a change that needs no further key.
    void editStarted();
    void editFinished();
    void openLookup();
    bool isReadOnly() const;

    Variable variable_;
    Picture picture_;
    std::function<bool()> pick_;
    bool hasLookupButton_ = true;
    std::function<QString()> describeUnlisted_;
    std::vector<std::pair<Value, Rule>> offerRules_;
    bool secret_ = false;

private:
    friend class Window;
    friend class FormBase;
    void showState() override;
    bool isLockedByViewing() const override { return true; }
    /// What has been typed, as accepting would take it.
    std::optional<Value> typed() const;
    bool isChangedByTyping() const;
    void takeEdit();
    void enter(const Value& value);
    void checkForOk();
    bool runChecks();
    void runHandlers();

    Value previous_;
    Rule required_;
    Rule valid_;
    std::vector<Rule> readOnlyRules_;
    std::vector<Handler> checks_;
    std::vector<Handler> handlers_;
    Handler onEnter_;
    bool upperCase_ = false;
    bool putsBack_ = false;
    bool hasHistory_ = true;
};

} // namespace ui
