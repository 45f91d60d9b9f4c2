#include "ui/action.h"

#include "ui/look.h"
#include "ui/translator.h"
#include "ui/widgets/metrics.h"
#include "ui/window.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace ui {

namespace {

/// A button whose caption turns between known texts, such as Post and Unpost, which is as wide as the widest
/// of them needs.
class TurningButton : public QPushButton {
public:
    TurningButton(QStringList captions, QWidget* parent) : QPushButton(parent), captions_(std::move(captions))
    {
    }

    QSize sizeHint() const override
    {
        QSize hint = QPushButton::sizeHint();
        for (const QString& caption : captions_)
            hint = hint.expandedTo(hintFor(translated(caption)));
        return hint;
    }

private:
    /// As the button itself measures its text.
    QSize hintFor(const QString& text) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = text;
        return style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                         fontMetrics().size(Qt::TextShowMnemonic, text), this);
    }

    QStringList captions_;
};

} // namespace

Action::Action(Window& window, Text text) : Declared(window), text_(std::move(text)) {}

Action& Action::does(Handler handler)
{
    handler_ = std::move(handler);
    return *this;
}

Action& Action::failsAs(FailureStyle style)
{
    failureStyle_ = std::move(style);
    return *this;
}

Action& Action::key(const QString& sequence)
{
    key_ = sequence;
    return *this;
}

Action& Action::icon(const QString& name)
{
    icon_ = name;
    return *this;
}

Action& Action::text(Text text)
{
    text_ = std::move(text);
    return *this;
}

Action& Action::byDefault()
{
    isDefault_ = true;
    return *this;
}

Action& Action::leavesEditPending()
{
    acceptsEdit_ = false;
    return *this;
}

void Action::trigger()
{
    if (acceptsEdit_ && !window().acceptPendingEdit())
        return;
    // What leaves an edit pending, as Cancel and Help do, judges nothing of what the window shows.
    window().perform(
        [this] {
            if (isUsable())
                failingAs(failureStyle_, handler_);
        },
        acceptsEdit_ ? Window::Judges::State : Window::Judges::Nothing);
}

QString Action::caption() const
{
    return translated(text_());
}

QWidget* Action::createWidget(QWidget* parent)
{
    QAbstractButton* button = nullptr;
    if (text_() == ellipsis) {
        button = new QToolButton(parent);
        button->setFixedWidth(ellipsisButtonWidth);
    } else if (icon_.isEmpty()) {
        auto* push = captions_.isEmpty() ? new QPushButton(parent) : new TurningButton(captions_, parent);
        push->setAutoDefault(false);
        push->setProperty("primary", isDefault_);
        button = push;
    } else {
        button = new QToolButton(parent);
        button->setIcon(ui::icon(icon_));
        if (tip_.isEmpty())
            tip_ = text_();
    }
    // A click leaves the focus where it is, so the action alone decides what becomes of a pending edit.
    button->setFocusPolicy(icon_.isEmpty() ? Qt::TabFocus : Qt::NoFocus);
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { trigger(); });
    return button;
}

Action& Action::roomFor(QStringList captions)
{
    captions_ = std::move(captions);
    return *this;
}

void Action::showState()
{
    auto* button = static_cast<QAbstractButton*>(widget());
    button->setText(caption());
    if (name_.isEmpty())
        button->setObjectName(withoutAltKey(text_()).trimmed());
}

} // namespace ui
