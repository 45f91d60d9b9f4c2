#pragma once

#include "suite/context.h"

#include <functional>

namespace app {

/// A line of a menu: an exported procedure, a function of the context, a submenu or, left empty, a separator.
struct Command {
    Command() = default;
    Command(QString text, void (*exported)());
    Command(QString text, std::function<void(suite::Context&)> run)
        : text(std::move(text)), run(std::move(run))
    {
    }
    Command(QString text, std::vector<Command> submenu) : text(std::move(text)), submenu(std::move(submenu))
    {
    }

    /// Also offers it in the main window, with a few words on what it is for.
    Command everyday(const QString& words) const;
    Command onKey(const QString& sequence) const;
    /// Shows a text that the books give, read again each time the main window shows the login context, or
    /// its own text while they give none.
    Command namedBy(std::function<QString(db::Database&)> name) const;

    QString text;
    std::function<void(suite::Context&)> run;
    std::vector<Command> submenu;
    QString purpose;
    QString key;
    std::function<QString(db::Database&)> name;
};

struct Menu {
    QString title;
    std::vector<Command> commands;
};

const std::vector<Menu>& menus();

} // namespace app
