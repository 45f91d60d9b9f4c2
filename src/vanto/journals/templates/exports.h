#pragma once

// The procedures of journal templates and recurring journals. Those that work on lines or look up accounts
// find their template in the GLTplHdr buffer.

namespace vanto {

void TGLTEMPLATES();
void TGLTPLHDR();
void FGLTEMPLATES();
void BROWSEGLTPLDTL();
void CHOOSE_JOURNALDTL_FORM2();
void FGLTPLDTL2();
void FGLTPLDTL();

/// With `onlySplit` 1, only the accounts that have cost centers.
void SELECTTPLGLCOA(short onlySplit);
void SELECTTPLGLCOA_ID();
/// Answers in the second buffer of the accounts.
void SELECTTPLGLCOA2();

void PRE_CREATEJOURNAL_TEMPLATE();
void SELECT_GLTEMPLATE();

void TJOURNALTORECUR();
void FGLJOURNALTORECUR();
void SELECTJOURNALTORECUR();
void CREATE_RECUR();

} // namespace vanto
