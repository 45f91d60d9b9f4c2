// The fields that are accepted by one click: check box, drop list, radio buttons, and the drop list that
// also takes typing.

#include "ui/translator.h"
#include "ui/widgets/metrics.h"
#include "ui/window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace ui {
namespace {

int positionOf(const Choices& choices, const Value& key)
{
    const auto found =
        std::find_if(choices.begin(), choices.end(), [&](const Choice& choice) { return choice.key == key; });
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

class CheckBox : public Field {
public:
    CheckBox(Window& window, Text text, Variable variable)
        : Field(window, std::move(variable)), text_(std::move(text))
    {
    }

private:
    QWidget* createWidget(QWidget* parent) override
    {
        box_ = new QCheckBox(parent);
        QObject::connect(box_, &QCheckBox::clicked, box_, [this] { editFinished(); });
        return box_;
    }

    std::optional<Value> entered() const override { return Value(box_->isChecked()).to(variable_.type); }

    void showValue(const Value& value, bool readOnly) override
    {
        box_->setText(translated(text_()).trimmed());
        if (name_.isEmpty() && !text_().isEmpty())
            box_->setObjectName(withoutAltKey(text_()).trimmed());
        box_->setChecked(value.as<int>() != 0);
        box_->setEnabled(isEnabled() && !readOnly);
    }

    Text text_;
    QCheckBox* box_ = nullptr;
};

/// Scrolling past a drop list must not change the books. Its choices may change with another field's value,
/// and it keeps the width of the widest that it has offered, or the room of the longest text that the column
/// it reads holds, so that it neither grows, shrinks nor moves what stands beside it.
class SteadyComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override
    {
        return {std::max(ownWidth(), widest_), QComboBox::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void choicesChanged(int longest)
    {
        longest_ = std::max(longest_, longest);
        widest_ = std::max(widest_, ownWidth());
    }

private:
    int ownWidth() const
    {
        int width = QComboBox::sizeHint().width();
        if (longest_ > 0) {
            // As the box measures its longest text, with its frame and its arrow.
            QStyleOptionComboBox option;
            initStyleOption(&option);
            const int text = usualWidth(core::Picture::of(core::Type::Text, longest_), fontMetrics());
            width = std::max(width, style()
                                        ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                           {text, fontMetrics().height()}, this)
                                        .width());
        }
        return std::clamp(width + 8, count() == 0 && longest_ == 0 ? 180 : 110, 360);
    }

    int widest_ = 0;
    int longest_ = 0;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

/// What the two kinds of drop list share: the choices as read and shown, and the box that shows them.
class ChoiceBox : public Field {
public:
    ChoiceBox(Window& window, Variable variable, std::function<Choices()> read)
        : Field(window, std::move(variable)), read_(std::move(read))
    {
    }

    bool isListed() const override { return positionOf(read_(), variable_.get()) >= 0; }

protected:
    QComboBox* createBox(QWidget* parent)
    {
        box_ = new SteadyComboBox(parent);
        box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box_->setFocusPolicy(Qt::StrongFocus);
        box_->setMaxVisibleItems(16);
        box_->setItemDelegate(new QStyledItemDelegate(box_));
        QObject::connect(box_, &QComboBox::activated, box_, [this] { editFinished(); });
        return box_;
    }

    void reload() override
    {
        offered_ = read_();
        for (Choice& choice : offered_) {
            if (!choice.isData)
                choice.text = translated(choice.text);
        }
    }

    /// Puts these choices in the box, unless it holds them already.
    void showChoices(Choices choices)
    {
        if (choices == shown_ && std::exchange(hasShown_, true))
            return;
        hasShown_ = true;
        shown_ = std::move(choices);
        box_->clear();
        for (const Choice& choice : shown_)
            box_->addItem(choice.text);
        box_->choicesChanged(shown_.longest);
    }

    std::function<Choices()> read_;
    Choices offered_;
    Choices shown_;
    bool hasShown_ = false;
    SteadyComboBox* box_ = nullptr;
};

class DropList : public ChoiceBox {
public:
    using ChoiceBox::ChoiceBox;

private:
    QWidget* createWidget(QWidget* parent) override { return createBox(parent); }

    std::optional<Value> entered() const override
    {
        const int position = box_->currentIndex();
        return position < 0 ? std::nullopt : std::optional(shown_[position].key.to(variable_.type));
    }

    void showValue(const Value& value, bool readOnly) override
    {
        Choices choices = offered_;
        if (!value.isNone() && positionOf(choices, value) < 0)
            choices.push_back({value, describeUnlisted_ ? describeUnlisted_() : value.toString()});
        showChoices(std::move(choices));
        box_->setCurrentIndex(positionOf(shown_, value));
        box_->setEnabled(isEnabled() && !readOnly);
    }
};

/// A drop list whose entry also takes typing. A choice is accepted at once; typing like an entry's, and
/// a typed text that the list does not offer is the value as it stands.
class ComboEntry : public ChoiceBox {
public:
    using ChoiceBox::ChoiceBox;

private:
    QWidget* createWidget(QWidget* parent) override
    {
        QComboBox* box = createBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // What is typed stays as typed, and is not completed to the first choice that begins so.
        box->setCompleter(nullptr);
        if (picture_.width() > 0)
            box->lineEdit()->setMaxLength(picture_.width());
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [this] { editStarted(); });
        return box;
    }

    std::optional<Value> entered() const override
    {
        const QString text = box_->currentText();
        const auto chosen = std::find_if(offered_.begin(), offered_.end(),
                                         [&](const Choice& choice) { return choice.text == text; });
        if (chosen != offered_.end())
            return chosen->key.to(variable_.type);
        return picture_.parse(text, variable_.type);
    }

    void showValue(const Value& value, bool readOnly) override
    {
        showChoices(offered_);
        const int position = positionOf(shown_, value);
        box_->setCurrentIndex(position);
        if (position < 0)
            box_->setEditText(value.isNone()      ? QString()
                              : describeUnlisted_ ? describeUnlisted_()
                                                  : picture_.format(value));
        box_->setEnabled(isEnabled() && !readOnly);
    }
};

class Radios : public Field {
public:
    Radios(Window& window, Variable variable, Choices choices, Direction direction)
        : Field(window, std::move(variable)), choices_(std::move(choices)), direction_(direction)
    {
    }

private:
    QWidget* createWidget(QWidget* parent) override
    {
        auto* box = new QWidget(parent);
        const bool across = direction_ == Direction::Across;
        auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
        layout->setContentsMargins(0, 3, 0, 3);
        layout->setSpacing(across ? 2 * spacing : spacing);
        group_ = new QButtonGroup(box);
        for (const Choice& choice : choices_) {
            auto* button = new QRadioButton(choice.isData ? choice.text : translated(choice.text), box);
            button->setObjectName(withoutAltKey(choice.text).trimmed());
            group_->addButton(button, static_cast<int>(group_->buttons().size()));
            layout->addWidget(button);
        }
        box->setFocusProxy(group_->button(0));
        QObject::connect(group_, &QButtonGroup::idClicked, box, [this] { editFinished(); });
        return box;
    }

    std::optional<Value> entered() const override
    {
        return choices_[group_->checkedId()].key.to(variable_.type);
    }

    void showValue(const Value& value, bool readOnly) override
    {
        const int chosen = positionOf(choices_, value);
        group_->setExclusive(false);
        for (QAbstractButton* button : group_->buttons())
            button->setChecked(group_->id(button) == chosen);
        group_->setExclusive(true);
        for (const auto& [key, offered] : offerRules_)
            group_->button(positionOf(choices_, key))->setEnabled(offered());
        // Tab stops at the chosen button alone, and the arrow keys choose another.
        QAbstractButton* stop = group_->button(std::max(chosen, 0));
        for (QAbstractButton* button : group_->buttons())
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
        widget()->setFocusProxy(stop);
        widget()->setEnabled(isEnabled() && !readOnly);
    }

    Choices choices_;
    Direction direction_;
    QButtonGroup* group_ = nullptr;
};

} // namespace

Field& Window::checkBox(Text text, Variable variable)
{
    return add(std::make_unique<CheckBox>(*this, std::move(text), std::move(variable)));
}

Field& Window::dropList(Variable variable, std::function<Choices()> read)
{
    return add(std::make_unique<DropList>(*this, std::move(variable), std::move(read)));
}

Field& Window::dropList(Variable variable, Choices choices)
{
    // Known at opening, they need no room beyond the widest of them.
    choices.longest = 0;
    return dropList(std::move(variable), [choices] { return choices; });
}

Field& Window::comboList(Variable variable, std::function<Choices()> read)
{
    return add(std::make_unique<ComboEntry>(*this, std::move(variable), std::move(read)));
}

Field& Window::comboList(Variable variable, Choices choices)
{
    choices.longest = 0;
    return comboList(std::move(variable), [choices] { return choices; });
}

Field& Window::radios(Variable variable, Choices choices, Direction direction)
{
    return add(std::make_unique<Radios>(*this, std::move(variable), std::move(choices), direction));
}

} // namespace ui
