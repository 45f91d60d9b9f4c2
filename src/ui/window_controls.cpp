// What a window declares: its rights, and the controls that need no file of their own.

#include "ui/window.h"

#include <QWidget>

namespace ui {
namespace {

// Holds the caller's function from declaration on; the widget itself is made only when
// createWidget() runs.
class CustomControl : public Control {
public:
    CustomControl(Window& window, std::function<QWidget*()> create)
        : Control(window), create_(std::move(create))
    {
    }

private:
    QWidget* createWidget(QWidget* parent) override
    {
        // The result is used at once, so the function must not return null. The Qt parent then
        // owns the widget and deletes it.
        QWidget* created = create_();
        created->setParent(parent);
        return created;
    }
    Growth growth() const override { return {true, true}; }

    std::function<QWidget*()> create_;
};

// The text stays a function, called each time the label's value is read.
std::unique_ptr<Label> textLabel(Window& window, Label::Kind kind, Text text)
{
    return std::make_unique<Label>(window, kind, [text = std::move(text)] { return Value(text()); });
}

} // namespace

// Takes the rights from the host once; has() then answers from the stored bits until this is
// called again.
void Window::setRights(const QString& rightsList, const QString& accessName)
{
    rightsList_ = rightsList.split('|');
    accessName_ = accessName.isEmpty() ? name_ : accessName;
    rights_ = host_.rights(accessName_);
}

// A right's place in the list picks its bit. With "Access|Insert|Change" and rights_ 5 (binary
// 101), Change at position 2 gives 1 and Insert at position 1 gives 0. Spaces around a name are
// ignored, but case counts.
bool Window::has(const QString& right) const
{
    for (int position = 0; position < rightsList_.size(); ++position) {
        if (rightsList_[position].trimmed() == right.trimmed())
            return (rights_ >> position & 1U) != 0;
    }
    // An unknown name throws, so that a misspelling does not pass for a right that was not
    // granted.
    throw std::logic_error(QString("%1 has no right named %2.").arg(name_, right).toStdString());
}

void Window::setButtons(Item left, Item right)
{
    leftButtons_ = std::move(left);
    rightButtons_ = std::move(right);
}

void Window::widthsFrom(const db::Table& table, const void* record)
{
    // Only pointers are kept, so the table and the record must stay in place as long as widths are
    // looked up.
    records_.push_back({&table, static_cast<const char*>(record)});
}

// Finds the column that starts exactly at this address: for a record at 1000, a variable at 1016
// matches the column with offset 16. Gives 0 when no registered record has one.
int Window::widthOf(const void* address) const
{
    for (const KnownRecord& record : records_) {
        for (const db::Column& column : record.table->columns) {
            if (record.address + column.offset == address)
                return column.maxLength;
        }
    }
    return 0;
}

// A variable may have several fields. The first visible one wins; if all are hidden, the last one
// declared is returned.
Field& Window::field(const Variable& variable) const
{
    Field* found = nullptr;
    for (const auto& control : controls_) {
        auto* field = dynamic_cast<Field*>(control.get());
        if (field && field->variable_.address == variable.address && (!found || !found->isVisible()))
            found = field;
    }
    if (!found)
        throw std::logic_error(name_.toStdString() + " has no field over this variable.");
    return *found;
}

Label& Window::label(Text text)
{
    return add(textLabel(*this, Label::Kind::Caption, std::move(text)));
}

Label& Window::heading(Text text)
{
    return add(textLabel(*this, Label::Kind::Heading, std::move(text)));
}

Label& Window::paragraph(Text text)
{
    return add(textLabel(*this, Label::Kind::Paragraph, std::move(text)));
}

Label& Window::note(Text text)
{
    return add(textLabel(*this, Label::Kind::Note, std::move(text)));
}

Separator& Window::rule()
{
    return add(std::make_unique<Separator>(*this));
}

Label& Window::display(Variable variable, std::optional<Picture> picture)
{
    // The width comes from the records known so far, so widthsFrom() must be called before this.
    const Picture usual = Picture::of(variable.type, widthOf(variable.address));
    return add(std::make_unique<Label>(*this, Label::Kind::Display, variable.get, picture.value_or(usual)));
}

Action& Window::action(Text text)
{
    return add(std::make_unique<Action>(*this, std::move(text)));
}

Action& Window::okButton()
{
    // Made once: later calls return the same button, so a caller can go on to adjust it.
    if (!ok_)
        ok_ = &action("OK").byDefault().evenInView().does([this] { pressOk(); });
    return *ok_;
}

Action& Window::cancelButton()
{
    if (!cancel_)
        cancel_ =
            &action("Cancel").evenInView().leavesEditPending().does([this] { dismiss(Response::Cancelled); });
    return *cancel_;
}

Action& Window::closeButton(Text text, Response response)
{
    // The response is shared and read when a button is pressed. After two calls, with Completed
    // and then Cancelled, both buttons answer Cancelled.
    dismissal_ = response;
    return action(std::move(text)).evenInView().leavesEditPending().does([this] { dismiss(dismissal_); });
}

Action& Window::helpButton()
{
    if (!help_)
        help_ = &action("Help").key("F1").evenInView().leavesEditPending().does(
            [this] { host_.showHelp(name_); });
    return *help_;
}

Pane& Window::pane(Item content)
{
    return add(std::make_unique<Pane>(*this, Pane::Kind::Plain, Text(), std::move(content)));
}

Pane& Window::group(Text title, Item content)
{
    return add(std::make_unique<Pane>(*this, Pane::Kind::Group, std::move(title), std::move(content)));
}

Pane& Window::tab(Text title, Item content)
{
    return add(std::make_unique<Pane>(*this, Pane::Kind::Tab, std::move(title), std::move(content)));
}

Tabs& Window::tabs(std::vector<std::reference_wrapper<Pane>> tabs)
{
    return add(std::make_unique<Tabs>(*this, std::move(tabs)));
}

Control& Window::custom(std::function<QWidget*()> create)
{
    return add(std::make_unique<CustomControl>(*this, std::move(create)));
}

Dialog::Dialog(Host& host, QString name, Text title) : Window(host, std::move(name), std::move(title))
{
    setButtons({}, Row{okButton(), cancelButton()});
}

ProcessDialog::ProcessDialog(Host& host, QString name, Text title)
    : Dialog(host, std::move(name), std::move(title))
{
    // No access name is given, so the right is looked up under the window's own name.
    setRights("Access");
    setCounted();
}

} // namespace ui
