#include "ui/lists/list_view.h"

#include "ui/lists/list_header.h"
#include "ui/lists/list_model.h"
#include "ui/lists/list_state.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/window_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace ui {
namespace {

constexpr int cellPadding = 16;
constexpr int narrowestText = 110;
constexpr int widestText = 340;

/// Takes what is lacking from the widest texts first, none below its floor, so that a short text stays whole
/// while a long one gives.
std::vector<int> squeezed(const std::vector<int>& wanted, const std::vector<int>& floors, int lacking)
{
    const auto given = [&](int level) {
        int sum = 0;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            sum += std::max(0, wanted[i] - std::max(level, floors[i]));
        return sum;
    };
    // The highest level above which enough is given.
    int low = 0;
    int high = *std::ranges::max_element(wanted);
    while (low < high) {
        const int level = (low + high + 1) / 2;
        if (given(level) >= lacking)
            low = level;
        else
            high = level - 1;
    }
    int over = given(low) - lacking;
    std::vector<int> widths(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        widths[i] = std::min(wanted[i], std::max(low, floors[i]));
        if (over > 0 && widths[i] < wanted[i]) {
            ++widths[i];
            --over;
        }
    }
    return widths;
}

/// Gives out what is spare evenly, none more than it wants, so that the columns share the room that is left.
std::vector<int> shared(const std::vector<int>& wanted, int spare)
{
    const auto given = [&](int level) {
        int sum = 0;
        for (const int most : wanted)
            sum += std::min(most, level);
        return sum;
    };
    // The highest level that the spare room allows.
    int low = 0;
    int high = *std::ranges::max_element(wanted);
    while (low < high) {
        const int level = (low + high + 1) / 2;
        if (given(level) <= spare)
            low = level;
        else
            high = level - 1;
    }
    int over = spare - given(low);
    std::vector<int> added(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        added[i] = std::min(wanted[i], low);
        if (over > 0 && added[i] < wanted[i]) {
            ++added[i];
            --over;
        }
    }
    return added;
}

} // namespace

ListView::Reset::Reset(ListView* view) : view_(view)
{
    if (!view_)
        return;
    rowsAbove_ = view_->currentIndex().row() - view_->verticalScrollBar()->value();
    scrolledAcross_ = view_->horizontalScrollBar()->value();
    view_->isUpdating_ = true;
    view_->model_->beginResetModel();
}

ListView::Reset::~Reset()
{
    if (!view_)
        return;
    view_->model_->endResetModel();
    view_->updateGeometries();
    const int position = view_->state_.position;
    view_->setCurrentIndex(view_->model_->index(position, view_->horizontalHeader()->logicalIndexAt(0)));
    if (position >= 0) {
        view_->selectRow(position);
        view_->verticalScrollBar()->setValue(position - std::clamp(rowsAbove_, 0, view_->visibleRows() - 1));
    }
    view_->horizontalScrollBar()->setValue(scrolledAcross_);
    view_->isUpdating_ = false;
    view_->isMeasured_ = false;
}

ListView::ListView(ListBase& list, QWidget* parent)
    : QTableView(parent), list_(list), state_(*list.state_),
      model_(new ListModel(*state_.source, state_.columns, this)), wantedWidths_(state_.columns.size()),
      widestWidths_(state_.columns.size())
{
    auto* header = new ListHeader(this);
    header->setSectionsMovable(state_.swapsColumns);
    setHorizontalHeader(header);
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        if (list_.window().acceptPendingEdit())
            list_.window().perform([&] { list_.toggleSort(column); });
    });
    // A click on the row that is highlighted already is announced too.
    connect(this, &QTableView::pressed, this, [this] {
        state_.announced.reset();
        QMetaObject::invokeMethod(
            this, [this] { list_.userMovedHighlight(); }, Qt::QueuedConnection);
    });
    connect(header, &QHeaderView::sectionResized, this, [this] { hasOwnWidths_ |= !isUpdating_; });
    connect(header, &QHeaderView::sectionMoved, this, [this] { hasOwnOrder_ = true; });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { readOnNearEnds(); });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] { thumbReleased(); });
}

void ListView::showState()
{
    const QScopedValueRollback updating(isUpdating_, true);
    bool columnsCome = false;
    bool columnsChange = false;
    for (int i = 0; i < model_->columnCount(); ++i) {
        const bool hidden = state_.columns[i].visible && !state_.columns[i].visible();
        columnsCome |= isColumnHidden(i) && !hidden;
        columnsChange |= isColumnHidden(i) != hidden;
        setColumnHidden(i, hidden);
    }
    isMeasured_ &= !columnsChange;
    if (columnsChange)
        allottedFor_ = -1;
    // Once the window is in use, the least width that the layout has last seen holds. A column that comes is
    // a part that comes: this list, and not the others, takes its least width again once the column is
    // measured, and the window makes room for it, as it did at opening.
    auto* dialog = dynamic_cast<WindowDialog*>(window());
    if (dialog && columnsCome)
        dialog->makeRoomAgain();
    if (!dialog || !dialog->isInUse() || columnsCome)
        heldWidth_ = 0;
    else if (heldWidth_ == 0)
        heldWidth_ = leastWidth();
    horizontalHeader()->setSortIndicator(state_.sortedColumn,
                                         state_.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    horizontalHeader()->viewport()->update();
    viewport()->update();
    if (!std::exchange(isMeasured_, true)) {
        const auto measured = wantedWidths_;
        measureColumns();
        // The window makes room for wider columns, for columns that come, or for other lists beside this one.
        if (wantedWidths_ != measured || columnsChange)
            updateGeometry();
        updateGeometries();
        fitColumns();
    }
    if (columnsCome && dialog && dialog->isInUse())
        heldWidth_ = leastWidth();
}

/// Widths only grow, so that the columns keep still while the user works.
void ListView::measureColumns()
{
    const QFontMetrics metrics = fontMetrics();
    const int first = std::max(0, state_.position - 30);
    const int last = std::min(model_->rowCount(), first + 60);
    for (int i = 0; i < model_->columnCount(); ++i) {
        const ListColumn& column = state_.columns[i];
        const int title = headWidth(metrics, i);
        if (column.mark) {
            wantedWidths_[i] = std::max(28, title + 12);
            widestWidths_[i] = wantedWidths_[i];
            continue;
        }
        // An amount opens with room for tens of millions; what more its picture can show it gets where the
        // window has the room.
        const int usual = usualWidth(column.picture, metrics);
        const bool isAmount = column.type == core::Type::Amount;
        int width = isLongText(column.picture) ? std::min(usual, 150) : isAmount ? usual / 2 : 0;
        for (int row = first; row < last; ++row)
            width = std::max(width, metrics.horizontalAdvance(model_->index(row, i).data().toString()));
        wantedWidths_[i] =
            std::max({wantedWidths_[i], std::min(width, widestText) + cellPadding, title + 26});
        widestWidths_[i] = wantedWidths_[i];
        if (column.picture.kind() == core::Picture::Kind::Number)
            widestWidths_[i] = std::max(
                wantedWidths_[i], widestNumberWidth(column.picture, column.type, metrics) + cellPadding);
    }
}

/// Every column has its opening room where the list has it. What is left goes first to the numbers, each as
/// much as the others up to its widest value, and then to the texts; what is lacking is taken from the
/// texts, down to their heads, and beyond that the list scrolls across. The numbers keep what they were
/// given until the list changes its width or its columns, so that a value that comes takes its room from the
/// texts and leaves the other numbers as they are.
void ListView::fitColumns()
{
    if (hasOwnWidths_)
        return;
    const QScopedValueRollback updating(isUpdating_, true);
    std::vector<int> shown;
    std::vector<int> flexible;
    std::vector<int> numbers;
    const bool isAllotted = allottedFor_ == width() && allotted_.size() == wantedWidths_.size();
    std::vector<int> widths = wantedWidths_;
    int spare = viewport()->width();
    for (int i = 0; i < model_->columnCount(); ++i) {
        if (isColumnHidden(i))
            continue;
        if (state_.columns[i].picture.kind() == core::Picture::Kind::Number && !state_.columns[i].mark) {
            numbers.push_back(i);
            if (isAllotted)
                widths[i] = std::max(widths[i], allotted_[i]);
        }
        spare -= widths[i];
        if (!state_.columns[i].mark)
            (isLongText(state_.columns[i].picture) ? flexible : shown).push_back(i);
    }
    if (!isAllotted) {
        std::vector<int> wanted;
        for (const int i : numbers)
            wanted.push_back(widestWidths_[i] - wantedWidths_[i]);
        const std::vector<int> added = numbers.empty() ? wanted : shared(wanted, std::max(spare, 0));
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            widths[numbers[k]] += added[k];
            spare -= added[k];
        }
        allotted_ = widths;
        allottedFor_ = width();
    }
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    // A text gives room down to its head, which is never cut; beyond that the list scrolls across.
    const auto floorOf = [&](int i) {
        const int head = headWidth(metrics, i) + 26;
        return std::min(wantedWidths_[i], std::max(narrowestText, head));
    };
    if (spare < 0 && !flexible.empty()) {
        std::vector<int> wanted;
        std::vector<int> floors;
        for (const int i : flexible) {
            wanted.push_back(wantedWidths_[i]);
            floors.push_back(floorOf(i));
        }
        const std::vector<int> given = squeezed(wanted, floors, -spare);
        for (std::size_t k = 0; k < flexible.size(); ++k) {
            spare += widths[flexible[k]] - given[k];
            widths[flexible[k]] = given[k];
        }
    }
    // Then the numbers give back what they had beyond their values, before the list scrolls across.
    if (spare < 0 && !numbers.empty()) {
        std::vector<int> wanted;
        for (const int i : numbers)
            wanted.push_back(widths[i]);
        std::vector<int> floors;
        for (const int i : numbers)
            floors.push_back(wantedWidths_[i]);
        const std::vector<int> given = squeezed(wanted, floors, -spare);
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            spare += widths[numbers[k]] - given[k];
            widths[numbers[k]] = given[k];
        }
    }
    if (flexible.empty() && spare > 0)
        flexible = shown;
    int weight = std::accumulate(flexible.begin(), flexible.end(), 0,
                                 [&](int sum, int i) { return sum + wantedWidths_[i]; });
    for (const int i : flexible) {
        if (spare <= 0)
            break;
        const int share = spare * wantedWidths_[i] / weight;
        widths[i] += share;
        spare -= share;
        weight -= wantedWidths_[i];
    }
    for (int i = 0; i < model_->columnCount(); ++i) {
        if (!isColumnHidden(i))
            setColumnWidth(i, widths[i]);
    }
}

int ListView::columnsWidth(const std::vector<int>& widths) const
{
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (int i = 0; i < model_->columnCount(); ++i)
        width += isColumnHidden(i) ? 0 : widths[i];
    return width;
}

QSize ListView::sizeHint() const
{
    const int rows = state_.height * verticalHeader()->defaultSectionSize();
    // As wide as the widest values of its numbers need: the window gives what it has of that.
    return {std::max(columnsWidth(widestWidths_), state_.height > 10 ? 560 : 320),
            rows + horizontalHeader()->sizeHint().height() + 2 * frameWidth()};
}

/// As wide as the columns need at opening, so that a neighbour that grows as much does not squeeze it; but
/// two such lists always fit side by side on the smallest screen.
QSize ListView::minimumSizeHint() const
{
    // Values that grow wider while the window is in use scroll inside the list, and leave the window as it
    // is.
    return {heldWidth_ > 0 ? heldWidth_ : leastWidth(),
            3 * verticalHeader()->defaultSectionSize() + horizontalHeader()->sizeHint().height()};
}

/// The widest line of the column's head.
int ListView::headWidth(const QFontMetrics& metrics, int column) const
{
    int widest = 0;
    for (const QString& line :
         model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int ListView::leastWidth() const
{
    return std::clamp(columnsWidth(wantedWidths_), 240, 640);
}

int ListView::visibleRows() const
{
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

bool ListView::isScrolledAway() const
{
    const int rowsAbove = state_.position - verticalScrollBar()->value();
    return isVisible() && state_.position >= 0 && (rowsAbove < 0 || rowsAbove >= visibleRows());
}

QString ListView::savedLayout() const
{
    QStringList columns;
    for (int place = 0; place < model_->columnCount(); ++place) {
        const int column = horizontalHeader()->logicalIndex(place);
        const int width = isColumnHidden(column) ? wantedWidths_[column] : columnWidth(column);
        columns << QString("%1:%2").arg(column).arg(hasOwnWidths_ ? width : 0);
    }
    return columns.join(' ');
}

void ListView::restoreLayout(const QString& layout)
{
    const QStringList columns = layout.split(' ', Qt::SkipEmptyParts);
    if (columns.size() != model_->columnCount())
        return;
    for (int place = 0; place < columns.size(); ++place) {
        const int column =
            std::clamp(columns[place].section(':', 0, 0).toInt(), 0, model_->columnCount() - 1);
        if (state_.swapsColumns)
            horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), place);
        if (const int width = columns[place].section(':', 1, 1).toInt(); width > 0)
            setColumnWidth(column, width);
    }
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (isUpdating_ || !current.isValid() || current.row() == state_.position)
        return;
    state_.position = current.row();
    // Queued, because a refresh may read these very rows again.
    QMetaObject::invokeMethod(
        this, [this] { list_.userMovedHighlight(); }, Qt::QueuedConnection);
}

void ListView::reading(const Handler& read)
{
    try {
        read();
    } catch (const core::Error& error) {
        list_.window().showFailure(error);
    }
}

void ListView::readOnNearEnds()
{
    QScrollBar& bar = *verticalScrollBar();
    if (isUpdating_ || bar.isSliderDown())
        return;
    const QScopedValueRollback updating(isUpdating_, true);
    reading([&] {
        if (!state_.source->reachesEnd() && bar.maximum() - bar.value() < visibleRows())
            model_->extend(true);
        if (!state_.source->reachesStart() && bar.value() < visibleRows()) {
            const int top = bar.value();
            const int added = model_->extend(false);
            state_.position += added;
            updateGeometries();
            bar.setValue(top + added);
        }
    });
}

/// The bar spans only the rows read so far, but its ends stand for the ends of the whole list.
void ListView::thumbReleased()
{
    const QScrollBar& bar = *verticalScrollBar();
    if (bar.value() == bar.maximum() && !state_.source->reachesEnd())
        jump([this] { return state_.source->readEnd(); });
    else if (bar.value() == 0 && !state_.source->reachesStart())
        jump([this] { return state_.source->readStart(); });
    else
        readOnNearEnds();
}

void ListView::jump(const std::function<int()>& read)
{
    reading([&] {
        const Reset reset(this);
        if (const int found = read(); found >= 0 || state_.source->rows().empty())
            state_.position = std::min(found, static_cast<int>(state_.source->rows().size()) - 1);
    });
    list_.userMovedHighlight();
}

bool ListView::runAction(const QKeyEvent& event)
{
    const int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
    const QKeySequence pressed(key | (event.modifiers() & ~Qt::KeypadModifier).toInt());
    Action* action = pressed == QKeySequence(Qt::Key_Return) ? state_.opens : nullptr;
    for (const auto& [sequence, bound] : state_.keys) {
        // Enter falls back on what a double click does, where its own action is not to be had.
        if (QKeySequence(sequence) == pressed && (!action || bound->isUsable()))
            action = bound;
    }
    if (action) {
        list_.userMovedHighlight();
        action->trigger();
    }
    return action != nullptr;
}

void ListView::type(const QKeyEvent& event)
{
    const Control* searchField = state_.searchField;
    if (QWidget* entry = searchField ? list_.window().focusWidgetOf(*searchField) : nullptr) {
        entry->setFocus(Qt::TabFocusReason);
        QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.text());
        QApplication::sendEvent(entry, &copy);
        return;
    }
    if (!sinceTyped_.isValid() || sinceTyped_.hasExpired(1500))
        typed_.clear();
    sinceTyped_.start();
    typed_ += event.text();
    if (const int column = list_.searchedColumn(); column >= 0)
        jump([&] { return state_.source->readAt(state_.columns[column], typed_); });
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    if (runAction(*event))
        return;
    const bool isText = !event->text().isEmpty() && event->text().front().isPrint() &&
                        !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (!isText && event->key() != Qt::Key_Shift)
        typed_.clear();
    if (isText)
        type(*event);
    else if (event->key() == Qt::Key_Home)
        jump([this] { return state_.source->readStart(); });
    else if (event->key() == Qt::Key_End)
        jump([this] { return state_.source->readEnd(); });
    else
        QTableView::keyPressEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (state_.opens && event->button() == Qt::LeftButton && indexAt(event->pos()).isValid()) {
        list_.userMovedHighlight();
        state_.opens->trigger();
    }
}

void ListView::contextMenuEvent(QContextMenuEvent* event)
{
    // The click that asks for the menu may have moved the highlight, and the rules follow that.
    list_.userMovedHighlight();
    std::vector<Action*> actions{state_.opens};
    for (const auto& binding : state_.keys)
        actions.push_back(binding.second);
    QMenu menu(this);
    std::map<QAction*, Action*> offered;
    for (auto action = actions.begin(); action != actions.end(); ++action) {
        if (*action && (*action)->isVisible() && std::find(actions.begin(), action, *action) == action) {
            QAction* entry = menu.addAction((*action)->caption());
            entry->setEnabled((*action)->isEnabled());
            offered[entry] = *action;
        }
    }
    if (QAction* chosen = offered.empty() ? nullptr : menu.exec(event->globalPos()))
        offered[chosen]->trigger();
}

} // namespace ui
