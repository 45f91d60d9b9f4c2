#pragma once

#include "db/database.h"

#include <functional>
#include <optional>

namespace ui {

/// Lets long work say how far it is. Until it does, the bar only shows that work goes on.
using Progress = std::function<void(int done, int total)>;

void runLongWork(db::Database& database, const QString& text,
                 const std::function<void(db::Database&, const Progress&)>& work);

/// Runs the work on a thread and a connection of its own while the windows keep painting, and returns its
/// result or throws what it threw. The work takes (db::Database&) or (db::Database&, const Progress&),
/// must use only that connection, and must not touch a window.
template <class Work>
auto longWork(db::Database& database, const QString& text, Work&& work)
{
    const auto call = [&](db::Database& own, const Progress& progress) {
        if constexpr (std::is_invocable_v<Work, db::Database&>)
            return work(own);
        else
            return work(own, progress);
    };
    using Result = decltype(call(database, {}));
    if constexpr (std::is_void_v<Result>) {
        runLongWork(database, text, call);
    } else {
        std::optional<Result> result;
        runLongWork(database, text, [&](db::Database& own, const Progress& progress) {
            result.emplace(call(own, progress));
        });
        return std::move(*result);
    }
}

bool isLongWorkRunning();

} // namespace ui
