#pragma once

#include <QByteArray>

namespace app {

/// translations.txt as the translator takes it. Made by the build.
QByteArray translationBlock();

} // namespace app
