/*
 * Passes what windows ask of their host on to free functions, and keeps the program-wide state
 * behind them: the context in force, the layout file and the count of open windows.
 */
#include "suite/context.h"

#include "suite/help.h"
#include "suite/masters/rights_grid.h"
#include "suite/rights.h"

namespace suite {
namespace {

Context* inForce = nullptr;
IniFile layoutFile("vanto.INI");
int openWindows = 0;

} // namespace

QString AppNameDesc;

std::uint32_t Context::rights(const QString& accessName)
{
    return rightsOf(database_, login_, accessName);
}

void Context::editRights(const QString& accessName, const QStringList& rightsList)
{
    // Qualified, because the member hides the free function of the same name.
    suite::editRights(*this, accessName, rightsList);
}

void Context::showHelp(const QString& windowName)
{
    suite::showHelp(*this, windowName);
}

void Context::countWindow(const QString&, bool opens)
{
    SETCOUNTWINDOW(opens ? 1 : 0);
}

QString Context::savedLayout(const QString& windowName, const QString& listId)
{
    return layoutFile.read(windowName, listId);
}

void Context::saveLayout(const QString& windowName, const QString& listId, const QString& layout)
{
    layoutFile.write(windowName, listId, layout);
}

Context& contextInForce()
{
    if (!inForce)
        throw core::Error("Nobody is signed on.");
    return *inForce;
}

// Only the pointer is kept, so the context must outlive its time in force; null ends that time.
void putInForce(Context* context)
{
    inForce = context;
}

void setLayoutFile(const IniFile& file)
{
    layoutFile = file;
}

void SETCOUNTWINDOW(int opens)
{
    openWindows += opens != 0 ? 1 : -1;
}

int countedWindows()
{
    return openWindows;
}

} // namespace suite
