#pragma once

class QIcon;
class QString;

namespace ui {

/// Gives the application its style, font and colours. Call it once, before the first window.
void applyLook();

/// One of the icons in ui/icons, by its name without the ending.
QIcon icon(const QString& name);

} // namespace ui
