#include "vanto/frame/exports.h"

#include "suite/calling.h"
#include "ui/translator.h"
#include "vanto/frame/defaults_dialog.h"
#include "vanto/frame/translation_block.h"

namespace vanto {
namespace {

bool isInitialised = false;

[[maybe_unused]] const bool isLoaded = (suite::AppNameDesc = "tarne", true);

} // namespace

void INIT(ui::ErrorManager* errorManager, const suite::IniFile* iniFile)
{
    if (std::exchange(isInitialised, true))
        return;
    if (errorManager)
        ui::setErrorManager(errorManager);
    if (iniFile)
        suite::setLayoutFile(*iniFile);
}

// The suite and its other modules hold nothing to shut down, and windows may still be opened afterwards.
void KILL() {}

void VANTOTRANSLATOR()
{
    ui::addTranslations(translationBlock());
}

void CHANGEDEFAULT()
{
    suite::exportWindow([](Context& context, Request) { return changeDefaults(context); });
}

} // namespace vanto
