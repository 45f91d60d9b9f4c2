#pragma once

#include "ui/list.h"

namespace ui {

/// A window around one main list: a browse, or with Request::Select a lookup.
///
/// Unless told otherwise its body is the search bar above the list, and its buttons are Select and Exit.
template <class R>
class Browse : public Window {
public:
    Browse(Host& host, QString name, Text title, Request request = Request::None,
           const db::Table& table = R::table())
        : Window(host, std::move(name), std::move(title)), request_(request), list_(Window::list<R>(table)),
          select_(action("&Select")),
          exit_(closeButton("E&xit", selects() ? Response::Cancelled : Response::Completed))
    {
        select_.byDefault().evenInView().enabledWhen(list_.hasRow()).visibleWhen([this] {
            return selects();
        });
        select_.does([this] {
            const R row = list_.highlighted();
            checkSelection(row);
            close(Response::Completed);
            selected_ = row;
        });
        if (selects())
            list_.opens(select_);
        setBody(Stack{list_.searchBar(), list_});
        setCommands({});
        focus(list_);
    }

    /// The row that was selected; nothing when the window was left in another way.
    std::optional<R> run()
    {
        // Whatever else the window lets a double click and Enter do, opened to select they select.
        if (selects())
            list_.opens(select_);
        Window::run();
        return selected_;
    }

    Request request() const { return request_; }
    bool selects() const { return request_ == Request::Select; }
    List<R>& rows() { return list_; }
    const List<R>& rows() const { return list_; }
    Action& selectButton() { return select_; }
    Action& exitButton() { return exit_; }

    /// The buttons on the left of the bar, with Select and Exit on the right.
    void setCommands(Item commands) { setButtons(std::move(commands), Row{select_, exit_}); }

    /// The plain style: the list alone, and "Close" and "Help" in place of Exit.
    void setPlain(Item commands = {})
    {
        setBody(list_);
        setButtons(std::move(commands), Row{select_, exit_.text("Close"), helpButton()});
    }

    /// As List::editedBy(). In a lookup a double click and Enter still select. A browse opened for viewing
    /// edits nothing.
    template <class Edit>
    Edits editedBy(Edit edit)
    {
        const Edits edits = list_.editedBy(std::move(edit));
        edits.enabledWhen([this] { return request_ != Request::View; });
        if (selects())
            list_.opens(select_);
        return edits;
    }

protected:
    /// Can refuse() the row that the user wants to select.
    virtual void checkSelection(const R&) {}

private:
    Request request_;
    List<R>& list_;
    Action& select_;
    Action& exit_;
    std::optional<R> selected_;
};

} // namespace ui
