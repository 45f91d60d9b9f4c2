#pragma once

#include "db/database.h"

#include <cstdint>

namespace ui {

/// What the windows need of the program that shows them.
class Host {
public:
    virtual ~Host() = default;

    virtual db::Database& db() = 0;

    /// One bit for each position of the window's rights list.
    virtual std::uint32_t rights(const QString& accessName) = 0;
    virtual void editRights(const QString& accessName, const QStringList& rightsList) = 0;

    virtual void showHelp(const QString& windowName) = 0;
    virtual void countWindow(const QString& windowName, bool opens) = 0;

    virtual QString savedLayout(const QString& windowName, const QString& listId) = 0;
    virtual void saveLayout(const QString& windowName, const QString& listId, const QString& layout) = 0;
};

} // namespace ui
