#include "ui/widgets/layout_builder.h"

#include "ui/translator.h"
#include "ui/widgets/metrics.h"
#include "ui/window.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {

class PromptLabel;

/// The labels of Fields that stand one above the other, also in framed groups, which are as wide as the
/// widest of them, so that the fields beside them start in one line.
struct LabelColumn {
    std::vector<const PromptLabel*> labels;
};

namespace {

/// The column that Fields built now join; none within a Row.
std::shared_ptr<LabelColumn> sharedColumn;

} // namespace

class PromptLabel : public QLabel {
public:
    PromptLabel(QWidget* parent, std::shared_ptr<LabelColumn> column)
        : QLabel(parent), column_(std::move(column))
    {
        column_->labels.push_back(this);
    }
    ~PromptLabel() override { std::erase(column_->labels, this); }
    PromptLabel(const PromptLabel&) = delete;
    PromptLabel& operator=(const PromptLabel&) = delete;

    QSize sizeHint() const override { return {sharedWidth(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {sharedWidth(), QLabel::minimumSizeHint().height()}; }

    void setShownText(const QString& text)
    {
        if (text == this->text())
            return;
        setText(text);
        neighboursChanged();
    }

    /// The texts that it may turn to, whose widest it keeps room for.
    void keepRoomFor(QStringList texts)
    {
        if (texts == turns_)
            return;
        turns_ = std::move(texts);
        updateGeometry();
        neighboursChanged();
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QLabel::event(event);
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            neighboursChanged();
        return handled;
    }

private:
    int sharedWidth() const
    {
        int width = ownWidth();
        for (const PromptLabel* label : column_->labels) {
            if (!label->isHidden())
                width = std::max(width, label->ownWidth());
        }
        return width;
    }

    int ownWidth() const
    {
        const auto measure = [this](const QString& text) {
            return fontMetrics().size(Qt::TextShowMnemonic, text).width();
        };
        const int shown = QLabel::sizeHint().width();
        int width = shown;
        for (const QString& turn : turns_)
            width = std::max(width, shown - measure(text()) + measure(turn));
        return width;
    }

    void neighboursChanged() const
    {
        for (const PromptLabel* label : column_->labels) {
            if (label != this)
                const_cast<PromptLabel*>(label)->updateGeometry();
        }
    }

    std::shared_ptr<LabelColumn> column_;
    QStringList turns_;
};

namespace {

/// The text before a row of Fields.
class Prompt : public Control {
public:
    Prompt(Window& window, Text text, Control* subject, std::shared_ptr<LabelColumn> column)
        : Control(window), text_(std::move(text)), column_(std::move(column)), subject_(subject)
    {
        if (subject)
            visibleRules_.emplace_back([subject] { return subject->isVisible(); });
    }

    /// Its field's rule says whether it shows: inside a pane that is hidden, that is whether the field would
    /// show once the pane came.
    bool isVisibleOnceShown(const Control& shown) const override
    {
        return subject_ ? subject_->isVisibleOnceShown(shown) : Control::isVisibleOnceShown(shown);
    }

    QWidget* createWidget(QWidget* parent) override
    {
        label_ = new PromptLabel(parent, column_);
        label_->setTextFormat(Qt::PlainText);
        // As tall as an entry. A margin would be lost when a sheet of tabs adopts the label.
        label_->setMinimumHeight(26);
        return label_;
    }

    void showState() override
    {
        QWidget* buddy = label_->buddy();
        const auto shown = [buddy](const QString& text) {
            return buddy ? translated(text) : withoutAltKey(translated(text));
        };
        label_->setShownText(shown(text_()));
        QStringList turns;
        for (const QString& turn : text_.turns())
            turns << shown(turn);
        label_->keepRoomFor(turns);
        if (buddy && !text_().isEmpty()) {
            buddy->setAccessibleName(withoutAltKey(label_->text()));
            if (buddy->objectName().isEmpty() || buddy->objectName() == givenName_)
                buddy->setObjectName(givenName_ = withoutAltKey(text_()).trimmed());
        }
    }

private:
    Text text_;
    std::shared_ptr<LabelColumn> column_;
    const Control* subject_;
    QString givenName_;
    PromptLabel* label_ = nullptr;
};

/// A line of one pixel across the cells it is given, drawn in the middle of the gap above them: it takes no
/// height of its own.
class InGapAbove : public QWidgetItem {
public:
    InGapAbove(QWidget* line, int gap) : QWidgetItem(line), gap_(gap) {}

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSize() const override { return {0, 0}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override
    {
        widget()->setGeometry(rect.left(), rect.top() - (gap_ + 1) / 2, rect.width(), 1);
    }

private:
    int gap_;
};

/// A caption in the first row ends where the amounts below it end.
void alignHeadsWithAmounts(const QGridLayout& grid)
{
    const auto widgetAt = [&grid](int row, int column) {
        const QLayoutItem* cell = grid.itemAtPosition(row, column);
        return cell ? cell->widget() : nullptr;
    };
    for (int column = 0; column < grid.columnCount(); ++column) {
        auto* head = qobject_cast<QLabel*>(widgetAt(0, column));
        const auto* below = qobject_cast<QLineEdit*>(widgetAt(1, column));
        if (head && below && below->alignment().testFlag(Qt::AlignRight)) {
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            head->setIndent(spacing);
        }
    }
}

} // namespace

LayoutBuilder::LayoutBuilder(Window& window, QWidget* parent, Control* holder)
    : window_(window), parent_(parent), holder_(holder)
{
}

LayoutBuilder::Growth LayoutBuilder::fill(const Item& item, int margin)
{
    const Built built = box({item}, Direction::Down);
    built.layout->setContentsMargins(margin, margin, margin, margin);
    parent_->setLayout(built.layout);
    return built.growth;
}

QWidget* LayoutBuilder::create(Control& control)
{
    if (control.widget_)
        throw std::logic_error("A control stands twice in one window.");
    control.holder_ = holder_;
    window_.placed_.push_back(&control);
    control.widget_ = control.createWidget(parent_);
    return control.widget_;
}

LayoutBuilder::Built LayoutBuilder::build(const Item& item)
{
    switch (item.kind) {
    case Item::Kind::Control: return {create(*item.control), nullptr, item.control->growth()};
    case Item::Kind::Stack: return box(item.children, Direction::Down);
    case Item::Kind::Row: return box(item.children, Direction::Across, true);
    case Item::Kind::Fields: return fields(item);
    case Item::Kind::Grid: return grid(item);
    case Item::Kind::Nothing:
    case Item::Kind::Stretch: break;
    }
    return {};
}

LayoutBuilder::Built LayoutBuilder::box(const std::vector<Item>& items, Direction direction,
                                        bool startsOnTheLeft)
{
    const bool across = direction == Direction::Across;
    const std::shared_ptr<LabelColumn> column =
        across ? nullptr : (sharedColumn ? sharedColumn : std::make_shared<LabelColumn>());
    auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setContentsMargins({});
    layout->setSpacing(across ? spacing : spacing + 2);
    Growth growth;
    bool isFilled = false;
    QWidget* sheet = nullptr;
    for (const Item& item : items) {
        if (item.kind == Item::Kind::Stretch) {
            layout->addStretch(1);
            isFilled = true;
            growth.across |= across;
            continue;
        }
        if (across && item.kind == Item::Kind::Fields && layout->count() > 0)
            layout->addSpacing(2 * spacing);
        const QScopedValueRollback scope(sharedColumn, sharesLabelColumn(item) ? column : nullptr);
        const Built built = build(item);
        const bool grows = across ? built.growth.across : built.growth.down;
        if (built.widget)
            layout->addWidget(built.widget, grows ? 1 : 0);
        else if (built.layout)
            layout->addLayout(built.layout, grows ? 1 : 0);
        // A sheet of tabs above a list is that list's heading, and leaves the spare room to it.
        if (sheet && grows)
            layout->setStretchFactor(sheet, 0);
        if (!across && dynamic_cast<Tabs*>(item.control))
            sheet = built.widget;
        isFilled |= grows;
        growth = {growth.across || built.growth.across, growth.down || built.growth.down};
    }
    // A stretch of 0 takes only the room that nothing else wants, as when what would grow is hidden: below
    // the controls, which keep their height.
    if (startsOnTheLeft || !across)
        layout->addSpacerItem(
            new QSpacerItem(0, 0, across && !isFilled ? QSizePolicy::Expanding : QSizePolicy::Minimum,
                            !across ? QSizePolicy::Expanding : QSizePolicy::Minimum));
    return {nullptr, layout, growth};
}

LayoutBuilder::Built LayoutBuilder::fields(const Item& item)
{
    const std::shared_ptr<LabelColumn> column = sharedColumn ? sharedColumn : std::make_shared<LabelColumn>();
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(spacing + 4);
    layout->setVerticalSpacing(spacing - 2);
    layout->setColumnStretch(1, 1);
    Growth growth;
    int row = 0;
    for (const Item& line : item.children) {
        const Built built =
            box(line.kind == Item::Kind::Row ? line.children : std::vector{line}, Direction::Across, true);
        layout->addWidget(createLabel(line, column), row, 0, Qt::AlignTop);
        layout->addLayout(built.layout, row, 1);
        layout->setRowStretch(row++, built.growth.down ? 1 : 0);
        growth = {growth.across || built.growth.across, growth.down || built.growth.down};
    }
    if (!growth.down)
        layout->setAlignment(Qt::AlignTop);
    return {nullptr, layout, growth};
}

QWidget* LayoutBuilder::createLabel(const Item& line, std::shared_ptr<LabelColumn> column)
{
    Control* subject = firstControl(line);
    auto* label = static_cast<QLabel*>(
        create(window_.add(std::make_unique<Prompt>(window_, line.label, subject, std::move(column)))));
    if (subject)
        label->setBuddy(subject->focusWidget());
    return label;
}

LayoutBuilder::Built LayoutBuilder::grid(const Item& item)
{
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(spacing);
    layout->setVerticalSpacing(spacing - 2);
    Growth growth;
    int row = 0;
    QWidget* separator = nullptr;
    for (const Item& line : item.children) {
        // A control that stands as a row of its own, as a separator does, runs across every column. A
        // separator lies in the gap above the next row, so that it costs the window no height.
        if (line.kind == Item::Kind::Control) {
            QWidget* widget = create(*line.control);
            if (dynamic_cast<Separator*>(line.control))
                separator = widget;
            else
                layout->addWidget(widget, row++, 0, 1, -1);
            continue;
        }
        if (separator)
            layout->addItem(new InGapAbove(separator, layout->verticalSpacing()), row, 0, 1, -1);
        separator = nullptr;
        int column = 0;
        for (const Item& cell : line.children) {
            const Built built = build(cell);
            if (built.widget)
                layout->addWidget(built.widget, row, column);
            else if (built.layout)
                layout->addLayout(built.layout, row, column);
            if (built.growth.across || cell.kind == Item::Kind::Stretch) {
                layout->setColumnStretch(column, 1);
                growth.across = true;
            }
            growth.down |= built.growth.down;
            ++column;
        }
        ++row;
    }
    if (separator)
        layout->addWidget(separator, row, 0, 1, -1);
    alignHeadsWithAmounts(*layout);
    layout->setAlignment((growth.across ? Qt::Alignment() : Qt::AlignLeft) |
                         (growth.down ? Qt::Alignment() : Qt::AlignTop));
    return {nullptr, layout, growth};
}

bool LayoutBuilder::sharesLabelColumn(const Item& item)
{
    if (item.kind == Item::Kind::Fields || item.kind == Item::Kind::Stack)
        return true;
    const auto* pane = dynamic_cast<const Pane*>(item.control);
    return pane && pane->kind_ == Pane::Kind::Group;
}

/// The first field of the item, or else its first control of any kind.
Control* LayoutBuilder::firstControl(const Item& item)
{
    Control* first = item.control;
    for (const Item& child : item.children) {
        Control* control = firstControl(child);
        if (dynamic_cast<Field*>(control))
            return control;
        first = first ? first : control;
    }
    return first;
}

} // namespace ui
