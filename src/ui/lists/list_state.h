#pragma once

#include "ui/list.h"
#include "ui/lists/row_source.h"

#include <deque>

namespace ui {

/// What a list and its widget share.
struct ListBase::State {
    std::unique_ptr<RowSource> source;
    bool isInMemory = false;
    bool wasRead = false;
    /// The highlighted row among those read; -1 for none.
    int position = -1;
    std::optional<std::vector<Value>> wantedKey;
    bool wantsFirst = false;
    /// The next refresh leaves the rows as they are, unless the query has changed.
    bool keepsRows = false;

    std::deque<ListColumn> columns;
    std::vector<std::function<db::Sql()>> conditions;
    std::vector<const db::Column*> order;
    int sortedColumn = -1;
    bool descending = false;
    /// The column in the sort choice, and whether it has been chosen there but the button not pressed since.
    int sortChoice = -1;
    bool isChoiceFresh = false;
    /// The titles of the sort choice in its order, where the window gives them.
    QStringList choiceTitles;
    QString search;
    Field* searchField = nullptr;

    std::vector<Handler> highlightHandlers;
    std::optional<std::vector<Value>> announced;
    Action* opens = nullptr;
    std::vector<std::pair<QString, Action*>> keys;
    QString layoutId;
    bool swapsColumns = true;
    int height = 16;
    ListView* view = nullptr;
};

} // namespace ui
