#pragma once

#include "ui/action.h"
#include "ui/field.h"
#include "ui/host.h"
#include "ui/layout.h"
#include "ui/long_work.h"
#include "ui/message.h"
#include "ui/request.h"

#include <memory>

namespace ui {

class ListBase;
template <class R>
class List;
class WindowDialog;

/// A window: its constructor declares the controls and their rules, and run() shows it until it closes.
/// A simple window needs no class of its own, since all the declarations are public.
class Window {
public:
    /// `name` is the procedure's: it finds the help topic and the saved layouts.
    Window(Host& host, QString name, Text title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Tests the Access right, opens the window and returns when it has closed. A window runs once.
    Response run();
    /// Opens the window beside its caller and returns at once. `companion` lives as long as the window.
    static void runBeside(std::unique_ptr<Window> window, std::shared_ptr<void> companion = {});
    /// Cancels every window that runs beside: none may outlast the login or the books it was opened for.
    static void closeAllBeside();
    /// Whether the window that ran last was refused for want of the Access right.
    static bool wasLastRefused();

    db::Database& db() const { return host_.db(); }
    const QString& name() const { return name_; }

    // The window as a whole

    void setTitle(Text title) { title_ = std::move(title); }
    /// "Access|Insert|Change|Delete": a right's position is its bit. The access name is the window's own
    /// unless another is given.
    void setRights(const QString& rightsList, const QString& accessName = {});
    bool has(const QString& right) const;
    /// Reports its opening and closing to the open-window counter.
    void setCounted() { isCounted_ = true; }
    /// Locks every field and action that is not marked evenInView(). OK only closes, and nothing but the
    /// checks given to onOkInView() vetoes that.
    void setViewing(bool viewing) { isViewing_ = viewing; }
    bool isViewing() const { return isViewing_; }
    void setBody(Item body) { body_ = std::move(body); }
    /// The bar at the foot: commands on the left, the ways out on the right.
    void setButtons(Item left, Item right);
    /// Lets fields over members of this record take their widths from its table.
    template <db::Record R>
    void widthsFrom(const R& record)
    {
        widthsFrom(R::table(), &record);
    }
    void widthsFrom(const db::Table& table, const void* record);

    // Controls

    Field& entry(Variable variable);
    Field& entry(Variable variable, Picture picture);
    Field& textBox(Variable variable, int lines = 3);
    Field& checkBox(Text text, Variable variable);
    Field& radios(Variable variable, Choices choices, Direction direction = Direction::Across);
    /// The texts are translated, apart from those of data (see choicesOf()).
    Field& dropList(Variable variable, Choices choices);
    /// The choices are read again after every action, so they may depend on other fields.
    Field& dropList(Variable variable, std::function<Choices()> read);
    /// A drop list whose entry also takes typing: a typed text that it does not offer is the value itself.
    Field& comboList(Variable variable, Choices choices);
    Field& comboList(Variable variable, std::function<Choices()> read);

    Label& label(Text text);
    Label& heading(Text text);
    /// A sentence or several, wrapped to the window's width.
    Label& paragraph(Text text);
    /// Data as plain text, such as the description beside a code. It is not translated.
    Label& note(Text text);
    /// A thin line between parts of the body (see Separator).
    Separator& rule();
    /// A value in a box like a locked entry's: `display([this] { return total_; }, "@n-25.2")`.
    template <std::invocable F>
    Label& display(F value, std::optional<Picture> picture = {})
    {
        const auto type = core::typeOf<std::decay_t<std::invoke_result_t<F>>>();
        return add(std::make_unique<Label>(
            *this, Label::Kind::Display, [value] { return Value(value()); },
            picture.value_or(Picture::of(type))));
    }
    /// The same for a variable.
    Label& display(Variable variable, std::optional<Picture> picture = {});

    Action& action(Text text);
    /// Runs the OK pass and closes with Completed. Enter presses it.
    Action& okButton();
    /// Closes with Cancelled, as Esc and the close box do.
    Action& cancelButton();
    /// "E&xit" or "Close", for a window with nothing to save. Esc and the close box then answer the same.
    Action& closeButton(Text text = "E&xit", Response response = Response::Completed);
    Action& helpButton();

    Pane& pane(Item content);
    Pane& group(Text title, Item content);
    Pane& tab(Text title, Item content = {});
    Tabs& tabs(std::vector<std::reference_wrapper<Pane>> tabs);
    /// A widget made by the caller, for what the frame has no control for. It gets the room that is left.
    Control& custom(std::function<QWidget*()> create);

    /// A list over a table, a view or a query; see ui/list.h.
    template <class R>
    List<R>& list(const db::Table& table = R::table());
    /// A list of rows that are computed or kept in memory. They are asked for again after every action.
    template <class R>
    List<R>& listOf(std::function<std::vector<R>()> read);

    // While it runs

    /// The field over this variable.
    Field& field(const Variable& variable) const;
    /// The focus moves there, turning to its tab, when the running action has ended. While a field is being
    /// accepted, outside the OK pass, it may go on to the next field, but does not leap ahead over fields
    /// that take the focus: the user's Tab then goes on from the field in the window's order.
    void focus(Control& control);
    void focus(const Variable& variable) { focus(field(variable)); }
    /// The focus moves there when the running action has ended, over any fields between: for a move that
    /// the window itself prescribes, such as a required field that the accepted one leaves blank.
    void focusAhead(Control& control);
    void focusAhead(const Variable& variable) { focusAhead(field(variable)); }
    /// Ends the running action, rolling back an open transaction. The message is shown, and the focus goes
    /// to the control or the variable's field, which is marked.
    [[noreturn]] void refuse(std::optional<Message> message = {});
    [[noreturn]] void refuse(Control& control, std::optional<Message> message = {});
    template <class T>
    requires(!std::is_base_of_v<Control, T> && !std::is_same_v<std::decay_t<T>, Message>)
        [[noreturn]] void refuse(T& variable, std::optional<Message> message = {})
    {
        refuse(field(variable), std::move(message));
    }
    bool inOkPass() const { return inOkPass_; }
    /// Closes the window when the running action has ended, unless checkClose() refuses.
    void close(Response response);
    /// Reads lists and state now, for an action that goes on to use them. The frame does it after each
    /// action.
    void refresh();
    /// A line of red text above the buttons, until the next action.
    void showNotice(const QString& text);
    /// The notice of a failure, in the user's language. What the database itself said, such as the address
    /// of the books that it cannot reach, is only in the notice's tip.
    void showFailure(const core::Error& error);

    template <class Work>
    auto longWork(const QString& text, Work&& work)
    {
        return ui::longWork(db(), text, std::forward<Work>(work));
    }

    /// What OK does once its pass has succeeded, for a window that has no class to override complete() in.
    void onOk(Handler handler) { onOk_ = std::move(handler); }
    /// What OK checks in a view before it closes the window, for a window whose OK does more than close
    /// there. A refusal keeps the window open.
    void onOkInView(Handler handler) { onOkInView_ = std::move(handler); }
    /// Runs whenever the lists have been read again: on opening, after an action and on activation. It is for
    /// state that costs too much for readState(), which also runs at every move of a highlight.
    void onReread(Handler handler) { onReread_ = std::move(handler); }

    /// Runs one action of the user: a refusal or failure is shown once, and the window is refreshed.
    /// Controls do this themselves. Says whether the action ran to its end. An action that judges what the
    /// window shows first reads it afresh where the last refresh failed; one that only leaves the window or
    /// shows help does not, so that a window whose record has gone can still be left.
    enum class Judges { State, Nothing };
    bool perform(const Handler& action, Judges judges = Judges::State);
    /// Says whether there is no edit in progress any more, and none was refused.
    bool acceptPendingEdit();
    /// Whether a field holds typing that has not been accepted yet and would change its variable. An action
    /// that leaves the edit pending, such as Cancel, can so learn what closing would drop.
    bool isEditPending() const;

protected:
    Host& host() const { return host_; }

    /// After the rights test and before the window shows. May ask, tell, write, refuse() or close().
    virtual void opening() {}
    /// Reads what rules and displays depend on. Runs at each refresh, after the lists; must not write or ask.
    virtual void readState() {}
    /// The OK pass: check(), each usable field's checks in order, confirm(), checkClose(), complete().
    virtual void check() {}
    virtual void confirm() {}
    virtual void complete();
    /// Vetoes closing, by refuse(). A failure here is shown, but does not keep a cancelled window open.
    virtual void checkClose(Response) {}
    /// The window has closed, or opening() has refused.
    virtual void closed(Response) {}

private:
    friend class Field;
    friend class FormBase;
    friend class LayoutBuilder;
    friend class ListBase;
    friend class ListView;
    friend class WindowDialog;

    /// What a kind of window does between the rights test and opening().
    virtual void prepare() {}
    virtual void cleanUp(Response) {}

    template <class C>
    C& add(std::unique_ptr<C> control)
    {
        C& added = *control;
        controls_.push_back(std::move(control));
        return added;
    }

    static void finishBeside(bool (*isDue)(const Window&));
    bool admit();
    bool open();
    void createDialog();
    void finish();
    void pressOk();
    void pressEnter();
    void dismiss(Response response);
    void activated();
    void highlightMoved();
    /// The key of each list's highlighted row, as last announced.
    std::vector<std::optional<std::vector<Value>>> highlighted() const;
    void refreshQuietly(bool reloads);
    void readAll(bool reloads);
    void showAll();
    void moveFocus();
    void startEdit(Field& field);
    void focusLeftEdit();
    void mark(Control* control);
    void markUnlessMarked(Control& control);
    Field* focusedField() const;
    /// Whether the control's widget would take the focus now in the way given: by Tab, or also by a click
    /// or by code.
    static bool takesFocus(const Control* control, Qt::FocusPolicy reason);
    /// Whether going from one control to the other passes over fields that take the focus.
    bool leapsOver(const Control* from, const Control* to) const;
    static QWidget* focusWidgetOf(const Control& control);
    int widthOf(const void* address) const;

    struct KnownRecord {
        const db::Table* table;
        const char* address;
    };

    Host& host_;
    QString name_;
    Text title_;
    QString accessName_;
    QStringList rightsList_;
    std::uint32_t rights_ = 0;
    Item body_;
    Item leftButtons_;
    Item rightButtons_;
    Handler onOk_;
    Handler onOkInView_;
    Handler onReread_;
    std::vector<KnownRecord> records_;
    std::vector<std::unique_ptr<Control>> controls_;
    /// Those that stand in the layout, in reading order.
    std::vector<Control*> placed_;
    std::vector<ListBase*> lists_;
    Action* ok_ = nullptr;
    Action* cancel_ = nullptr;
    Action* help_ = nullptr;

    std::unique_ptr<WindowDialog> dialog_;
    Field* pendingEdit_ = nullptr;
    /// The field whose new value is being taken.
    const Field* accepting_ = nullptr;
    Control* wantedFocus_ = nullptr;
    /// The field being accepted when the focus was sent on, which it must not leap far from.
    const Control* focusFrom_ = nullptr;
    Control* marked_ = nullptr;
    Response response_ = Response::None;
    Response dismissal_ = Response::Cancelled;
    int runningActions_ = 0;
    bool isCounted_ = false;
    bool isViewing_ = false;
    bool inOkPass_ = false;
    bool wasShown_ = false;
    /// The last refresh failed, so the state that the rules read may be out of date.
    bool isStale_ = false;
};

/// A window that asks for a few values and then does one thing: OK and Cancel are there from the start.
class Dialog : public Window {
public:
    Dialog(Host& host, QString name, Text title);
};

/// A dialog that runs an operation over the books. It has the Access right alone, and is counted.
class ProcessDialog : public Dialog {
public:
    ProcessDialog(Host& host, QString name, Text title);
};

} // namespace ui
