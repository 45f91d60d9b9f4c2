#pragma once

#include <QHash>
#include <QMargins>
#include <QPoint>
#include <QString>

#include <optional>

namespace ui {

/// Where each window was when it last closed, by its name, so that it opens there again: its lower right
/// corner, by which the buttons stand, and the window manager's frame around it. The program that shows the
/// windows keeps them for as long as it runs: logging in again as another user keeps the same places.
class WindowPlaces {
public:
    struct Place {
        QPoint corner;
        QMargins frame;
    };

    std::optional<Place> of(const QString& window) const
    {
        const auto place = places_.constFind(window);
        return place == places_.cend() ? std::nullopt : std::optional(*place);
    }
    void keep(const QString& window, Place place) { places_.insert(window, place); }

private:
    QHash<QString, Place> places_;
};

} // namespace ui
