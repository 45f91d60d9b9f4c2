#pragma once

#include <QString>

namespace vanto {

// Cost-center templates of the account in buffer<GLCOA>(). Their lines belong to buffer<KXCCTpl>().
void BROWSEKXCCTPL();
void FKXCCTPL();
void SELECTKXCCTPL();
void CHOOSE_CC_FORM3();
void FKXCCTPLDTL_ID();
void FKXCCTPLDTL_DESC();
void KXCCTPLDTL_CCID_LKU();

// The allocation of the template line in buffer<GLTplDtl>().
void GLTPLCC();
void CHOOSE_CC_FORM2();
void FGLTPLCC_ID();
void FGLTPLCC_DESC();
void GLTPLCC_CCID_LKU();
void GLTPLCC_NO_LKU();
/// For the group in buffer<GLCostCenterNames>().
void GLTPLCC_ID();

// The consolidation allocation of the template in buffer<GLTplHdr>(). A new share is of the group in
// buffer<VCCDTL>().
void TGLTPLCCHDR(int account);
void CHOOSE_GLTPLCCHDR_FORM();
void FGLTPLCCHDR_ID();
void FGLTPLCCHDR_DESC();
void GLTPLCCHDR_CCID_LKU();

void TGLCOPYCC();
/// A new share joins the work set of the row in buffer<GLTplCCCopy>(), or else starts one.
void FGLTPLCCCOPY(int group);
void SELECTGLTEMPLATES();

// Adapters, which the lookups of journal lines use too.
struct LookupLook;
void exportCostCenterLookup(const LookupLook& look, int group, const QString& typed = {});
/// A pick is left in buffer<GLCOACCDTL>() and buffer<GLCostCenterNames>().
void exportGroupLookup(const LookupLook& look, int account);

} // namespace vanto
