#pragma once

#include <QByteArray>

namespace vanto {

/// translations.txt as the translator takes it: a little-endian count of two bytes, then for each pair the
/// English and the Indonesian text, each behind one byte that holds its length. Made by the build.
QByteArray translationBlock();

} // namespace vanto
