/*
 * Builds the Qt widgets for the declared texts, rules, panes and tabs of a window and refreshes
 * them. createWidget() makes the widget that suits a control's kind, and showState() evaluates the
 * control's functions again and writes the results into it, so it needs the widget to exist. Panes
 * fill themselves through LayoutBuilder and learn there whether their content grows, which Tabs
 * reads from its panes. Tabs keeps the chosen position itself and treats its tab bar as a display
 * of it.
 */
#include "ui/layout.h"

#include "ui/translator.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/metrics.h"
#include "ui/window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

namespace ui {
namespace {

/// A line of data, which may widen its window only so far. Once shown it keeps the room of its widest text,
/// so that what stands beside it stays where it was when the text shortens or goes. One that is empty when
/// its window opens, as the description of a code not yet chosen is, keeps the room of a usual line of data
/// from the start, so that the text that comes moves nothing, unless it is longer still.
class NoteLabel : public QLabel {
public:
    using QLabel::QLabel;

    /// What a description beside a code, or a range of two dates with a kind, takes.
    static constexpr int usualCharacters = 32;

    // Both hints are equal, so a layout has no smaller size to squeeze the text into.
    QSize sizeHint() const override { return {std::max(ownWidth(), widest_), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void showText(const QString& text)
    {
        setText(text);
        // Until the label is visible only showEvent() measures it, so texts replaced before the
        // first showing leave no room behind.
        if (isVisible())
            widest_ = std::max(widest_, ownWidth());
    }

    void keepUsualRoomIfEmpty()
    {
        if (text().isEmpty()) {
            // With an average character of 7 pixels this keeps 7 * 32 = 224. No text changes here,
            // so Qt has to be told of the new hint.
            widest_ = std::max(widest_, fontMetrics().averageCharWidth() * usualCharacters);
            updateGeometry();
        }
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        widest_ = std::max(widest_, ownWidth());
        QLabel::showEvent(event);
    }

private:
    // A text 600 pixels wide asks for 420.
    int ownWidth() const { return std::clamp(QLabel::sizeHint().width(), 0, 420); }

    int widest_ = 0;
};

QWidget* createDisplay(const Picture& picture, int lines, QWidget* parent)
{
    if (lines > 1) {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->document()->setDocumentMargin(2);
        box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 16);
        // Takes focus by mouse, for selecting and copying, while the Tab key passes it by.
        box->setFocusPolicy(Qt::ClickFocus);
        return box;
    }
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    if (picture.kind() == Picture::Kind::Number)
        box->setAlignment(Qt::AlignRight);
    return box;
}

void showInDisplay(QLineEdit& box, const QString& text, const Picture& picture)
{
    // Setting an equal text again would drop the user's selection on each refresh.
    if (box.text() != text) {
        box.setText(text);
        box.setCursorPosition(0);
    }
    const int usual = usualWidth(picture, box.fontMetrics());
    // Long text may be squeezed to two thirds of its usual width, 300 to 200. Other values get a
    // fixed width that fits: a usual 90 and a text of 100 give 118.
    if (isLongText(picture))
        box.setMinimumWidth(usual * 2 / 3);
    else
        box.setFixedWidth(std::max(usual, box.fontMetrics().horizontalAdvance(text)) + 18);
}

} // namespace

Label::Label(Window& window, Kind kind, std::function<Value()> value, Picture picture)
    : Declared(window), kind_(kind), value_(std::move(value)), picture_(std::move(picture))
{
}

Label& Label::lines(int count)
{
    lines_ = count;
    return *this;
}

QWidget* Label::createWidget(QWidget* parent)
{
    if (kind_ == Kind::Display)
        return createDisplay(picture_, lines_, parent);
    QLabel* label = kind_ == Kind::Note ? new NoteLabel(parent) : new QLabel(parent);
    // Keeps data that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    if (kind_ == Kind::Heading || kind_ == Kind::Note)
        label->setProperty("role", kind_ == Kind::Heading ? "heading" : "note");
    if (kind_ == Kind::Paragraph) {
        label->setWordWrap(true);
        label->setMinimumWidth(440);
    } else {
        label->setMinimumHeight(26);
    }
    return label;
}

void Label::showState()
{
    const QString text = picture_.format(value_());
    if (auto* line = qobject_cast<QLineEdit*>(widget())) {
        showInDisplay(*line, text, picture_);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget())) {
        if (box->toPlainText() != text)
            box->setPlainText(text);
    } else if (auto* note = dynamic_cast<NoteLabel*>(widget())) {
        // Found by dynamic_cast, as NoteLabel has no meta-object of its own, and ahead of the
        // plain QLabel case, which it would also fit. Notes carry data and so are not translated.
        note->showText(text);
    } else {
        static_cast<QLabel*>(widget())->setText(withoutAltKey(translated(text)).replace('|', '\n'));
    }
}

void Label::keepUsualRoomIfEmpty()
{
    if (auto* note = dynamic_cast<NoteLabel*>(widget()))
        note->keepUsualRoomIfEmpty();
}

Control::Growth Label::growth() const
{
    return {kind_ == Kind::Paragraph || (kind_ == Kind::Display && isLongText(picture_)), false};
}

QWidget* Separator::createWidget(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setProperty("role", "rule");
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

Pane::Pane(Window& window, Kind kind, Text title, Item content)
    : Declared(window), kind_(kind), title_(std::move(title)), content_(std::move(content))
{
}

QWidget* Pane::createWidget(QWidget* parent)
{
    QWidget* box = kind_ == Kind::Group ? new QGroupBox(parent) : new QWidget(parent);
    // growth_ holds its real value only once the content has been laid out, so growth() means
    // nothing before this.
    growth_ = LayoutBuilder(window(), box, this).fill(content_, kind_ == Kind::Plain ? 0 : spacing + 2);
    growth_.across |= kind_ == Kind::Group;
    box->setSizePolicy(QSizePolicy::Preferred,
                       growth_.down ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    return box;
}

Pane& Pane::sizesWindow()
{
    sizesWindow_ = true;
    return *this;
}

void Pane::applyVisibility(bool visible, bool enabled)
{
    // A tab is shown by its sheet.
    if (kind_ != Kind::Tab)
        Control::applyVisibility(visible, enabled);
}

void Pane::showState()
{
    if (kind_ == Kind::Group)
        static_cast<QGroupBox*>(widget())->setTitle(translated(title_()).trimmed());
}

Tabs::Tabs(Window& window, std::vector<std::reference_wrapper<Pane>> tabs)
    : Declared(window), tabs_(std::move(tabs))
{
}

Tabs& Tabs::onChange(Handler handler)
{
    onChange_ = std::move(handler);
    return *this;
}

bool Tabs::hasContent() const
{
    return std::any_of(tabs_.begin(), tabs_.end(),
                       [](const Pane& tab) { return tab.content_.kind != Item::Kind::Nothing; });
}

QWidget* Tabs::createWidget(QWidget* parent)
{
    QTabWidget* sheet = hasContent() ? new QTabWidget(parent) : nullptr;
    QTabBar* bar = sheet ? sheet->tabBar() : new QTabBar(parent);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(false);
    for (Pane& tab : tabs_) {
        if (sheet)
            sheet->addTab(LayoutBuilder(window(), sheet, this).create(tab), {});
        else
            bar->addTab({});
    }
    // Connected after the tabs are added, because adding the first one makes it current and would
    // count as a turn by the user.
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int position) { userTurnedTo(position); });
    return sheet ? static_cast<QWidget*>(sheet) : bar;
}

void Tabs::userTurnedTo(int position)
{
    // If the pending edit is not accepted, current_ stays and the next showState() turns the bar
    // back to it.
    if (isShowingState_ || !window().acceptPendingEdit())
        return;
    window().perform([&] {
        current_ = position;
        if (onChange_)
            onChange_();
    });
}

void Tabs::showState()
{
    // Showing or hiding tabs and setting the index can emit currentChanged, which userTurnedTo()
    // must not take for the user.
    const QScopedValueRollback showing(isShowingState_, true);
    auto* sheet = qobject_cast<QTabWidget*>(widget());
    QTabBar* bar = sheet ? sheet->tabBar() : static_cast<QTabBar*>(widget());
    for (int i = 0; i < bar->count(); ++i) {
        const Pane& tab = tabs_[i];
        bar->setTabText(i, translated(tab.title_()).trimmed());
        bar->setTabData(i, withoutAltKey(tab.title_()).trimmed());
        bar->setTabVisible(i, tab.isVisible());
        bar->setTabEnabled(i, tab.isEnabled());
    }
    const auto usable =
        std::find_if(tabs_.begin(), tabs_.end(), [](const Pane& tab) { return tab.isUsable(); });
    // With tab 0 chosen but hidden, 1 disabled and 2 usable, the choice moves to 2. When none is
    // usable it stays, and an empty list of tabs is not indexed.
    if (usable != tabs_.end() && !tabs_[current_].get().isUsable())
        current_ = static_cast<int>(usable - tabs_.begin());
    bar->setCurrentIndex(current_);
    if (sheet && std::none_of(tabs_.begin(), tabs_.end(), [](const Pane& tab) { return tab.isVisible(); }))
        sheet->hide();
}

void Tabs::reveal(Control& tab)
{
    // A control that is not among the tabs leaves the choice alone. showState() may still move off
    // a tab that is not usable.
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        if (&tabs_[i].get() == &tab)
            current_ = i;
    }
    showState();
}

Control::Growth Tabs::growth() const
{
    return {true, std::any_of(tabs_.begin(), tabs_.end(), [](const Pane& tab) { return tab.growth_.down; })};
}

} // namespace ui
