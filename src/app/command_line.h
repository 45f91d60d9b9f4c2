#pragma once

#include "db/database.h"

namespace app {

struct CommandLine {
    /// Empty for the file in the user's data folder.
    db::Location books;
    /// When not empty, the program prints this and ends: its help, its version, or what is wrong.
    QString answer;
    bool isWrong = false;
};

/// "Tarne 1.0.0"
QString versionText();

/// The first argument is the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace app
