// The fields that take typing: the one-line entry and the multi-line text.

#include "ui/widgets/metrics.h"
#include "ui/window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace ui {
namespace {

// Serves both QLineEdit and QPlainTextEdit, which share these calls but no base class that
// declares setReadOnly.
template <class Edit>
void setReadOnly(Edit& edit, bool readOnly)
{
    if (edit.isReadOnly() == readOnly)
        return;
    edit.setReadOnly(readOnly);
    // A read-only field drops out of the tab order, yet a click still focuses it so that its text
    // can be selected and copied.
    edit.setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    // Style sheet rules that depend on the readOnly property are not applied anew until the widget
    // is polished again.
    edit.style()->polish(&edit);
}

/// Shows a value by its picture while it rests, and with all its decimals while it has the focus.
class PictureEdit : public QLineEdit {
public:
    PictureEdit(Picture picture, QWidget* parent) : QLineEdit(parent), picture_(std::move(picture))
    {
        if (picture_.kind() == Picture::Kind::Number)
            setAlignment(Qt::AlignRight);
        if (picture_.kind() == Picture::Kind::Pattern)
            setPlaceholderText(QString(picture_.pattern()).replace('?', '_'));
        const bool grows = isLongText(picture_);
        setSizePolicy(grows ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Undone typing is an edit still, which must not be read back from a rounded text.
        connect(this, &QLineEdit::textEdited, this, [this] { setModified(true); });
    }

    void show(const Value& value)
    {
        // Kept unrounded, because showAgain() formats it anew whenever the focus comes or goes.
        value_ = value;
        const bool typing = hasFocus() && !isReadOnly();
        const QString text = typing ? picture_.formatForTyping(value) : picture_.format(value);
        // A stored text may be longer than can be typed, and must not be cut.
        if (picture_.kind() == Picture::Kind::Text && picture_.width() > 0)
            setMaxLength(std::max(picture_.width(), static_cast<int>(text.size())));
        // Cleared before the early return: typing that ends at the same text would otherwise stay
        // marked as modified, and showAgain() would go on skipping it.
        setModified(false);
        if (text == this->text())
            return;
        setText(text);
        if (typing)
            selectAll();
        else
            setCursorPosition(0);
        updateGeometry();
    }

    // A number's policy is Fixed, so this hint is its width: where the usual width is 42 pixels
    // and the shown figures take 60, the 60 count.
    QSize sizeHint() const override
    {
        const bool isNumber = picture_.kind() == Picture::Kind::Number;
        const int needed = isNumber ? fontMetrics().horizontalAdvance(text()) : 0;
        return {std::max(usualWidth(picture_, fontMetrics()), needed) + 18, QLineEdit::sizeHint().height()};
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // The focus has already moved when this event arrives, so show() picks the typing form
        // before the base class deals with cursor and selection.
        showAgain();
        QLineEdit::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        showAgain();
    }

private:
    void showAgain()
    {
        // Modified text is not in value_ yet, and showing value_ again would throw the typing
        // away.
        if (!isModified())
            show(value_);
    }

    Picture picture_;
    Value value_;
};

class Entry : public Field {
public:
    Entry(Window& window, Variable variable) : Field(window, std::move(variable)) {}

private:
    QWidget* createWidget(QWidget* parent) override
    {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins({});
        layout->setSpacing(spacing / 2);

        edit_ = new PictureEdit(picture_, box);
        if (secret_)
            edit_->setEchoMode(QLineEdit::Password);
        // textEdited comes only from the user, so the setText() in show() starts no edit.
        // PictureEdit connected first, so the text is already marked as modified here.
        QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { editStarted(); });
        layout->addWidget(edit_);
        // Read once, as the widget is made: without the button there is no F2 either.
        if (pick_ && hasLookupButton_)
            layout->addWidget(createLookupButton(box));
        box->setSizePolicy(edit_->sizePolicy());
        return box;
    }

    QWidget* createLookupButton(QWidget* parent)
    {
        button_ = new QToolButton(parent);
        button_->setText(ellipsis);
        button_->setToolTip("F2");
        button_->setFixedSize(ellipsisButtonWidth, edit_->sizeHint().height());
        QObject::connect(button_, &QToolButton::clicked, button_, [this] { openLookup(); });
        // WidgetShortcut limits F2 to the entry that has the focus, so several entries in one
        // window do not compete for the key.
        new QShortcut(
            Qt::Key_F2, edit_, edit_, [this] { openLookup(); }, Qt::WidgetShortcut);
        return button_;
    }

    std::optional<Value> entered() const override
    {
        return secret_ ? Value(edit_->text()) : picture_.parse(edit_->text(), variable_.type);
    }

    void showValue(const Value& value, bool readOnly) override
    {
        // Must come before show(), which chooses between the typing and the resting form by
        // isReadOnly().
        setReadOnly(*edit_, readOnly);
        edit_->show(value);
        if (button_)
            button_->setFocusPolicy(readOnly ? Qt::TabFocus : Qt::NoFocus);
    }

    // The same test as for the edit's size policy, so that stretch goes only to an entry that can
    // widen.
    Growth growth() const override { return {isLongText(picture_), false}; }
    QWidget* focusWidget() const override { return edit_; }

    PictureEdit* edit_ = nullptr;
    QToolButton* button_ = nullptr;
};

class TextBox : public Field {
public:
    TextBox(Window& window, Variable variable, int lines) : Field(window, std::move(variable)), lines_(lines)
    {
    }

private:
    QWidget* createWidget(QWidget* parent) override
    {
        edit_ = new QPlainTextEdit(parent);
        edit_->setTabChangesFocus(true);
        edit_->document()->setDocumentMargin(2);
        edit_->setFixedHeight(edit_->fontMetrics().lineSpacing() * lines_ + 16);
        edit_->setMinimumWidth(usualWidth(picture_, edit_->fontMetrics()));
        // textChanged also fires for changes made by the program, hence the blocker in
        // showValue(). The text is cut before editStarted() learns of it.
        QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
            keepWithinWidth();
            editStarted();
        });
        return edit_;
    }

    // Cuts before the cursor, so that what was just typed or pasted goes and the text behind it
    // stays: with a width of 100, pasting 5 characters into 98 removes the last 3 pasted. A width
    // of 0 sets no limit.
    void keepWithinWidth()
    {
        const auto excess = static_cast<int>(edit_->toPlainText().size()) - picture_.width();
        if (picture_.width() == 0 || excess <= 0)
            return;
        QTextCursor cursor = edit_->textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    }

    std::optional<Value> entered() const override
    {
        return picture_.parse(edit_->toPlainText(), variable_.type);
    }

    /// Locked as read-only, so that a long text can still be scrolled.
    void applyVisibility(bool visible, bool) override { edit_->setVisible(visible); }

    void showValue(const Value& value, bool readOnly) override
    {
        // applyVisibility() ignores the enabled state, so it takes effect here.
        setReadOnly(*edit_, readOnly || !isEnabled());
        // Setting the same text again would move the cursor to the start and drop the undo
        // history.
        if (edit_->toPlainText() == value.toString())
            return;
        const QSignalBlocker notByTheUser(edit_);
        edit_->setPlainText(value.toString());
    }

    Growth growth() const override { return {true, false}; }

    QPlainTextEdit* edit_ = nullptr;
    int lines_;
};

} // namespace

Field& Window::entry(Variable variable)
{
    return add(std::make_unique<Entry>(*this, std::move(variable)));
}

Field& Window::entry(Variable variable, Picture picture)
{
    return entry(std::move(variable)).picture(std::move(picture));
}

Field& Window::textBox(Variable variable, int lines)
{
    return add(std::make_unique<TextBox>(*this, std::move(variable), lines));
}

} // namespace ui
