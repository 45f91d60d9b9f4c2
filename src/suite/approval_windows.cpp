/*
 * Keeps one running count: a nonzero argument adds one, zero subtracts one.
 */
#include "suite/approval_windows.h"

namespace suite {
namespace {

int openWindows = 0;

} // namespace

void SETCOUNTPENDAPPROVAL(int opens)
{
    openWindows += opens != 0 ? 1 : -1;
}

int openApprovalWindows()
{
    return openWindows;
}

} // namespace suite
