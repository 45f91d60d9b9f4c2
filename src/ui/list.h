#pragma once

#include "ui/window.h"

namespace ui {

class ListView;
class RowSource;

/// The icons that a column can show for a flag.
enum class Mark { Tick, Cross, Printer };

class ListColumn {
public:
    /// Its name in the sort choice, where that is not its title.
    ListColumn& sortTitle(const QString& title);
    /// Keeps it out of the sort choice. A click on its header still sorts.
    ListColumn& noSortChoice();
    /// Never shown, but offered in the sort choice.
    ListColumn& onlyForSorting();
    /// Neighbours with the same group stand under one common header.
    ListColumn& under(Text group);
    ListColumn& visibleWhen(Rule rule);
    ListColumn& tip(const QString& text);
    /// Shows nothing in place of 0, as debit and credit columns do.
    ListColumn& blankWhenZero();

    Text title;
    Text group;
    Picture picture;
    core::Type type = core::Type::Null;
    std::function<Value(const void* row)> value;
    /// Nothing for a computed column, by which the database cannot sort.
    const db::Column* stored = nullptr;
    std::optional<Mark> mark;
    Rule visible;
    QString choiceTitle;
    QString tipText;
    bool inSortChoice = true;
    bool isOnlyForSorting = false;
    bool hidesZero = false;
};

/// The three commands of a list that is edited through a form. In a layout it is their row of buttons.
struct Edits {
    Action& insert;
    Action& change;
    Action& remove;

    /// Ties them to the window's rights "Insert", "Change" and "Delete".
    const Edits& needRights(WhenMissing style) const;
    const Edits& enabledWhen(const Rule& rule) const;
    operator Item() const { return Row{insert, change, remove}; }
};

/// The half of List that does not depend on the row's type.
class ListBase : public Declared<ListBase> {
public:
    ~ListBase() override;

    /// Only rows that meet all conditions are listed. A computed one is asked again at each refresh, and
    /// the list starts over when it has changed: that is all a detail list needs to follow its master.
    ListBase& where(db::Sql condition);
    ListBase& where(std::function<db::Sql()> condition);
    /// Keeps the order and widths of the columns, under the window's name and this id.
    ListBase& savesLayout(const QString& listId = "SQL1");
    /// The user cannot drag a column to another place.
    ListBase& keepsColumnOrder();
    /// How many rows it asks room for; 16 unless set.
    ListBase& height(int rows);
    /// Runs when another row, or none, is highlighted, and when a row is clicked. It must not ask or tell.
    ListBase& onHighlight(Handler handler);
    /// What a double click and Enter run.
    ListBase& opens(Action& action);
    /// A key that runs the action while the list has the focus. The action also joins the list's menu.
    ListBase& onKey(const QString& sequence, Action& action);

    /// "Search:" with its entry, which narrows the list by the sort column. Without it, typing in the list
    /// moves to the first row that begins so.
    Item searchBox(const Text& prompt = "&Search:");
    /// The search box, and "Sort By:" with the choice of columns.
    Item searchBar(const Text& prompt = "&Search:");
    /// The sort choice offers these columns, named by their titles there, in this order. Without it, it
    /// offers the shown columns in their order.
    ListBase& sortChoices(QStringList titles);
    void search(const QString& text);

    bool isEmpty() const { return currentRow() == nullptr; }
    /// A rule for actions that work on the highlighted row.
    Rule hasRow() const;
    /// What the listed rows meet, the search included.
    db::Sql condition() const;
    /// The highlight moves when the running action has ended.
    void highlightFirst();
    void highlightNext();

protected:
    using RowPointer = std::shared_ptr<const void>;

    ListBase(Window& window, const db::Table* table, std::function<std::shared_ptr<void>()> newRow,
             std::function<std::vector<RowPointer>()> readRows);

    ListColumn& addColumn(Text title, core::Type type, std::function<Value(const void*)> value,
                          const db::Column* stored, const std::optional<Picture>& picture);
    const db::Column* storedAt(std::ptrdiff_t offset) const;
    const void* currentRow() const;
    void setOrder(std::vector<const db::Column*> columns);
    void highlightKey(std::vector<Value> key);
    Edits addEdits(const std::function<void(Request)>& edit);

    const db::Table* table_;

private:
    friend class Window;
    friend class ListView;

    QWidget* createWidget(QWidget* parent) override;
    void showState() override;
    Growth growth() const override { return {true, true}; }

    bool follow(bool reloads);
    bool announceHighlight();
    void userMovedHighlight();
    void sortBy(int column, bool descending);
    void toggleSort(int column);
    int searchedColumn() const;
    bool isChoosable(const ListColumn& column) const;
    /// The columns of the sort choice, in its order.
    std::vector<int> choosableColumns() const;
    void saveLayout();

    struct State;
    std::unique_ptr<State> state_;
};

/// Rows of type R in columns. Over a table it reads pages by key, so that its size does not matter.
template <class R>
class List : public ListBase {
public:
    List(Window& window, const db::Table& table) : ListBase(window, &table, std::make_shared<R>, {}) {}

    List(Window& window, std::function<std::vector<R>()> read)
        : ListBase(window, tableIfAny(), {}, [read = std::move(read)] {
              std::vector<RowPointer> rows;
              for (R& row : read())
                  rows.push_back(std::make_shared<R>(std::move(row)));
              return rows;
          })
    {
    }

    /// `shown` is a member of the row, or a function of the row.
    template <class Shown>
    ListColumn& column(Text title, Shown shown, std::optional<Picture> picture = {})
    {
        using T = std::decay_t<std::invoke_result_t<Shown, const R&>>;
        const db::Column* stored = nullptr;
        if constexpr (std::is_member_object_pointer_v<Shown>)
            stored = storedAt(db::offsetOf(static_cast<T R::*>(shown)));
        return addColumn(
            std::move(title), core::typeOf<T>(),
            [shown](const void* row) { return Value(std::invoke(shown, *static_cast<const R*>(row))); },
            stored, picture);
    }

    /// Shows the mark where the value is not 0.
    template <class Shown>
    ListColumn& markColumn(Text title, Shown shown, Mark mark = Mark::Tick)
    {
        ListColumn& added = column(std::move(title), shown).noSortChoice();
        added.mark = mark;
        return added;
    }

    /// The order until the user chooses another; the key unless set. The key always breaks ties.
    template <class... Members>
    List& orderBy(Members... members)
    {
        setOrder({storedAt(db::offsetOf(members))...});
        return *this;
    }

    /// The highlighted row; null when the list is empty. Good until the next refresh.
    const R* current() const { return static_cast<const R*>(currentRow()); }

    /// A copy of the highlighted row, for an action. Without one, the action ends.
    R highlighted() const
    {
        if (isEmpty())
            throw Refusal{};
        return *current();
    }

    /// Moves the highlight to the row with this record's key, when the running action has ended.
    template <class Record>
    void highlight(const Record& record)
    {
        if constexpr (std::is_base_of_v<Record, R>) {
            R row;
            static_cast<Record&>(row) = record;
            if (table_)
                highlightKey(table_->keyOf(&row));
        } else {
            highlightKey(Record::table().keyOf(&record));
        }
    }

    /// Adds Insert, Change and Delete with their keys; a double click and Enter change. `edit` takes the
    /// request and the highlighted row (an empty one for an insert). When it returns an optional record,
    /// that row is highlighted.
    template <class Edit>
    Edits editedBy(Edit edit)
    {
        return addEdits([this, edit](Request request) {
            const R row = request == Request::Insert ? R{} : highlighted();
            if constexpr (requires { edit(request, row).has_value(); }) {
                if (const auto result = edit(request, row); result && request != Request::Delete)
                    highlight(*result);
            } else {
                edit(request, row);
            }
        });
    }

private:
    static const db::Table* tableIfAny()
    {
        if constexpr (db::Record<R>)
            return &R::table();
        return nullptr;
    }
};

template <class R>
List<R>& Window::list(const db::Table& table)
{
    return add(std::make_unique<List<R>>(*this, table));
}

template <class R>
List<R>& Window::listOf(std::function<std::vector<R>()> read)
{
    return add(std::make_unique<List<R>>(*this, std::move(read)));
}

} // namespace ui
