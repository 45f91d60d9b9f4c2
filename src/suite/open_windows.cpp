/*
 * Keeps tallies for the whole program of which windows are open; they stay right only if each
 * report of an opening is followed by one of its closing.
 */
#include "suite/open_windows.h"

#include <QStringList>

namespace suite {
namespace {

int approvalWindows = 0;
int innerWindows = 0;
/// Once for each open window.
QStringList accessNamesInUse;

} // namespace

void SETCOUNTPENDAPPROVAL(int opens)
{
    approvalWindows += opens != 0 ? 1 : -1;
}

int openApprovalWindows()
{
    return approvalWindows;
}

void SETCOUNTWINDOW2(int opens)
{
    innerWindows += opens != 0 ? 1 : -1;
}

int openInnerWindows()
{
    return innerWindows;
}

void MYACCESSECURITY(int event, const QString& accessName)
{
    // removeOne() drops a single entry, so a name opened twice and closed once is still in use.
    if (event == 1)
        accessNamesInUse << accessName;
    else
        accessNamesInUse.removeOne(accessName);
}

bool isAccessNameInUse(const QString& accessName)
{
    return accessNamesInUse.contains(accessName);
}

} // namespace suite
