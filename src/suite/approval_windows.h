#pragma once

namespace suite {

/// 1 when a list of pending approvals opens, 0 when it closes.
void SETCOUNTPENDAPPROVAL(int opens);
int openApprovalWindows();

} // namespace suite
