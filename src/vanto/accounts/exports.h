/*
 * Declares the functions through which the account windows are opened on records held in shared
 * buffers. What the parameters do not say is taken from those buffers, which must be filled
 * beforehand.
 */
#pragma once

// The values of segment n are in buffer<GLSegment>(n). The account buffers GLCOA2 to GLCOA7 are
// buffer<GLCOA>(2) to buffer<GLCOA>(7).

#include <QString>

namespace vanto {

void FGLTABLENAMES();
void TGLSEGMENT01();
void TGLSEGMENT02();
void TGLSEGMENT03();
void TGLSEGMENT04();
void TGLSEGMENT05();
void TGLSEGMENT06();
void TGLSEGMENT07();
void TGLSEGMENT08();
void TGLSEGMENT09();
void TGLSEGMENT10();
// Length is the number of characters an ID must have; 0 sets no minimum.
void FSEGMENT01(const QString& SegmentName, int Length);
void FSEGMENT02(const QString& SegmentName, int Length);
void FSEGMENT03(const QString& SegmentName, int Length);
void FSEGMENT04(const QString& SegmentName, int Length);
void FSEGMENT05(const QString& SegmentName, int Length);
void FSEGMENT06(const QString& SegmentName, int Length);
void FSEGMENT07(const QString& SegmentName, int Length);
void FSEGMENT08(const QString& SegmentName, int Length);
void FSEGMENT09(const QString& SegmentName, int Length);
void FSEGMENT10(const QString& SegmentName, int Length);
void SELECTGLCOA();
void SELECTGLCOA_ID();
void SELECTGLCOA2();
void SELECTGLCOA5();
void SELECTGLCOA6();
void SELECTGLCOA7();
void SELECTGLCOA8();
void SELECTGLCOA9();
// Uses the entity in buffer<KXEntity>(). Kind 1 offers its entity accounts, 2 its manufacturing
// accounts, any other number all types.
void SELECTGLCOA_KXENTITY(int Kind);
void SELECTGLCOA2_KXENTITY(int Kind);
// Kind 1 is for a line of an opening balance, any other for an ordinary line.
void SELECTGLCOA_LOCATOR(int Kind);
void TGLCOA();
void FGLCOA();
void FGLCOA_LOOKUP();
void CHOOSE_COA_FORM();
void FGLCHIST(int COAID, const QString& NewCode, const QString& OldCode);
void BROWSECOAHISTORY(int COAID);
void FGLCOACC();
void BROWSEGLCOACC(int COAID);
void PRECOPYENT_GLCOA();
void PRECOPYCC_GLCOA();
void SELECTGLCASHFLOW();

} // namespace vanto
