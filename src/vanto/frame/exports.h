#pragma once

#include "suite/ini_file.h"
#include "ui/message.h"

namespace vanto {

/// Puts the main program's error manager and INI file in force, each where it is not null. Only the first
/// call acts. The error manager must outlive every window.
void INIT(ui::ErrorManager* errorManager, const suite::IniFile* iniFile);
void KILL();

/// From here on the windows speak Indonesian.
void VANTOTRANSLATOR();

void CHANGEDEFAULT();

} // namespace vanto
