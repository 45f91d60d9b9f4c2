#pragma once

class QWidget;

namespace ui {

/// Where two visible captions have the same Alt key, the later one gets a free letter of its own text.
/// Buttons come first, then tabs, then prompts. Captions are translated one by one, so they cannot avoid
/// each other by themselves.
void separateAltKeys(QWidget& window);

} // namespace ui
