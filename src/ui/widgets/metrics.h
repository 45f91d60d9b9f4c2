#pragma once

#include "core/picture.h"

class QFontMetrics;
class QString;

namespace ui {

constexpr int spacing = 8;
constexpr int margin = 14;

/// A button with this caption belongs to the value beside it, and takes little room.
constexpr const char* ellipsis = "...";
constexpr int ellipsisButtonWidth = 28;

/// The room that the values of a picture usually need, in pixels. Long texts get less than their most.
int usualWidth(const core::Picture& picture, const QFontMetrics& metrics);

/// The room that the widest value of a number column needs: every digit that its picture has room for, as far
/// as its type can hold them, with the separators and the sign.
int widestNumberWidth(const core::Picture& picture, core::Type type, const QFontMetrics& metrics);

/// What the title bar shows of a window with this title.
QString titleBarText(const QString& title);
/// How wide a window must be for its title bar to show this title whole, as the title bar shows it, beside
/// the icon and the buttons that a desktop puts there.
int titleBarWidth(const QString& title);

/// Whether it holds descriptions or long codes, which can use any room that is left over.
bool isLongText(const core::Picture& picture);

} // namespace ui
