#pragma once

#include "db/database.h"
#include "ui/places.h"

#include <cstdint>
#include <memory>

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

    /// Where its windows were when they closed. Shared, so that what looks at them can tell when the places
    /// it saw have been forgotten.
    const std::shared_ptr<WindowPlaces>& places() const { return places_; }

private:
    std::shared_ptr<WindowPlaces> places_ = std::make_shared<WindowPlaces>();
};

} // namespace ui
