#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

/// Adds a block of translations: a little-endian count of two bytes, then that many pairs of an English
/// text and its translation, each behind one byte of length. Throws core::Error on a damaged block.
void addTranslations(const QByteArray& block);

/// Back to English.
void clearTranslations();

/// The text in the user's language. A text is found as it stands, or else apart from its "&", or else by
/// a leading fragment such as "Browse the". One without a translation stays English.
QString translated(const QString& english);

/// The text without its Alt-key marker, with "&&" as one ampersand.
QString withoutAltKey(const QString& text);

} // namespace ui
