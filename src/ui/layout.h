#pragma once

#include "core/picture.h"
#include "ui/control.h"

#include <initializer_list>

namespace ui {

/// A piece of a window's layout: a control, or one of the arrangements below. They nest, so that the code
/// has the shape of the window.
struct Item {
    enum class Kind { Nothing, Control, Stretch, Stack, Row, Fields, Grid };

    Item() = default;
    Item(Control& shown) : kind(Kind::Control), control(&shown) {}
    Item(Kind arrangement, std::vector<Item> items) : kind(arrangement), children(std::move(items)) {}

    Kind kind = Kind::Nothing;
    Control* control = nullptr;
    std::vector<Item> children;
    /// Within Fields: the text before it.
    Text label;
};

/// Takes up the room that is left in a Row or a Stack.
inline const Item stretch{Item::Kind::Stretch, {}};

template <Item::Kind arrangement>
struct Arrangement : Item {
    Arrangement(std::initializer_list<Item> items = {}) : Item(arrangement, items) {}
    void add(Item item) { children.push_back(std::move(item)); }
};

/// One above the other.
using Stack = Arrangement<Item::Kind::Stack>;
/// Side by side.
using Row = Arrangement<Item::Kind::Row>;
/// Rows whose items line up in columns: `Grid{Row{a, b}, Row{c, d}}`. `Item{}` leaves a cell empty.
using Grid = Arrangement<Item::Kind::Grid>;

/// Labelled rows. A label is hidden with the first control of its row, and its Alt key leads there.
/// Fields above one another in a Stack, also in framed groups, give their labels one width.
struct Fields : Item {
    struct Line {
        Text label;
        Item item;
    };

    Fields(std::initializer_list<Line> lines = {}) : Item(Kind::Fields, {})
    {
        for (const Line& line : lines)
            add(line.label, line.item);
    }

    void add(Text text, Item item)
    {
        item.label = std::move(text);
        children.push_back(std::move(item));
    }
};

enum class Direction { Across, Down };

/// A text or a value that is only shown.
class Label : public Declared<Label> {
public:
    enum class Kind { Caption, Heading, Paragraph, Note, Display };

    Label(Window& window, Kind kind, std::function<core::Value()> value, core::Picture picture = {});

    /// For a value that is long or has line breaks.
    Label& lines(int count);
    /// A note that is empty as its window opens keeps the room of a usual line of data for what comes.
    void keepUsualRoomIfEmpty();

private:
    QWidget* createWidget(QWidget* parent) override;
    void showState() override;
    Growth growth() const override;

    Kind kind_;
    std::function<core::Value()> value_;
    core::Picture picture_;
    int lines_ = 1;
};

/// A thin line that parts what stands above it from what stands below. In a Grid it stands as a row of its
/// own, not in a Row, and runs across every column in the gap above the next row, taking no height.
class Separator : public Declared<Separator> {
public:
    explicit Separator(Window& window) : Declared(window) {}

private:
    QWidget* createWidget(QWidget* parent) override;
};

/// A part of a window that is shown, hidden, enabled and disabled as one: plain, framed, or a tab.
class Pane : public Declared<Pane> {
public:
    enum class Kind { Plain, Group, Tab };

    Pane(Window& window, Kind kind, Text title, Item content);

    /// The window's height follows this pane: the window is cut down to the rest while the pane is hidden,
    /// and grows by the pane's height when it comes, where a window would otherwise keep the room of every
    /// pane it may show from its opening.
    Pane& sizesWindow();
    bool isSizingWindow() const { return sizesWindow_; }
    /// Whether its widget comes and goes with its rules, as a tab's does not.
    bool isShownApart() const { return kind_ != Kind::Tab; }

private:
    friend class Tabs;
    friend class LayoutBuilder;
    QWidget* createWidget(QWidget* parent) override;
    void showState() override;
    void applyVisibility(bool visible, bool enabled) override;
    Growth growth() const override { return growth_; }

    Kind kind_;
    Text title_;
    Item content_;
    Growth growth_;
    bool sizesWindow_ = false;
};

/// A sheet of tabs. When no tab has content it is only a row of tabs, which chooses what stands below it.
class Tabs : public Declared<Tabs> {
public:
    Tabs(Window& window, std::vector<std::reference_wrapper<Pane>> tabs);

    /// The position of the chosen tab among all of them, hidden ones included.
    int current() const { return current_; }
    void turnTo(int position) { current_ = position; }
    Tabs& onChange(Handler handler);

private:
    QWidget* createWidget(QWidget* parent) override;
    void showState() override;
    void reveal(Control& tab) override;
    Growth growth() const override;
    bool hasContent() const;
    void userTurnedTo(int position);

    std::vector<std::reference_wrapper<Pane>> tabs_;
    Handler onChange_;
    int current_ = 0;
    bool isShowingState_ = false;
};

} // namespace ui
