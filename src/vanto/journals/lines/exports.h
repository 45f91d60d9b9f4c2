#pragma once

#include <QString>

namespace vanto {

// The journal is the one in buffer<GLTRHdr>(), and the line the one in buffer<GLTRDtl>().
void FJOURNALDETAIL(int system, int budget, int openingBalance);
void FJOURNALDTL(int system, int budget);
void SELECTKXCURRENCY1();

// These allocate the line in buffer<GLTRDtl>(). A new split is of the group in buffer<VCCDTL>().
void BROWSEGLTRCCDTL(int system, int budget);
void CHOOSE_CC_FORM(int system, int budget);
void FGLTRCCDTL_ID(int system, int budget);
void FGLTRCCDTL_DESC(int system, int budget);
/// For the line of the split in buffer<GLTRCCDtl>(), and the group in buffer<VCCDTL>().
void FSHOWALLCCID();

void GLTRCCDTL_CCNO_LKU();
void GLTRCCDTL_CCID_LKU();
void GLTRCCDTL_CCID_PRM(const QString& group);

} // namespace vanto
