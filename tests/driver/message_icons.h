#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace driver {

/// The icon that a message box must show, for the boxes whose windows name one; nothing for the rest.
/// A box is known by its window, its caption and the beginning of its English text.
std::optional<QString> iconOfBox(const QWidget& box);

/// The icon that a message box shows, told from its picture as the user sees it: "information",
/// "exclamation", "stop" or "question"; empty where it shows none, and "unknown" for any other picture.
QString iconShown(const QWidget& box);

} // namespace driver
