#pragma once

namespace vanto {

void TSUBLEDGER(int account, int period);
/// Of the line in the GLTRDtl buffer.
void VIEWGLTRCCDTL();
void TBALANCESUM();
/// Of the header in the GLTRHdr buffer.
void BROWSEJOURNAL();
void TJOURNALSUMMARY();
void TCCSUMMARY();
/// Of the row in the vGLCCAccountSummary buffer. Currency 0 is the first working currency.
void TCCSUMMARYDTL(int Currency, int PeriodID);

} // namespace vanto
