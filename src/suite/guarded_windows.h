#pragma once

#include <QString>

#include <vector>

namespace suite {

/// A window whose rights can be set without opening it.
struct GuardedWindow {
    /// What a user would call it.
    QString title;
    QString accessName;
    /// The longest list of the windows that share the access name.
    QString rightsList;
};

/// One for each access name, in the order of their titles.
const std::vector<GuardedWindow>& guardedWindows();

} // namespace suite
