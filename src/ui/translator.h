#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ui {

/// Adds a block of translations: a little-endian count of two bytes, then that many pairs of an English
/// text and its translation, each behind one byte of length. Throws core::Error on a damaged block.
///
/// An English text with "%1" to "%9" is a pattern: it translates any text that it matches, and the parts
/// that stand for its placeholders are carried over untranslated, since they are data. Where the program
/// itself put words in, as a refusal of the database names a table ("Currency IDR is used by exchange
/// rates."), the translation writes "%W1": the leading words of that part are translated by the table.
void addTranslations(const QByteArray& block);

/// Back to English.
void clearTranslations();

/// The text in the user's language. A text is found as it stands, or else apart from its "&", or else by
/// a pattern, or else by a leading fragment such as "Browse the". One without a translation stays English.
QString translated(const QString& english);

/// A word that the table translates in more than one way, in one of its senses. The table holds the word
/// in that sense as "word`sense"; where it has no such entry, the plain word is translated. Shown in
/// English, the sense is dropped.
QString inSense(const QString& english, const QString& sense);

/// Where two captions of one group have the same Alt key, the later one gets a free letter of its own
/// text. Captions are translated one by one, so they cannot avoid each other by themselves.
QStringList withSeparateAltKeys(QStringList captions);

/// The text without its Alt-key marker and its sense, with "&&" as one ampersand.
QString withoutAltKey(const QString& text);

} // namespace ui
