#pragma once

#include "ui/layout.h"

#include <memory>

class QBoxLayout;
class QLayout;

namespace ui {

struct LabelColumn;

/// Turns items into widgets and Qt layouts. Widgets are made in reading order, which is their tab order.
class LayoutBuilder {
public:
    using Growth = Control::Growth;

    /// `holder` is the pane whose state the new controls share, if there is one.
    LayoutBuilder(Window& window, QWidget* parent, Control* holder);

    /// Lays the item out over the whole of the parent widget.
    Growth fill(const Item& item, int margin);
    QWidget* create(Control& control);

private:
    struct Built {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
        Growth growth;
    };

    Built build(const Item& item);
    Built box(const std::vector<Item>& items, Direction direction, bool startsOnTheLeft = false);
    Built fields(const Item& item);
    Built grid(const Item& item);
    QWidget* createLabel(const Item& line, std::shared_ptr<LabelColumn> column);
    /// Fields in the item line their labels up with those above and below it.
    static bool sharesLabelColumn(const Item& item);
    static Control* firstControl(const Item& item);

    Window& window_;
    QWidget* parent_;
    Control* holder_;
};

} // namespace ui
