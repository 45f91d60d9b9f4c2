/*
 * Keeps the columns, conditions, sort order and search of a list and brings its rows in line with
 * them. Calls such as search(), setOrder(), highlightKey() and sortBy() only record a wish in
 * state_. follow() gathers these into a RowQuery, compares it with the one the source holds, and
 * reads rows only when something differs, a reload is asked for or a certain row is wanted. The
 * source either pages through a table or holds rows in memory, which also decides what can be
 * sorted. announceHighlight() compares the highlighted row with the last one announced before it
 * calls the handlers.
 */
#include "ui/list.h"

#include "ui/lists/list_state.h"
#include "ui/lists/list_view.h"
#include "ui/translator.h"

namespace ui {
namespace {

QString choiceTitleOf(const ListColumn& column)
{
    return column.choiceTitle.isEmpty() ? column.title() : column.choiceTitle;
}

} // namespace

ListColumn& ListColumn::sortTitle(const QString& text)
{
    choiceTitle = text;
    return *this;
}

ListColumn& ListColumn::noSortChoice()
{
    inSortChoice = false;
    return *this;
}

ListColumn& ListColumn::onlyForSorting()
{
    isOnlyForSorting = true;
    visible = [] { return false; };
    return *this;
}

ListColumn& ListColumn::under(Text common)
{
    group = std::move(common);
    return *this;
}

ListColumn& ListColumn::visibleWhen(Rule rule)
{
    visible = std::move(rule);
    return *this;
}

ListColumn& ListColumn::tip(const QString& text)
{
    tipText = text;
    return *this;
}

ListColumn& ListColumn::blankWhenZero()
{
    hidesZero = true;
    return *this;
}

const Edits& Edits::needRights(WhenMissing style) const
{
    insert.needs("Insert", style);
    change.needs("Change", style);
    remove.needs("Delete", style);
    return *this;
}

const Edits& Edits::enabledWhen(const Rule& rule) const
{
    for (Action* action : {&insert, &change, &remove})
        action->enabledWhen(rule);
    return *this;
}

// With readRows the rows come from memory and the table may be null; without it the table is
// dereferenced and must be given.
ListBase::ListBase(Window& window, const db::Table* table, std::function<std::shared_ptr<void>()> newRow,
                   std::function<Rows()> readRows)
    : Declared(window), table_(table), state_(std::make_unique<State>())
{
    state_->isInMemory = static_cast<bool>(readRows);
    state_->source = state_->isInMemory ? rowsInMemory(table, std::move(readRows))
                                        : pagedRows(window.db(), *table, std::move(newRow));
    window.lists_.push_back(this);
}

ListBase::~ListBase() = default;

ListBase& ListBase::where(db::Sql condition)
{
    return where([condition = std::move(condition)] { return condition; });
}

// Conditions are joined with "and" and evaluated again on each follow(), so a changed result is
// enough to have the rows read anew. What the function captures must live as long as the list.
ListBase& ListBase::where(std::function<db::Sql()> condition)
{
    state_->conditions.push_back(std::move(condition));
    return *this;
}

ListBase& ListBase::savesLayout(const QString& listId)
{
    state_->layoutId = listId;
    return *this;
}

ListBase& ListBase::keepsColumnOrder()
{
    state_->swapsColumns = false;
    return *this;
}

ListBase& ListBase::height(int rows)
{
    state_->height = rows;
    return *this;
}

ListBase& ListBase::onHighlight(Handler handler)
{
    state_->highlightHandlers.push_back(std::move(handler));
    return *this;
}

ListBase& ListBase::opens(Action& action)
{
    state_->opens = &action;
    return *this;
}

ListBase& ListBase::onKey(const QString& sequence, Action& action)
{
    state_->keys.emplace_back(sequence, &action);
    return *this;
}

Item ListBase::searchBox(const Text& prompt)
{
    Field& entry = window().entry(state_->search).width(200).evenInView();
    entry.tip("Enter search data and press tab...").onEnter([this] { window().focus(*this); });
    entry.onAccept([this] { window().focus(*this); });
    state_->searchField = &entry;
    Action& clear = window().action("Clear Locator").icon("clear").evenInView().does([this] { search({}); });
    return Fields{{prompt, Row{entry, clear}}};
}

Item ListBase::searchBar(const Text& prompt)
{
    const auto choices = [this] {
        std::vector<int> offered = choosableColumns();
        // A column that has been hidden since it was chosen stays, at its place among the columns.
        const int chosen = state_->sortChoice;
        if (chosen >= 0 && std::find(offered.begin(), offered.end(), chosen) == offered.end()) {
            // With 0, 2 and 5 offered, a chosen 3 goes in before the 5. Under sortChoices() the
            // titles set the order, so it goes to the end.
            const bool inColumnOrder = state_->choiceTitles.isEmpty();
            offered.insert(inColumnOrder ? std::upper_bound(offered.begin(), offered.end(), chosen)
                                         : offered.end(),
                           chosen);
        }
        Choices result;
        for (const int i : offered)
            result.push_back({i, withoutAltKey(translated(choiceTitleOf(state_->columns[i])))});
        return result;
    };
    Field& choice = window().dropList(state_->sortChoice, choices).evenInView().onAccept([this] {
        sortBy(state_->sortChoice, false);
        // Set after sortBy(), which clears it. The first click on Sort after a choice only uses
        // the flag up, and the next one reverses the order.
        state_->isChoiceFresh = true;
    });
    Action& button = window().action("Sort").icon("sort").evenInView();
    button.tip("Click again for reverse sorting, without changing the sort by.").does([this] {
        if (!std::exchange(state_->isChoiceFresh, false))
            toggleSort(state_->sortChoice);
    });
    return Row{searchBox(prompt), Fields{{"Sort By:", Row{choice, button}}}};
}

ListBase& ListBase::sortChoices(QStringList titles)
{
    state_->choiceTitles = std::move(titles);
    return *this;
}

bool ListBase::isChoosable(const ListColumn& column) const
{
    // A paged list can sort only by a column of its table; in memory a computed one will do.
    return column.inSortChoice && (column.stored || state_->isInMemory) &&
           (column.isOnlyForSorting || !column.visible || column.visible());
}

std::vector<int> ListBase::choosableColumns() const
{
    const auto& columns = state_->columns;
    std::vector<int> result;
    if (state_->choiceTitles.isEmpty()) {
        for (int i = 0; i < std::ssize(columns); ++i) {
            if (isChoosable(columns[i]))
                result.push_back(i);
        }
        return result;
    }
    for (const QString& title : state_->choiceTitles) {
        const auto found = std::find_if(columns.begin(), columns.end(), [&](const ListColumn& column) {
            return choiceTitleOf(column) == title;
        });
        // A title that matches no column shows up when the choices are worked out, not when
        // sortChoices() is called. Matching uses the untranslated titles.
        if (found == columns.end())
            throw std::logic_error(("No column for the sort choice " + title).toStdString());
        if (isChoosable(*found))
            result.push_back(static_cast<int>(found - columns.begin()));
    }
    return result;
}

void ListBase::search(const QString& text)
{
    state_->search = text;
}

Rule ListBase::hasRow() const
{
    return [this] { return !isEmpty(); };
}

db::Sql ListBase::condition() const
{
    // Taken from the query that was last handed to the source, so conditions or searches changed
    // since the last follow() are not in it yet.
    const RowQuery& query = state_->source->query();
    return query.where && searchCondition(query);
}

void ListBase::highlightFirst()
{
    state_->wantsFirst = true;
}

void ListBase::highlightNext()
{
    RowSource& source = *state_->source;
    // Stops at the last row held: with 3 rows, position 2 stays. From -1, no highlight, it goes to
    // 0 if there are rows.
    if (state_->position + 1 < std::ssize(source.rows()))
        ++state_->position;
}

ListColumn& ListBase::addColumn(Text title, core::Type type, std::function<Value(const void*)> value,
                                const db::Column* stored, const std::optional<Picture>& picture)
{
    ListColumn& column = state_->columns.emplace_back();
    column.title = std::move(title);
    column.type = type;
    column.value = std::move(value);
    column.stored = stored;
    column.picture = picture.value_or(Picture::of(type, stored ? stored->maxLength : 0));
    return column;
}

// Finds a column by where its member lies in the row. Null means that the member is no column or
// that the list has no table, and setOrder() refuses such a null.
const db::Column* ListBase::storedAt(std::ptrdiff_t offset) const
{
    if (!table_)
        return nullptr;
    const auto found = std::find_if(table_->columns.begin(), table_->columns.end(),
                                    [&](const db::Column& column) { return column.offset == offset; });
    return found == table_->columns.end() ? nullptr : &*found;
}

const void* ListBase::currentRow() const
{
    return state_->position < 0 ? nullptr : state_->source->rows()[state_->position].get();
}

void ListBase::setOrder(std::vector<const db::Column*> columns)
{
    if (std::find(columns.begin(), columns.end(), nullptr) != columns.end())
        throw std::logic_error("A list can be ordered only by columns of its table.");
    state_->order = std::move(columns);
    state_->descending = false;
    state_->sortedColumn = -1;
}

void ListBase::highlightKey(std::vector<Value> key)
{
    state_->wantedKey = std::move(key);
}

Edits ListBase::addEdits(const std::function<void(Request)>& edit)
{
    const auto command = [&](const char* text, const char* tip, Request request) -> Action& {
        return window().action(text).tip(tip).does([edit, request] { edit(request); });
    };
    const Edits edits{command("&Insert", "Insert new record.", Request::Insert),
                      command("&Change", "Change current record.", Request::Change).enabledWhen(hasRow()),
                      command("&Delete", "Delete current record.", Request::Delete).enabledWhen(hasRow())};
    edits.enabledWhen([this] { return isUsable(); });
    opens(edits.change).onKey("Ins", edits.insert).onKey("Del", edits.remove);
    return edits;
}

void ListBase::sortBy(int column, bool descending)
{
    if (column < 0 || (!state_->columns[column].stored && !state_->isInMemory))
        return;
    // A search is meant for the column that it was typed for.
    if (column != searchedColumn())
        state_->search.clear();
    // Assigned only now, because searchedColumn() above reads the old value.
    state_->sortedColumn = column;
    state_->descending = descending;
    state_->isChoiceFresh = false;
}

void ListBase::toggleSort(int column)
{
    // Repeated calls for one column give ascending, descending, ascending; another column starts
    // ascending.
    sortBy(column, column == state_->sortedColumn && !state_->descending);
}

/// The column that the user sorts by, or else the first shown one of the order, or else the first there is.
int ListBase::searchedColumn() const
{
    if (state_->sortedColumn >= 0)
        return state_->sortedColumn;
    const auto& columns = state_->columns;
    const auto isOffered = [this](const ListColumn& column) { return isChoosable(column); };
    const auto keys = table_ ? table_->keyColumns() : std::vector<const db::Column*>();
    // Without an order the last key column stands in: for a key of branch and number, that is
    // number.
    for (const db::Column* stored :
         state_->order.empty() && !keys.empty() ? std::vector{keys.back()} : state_->order) {
        const auto found = std::find_if(columns.begin(), columns.end(), [&](const ListColumn& column) {
            return column.stored == stored && isOffered(column);
        });
        if (found != columns.end())
            return static_cast<int>(found - columns.begin());
    }
    const auto first = std::find_if(columns.begin(), columns.end(), isOffered);
    return first == columns.end() ? -1 : static_cast<int>(first - columns.begin());
}

/// Reads the rows again when asked to, or when condition, order or search have changed. Says whether it did.
bool ListBase::follow(bool reloads)
{
    State& state = *state_;
    // Trimmed so that a blank typed after the text does not make the query differ and cause a
    // read.
    RowQuery query{.order = state.order, .descending = state.descending, .search = state.search.trimmed()};
    for (const auto& condition : state.conditions)
        query.where = query.where && condition();
    // Set before the early return, so that the drop list follows the column even when nothing is
    // read.
    state.sortChoice = searchedColumn();
    if (state.sortedColumn >= 0)
        query.sorted = &state.columns[state.sortedColumn];
    if (!query.search.isEmpty() && state.sortChoice >= 0)
        query.searched = &state.columns[state.sortChoice];

    RowSource& source = *state.source;
    const bool startsOver = !state.wasRead || state.wantsFirst || query != source.query();
    // keepsRows spares one reload and is cleared here whether or not one was asked for. It holds
    // back neither a changed query nor a wanted key.
    const bool keepsRows = std::exchange(state.keepsRows, false) || !reloads;
    if (!startsOver && keepsRows && !state.wantedKey)
        return false;
    // Taken before the source changes, as currentRow() points into the rows it holds.
    const std::vector<Value> currentKey =
        table_ && !isEmpty() ? table_->keyOf(currentRow()) : std::vector<Value>();
    const int position = std::exchange(state.position, -1);
    const auto wantedKey = std::exchange(state.wantedKey, std::nullopt);
    const bool wantsFirst = std::exchange(state.wantsFirst, false);
    source.setQuery(std::move(query));
    state.wasRead = false;

    const ListView::Reset reset(state.view);
    try {
        // A fresh start reads the first rows, then around a wanted key if there is one; a plain
        // reload reads around the row highlighted before. A position of -1 is passed on as 0.
        int found = startsOver ? source.readStart() : position;
        if (wantedKey || !startsOver)
            found = source.readAround(wantedKey.value_or(currentKey), std::max(found, 0));
        // With 3 rows a found 5 becomes 2, and with none the result is -1, which means no
        // highlight.
        state.position = std::min(found, static_cast<int>(source.rows().size()) - 1);
    } catch (...) {
        // The rows that were read stay, with the highlight on its row, and are read anew next time.
        state.position = position;
        state.wantsFirst = wantsFirst;
        // wasRead is still false, so the next call starts over. Without a wanted key it would then
        // lose the highlighted row, so that row's key becomes the wanted one.
        if (wantedKey || !currentKey.empty())
            state.wantedKey = wantedKey.value_or(currentKey);
        throw;
    }
    state.wasRead = true;
    return true;
}

/// Tells the handlers when the highlight has come to another row. Says whether it has.
bool ListBase::announceHighlight()
{
    std::vector<Value> identity;
    // With a table a row is known by its key, so one that only moved from 3 to 5 is not announced
    // again; without one the position counts. No row gives an empty identity.
    if (!isEmpty())
        identity = table_ ? table_->keyOf(currentRow()) : std::vector<Value>{state_->position};
    // Updated before the handlers run, so a handler that leads back here finds the row already
    // announced.
    if (std::exchange(state_->announced, identity) == identity)
        return false;
    for (const Handler& handler : state_->highlightHandlers)
        handler();
    return true;
}

void ListBase::userMovedHighlight()
{
    window().highlightMoved();
}

QWidget* ListBase::createWidget(QWidget* parent)
{
    state_->view = new ListView(*this, parent);
    // The id must have been set by now; savesLayout() called later affects only the saving.
    if (!state_->layoutId.isEmpty())
        state_->view->restoreLayout(window().host_.savedLayout(window().name(), state_->layoutId));
    return state_->view;
}

void ListBase::showState()
{
    state_->view->showState();
}

void ListBase::saveLayout()
{
    // Letting go of the view makes a second call do nothing, but showState() may not run
    // afterwards, since it needs the view.
    ListView* view = std::exchange(state_->view, nullptr);
    if (view && !state_->layoutId.isEmpty() && view->isArrangedByUser())
        window().host_.saveLayout(window().name(), state_->layoutId, view->savedLayout());
}

} // namespace ui
