#pragma once

#include <QString>

namespace vanto {

void TJOURNALHDR();
void TBUDGETJOURNALHDR();
void TSYSTEMJOURNALHDR();
void FJOURNALHDR();
void FBUDGETJOURNALHDR();
void FSYSTEMJOURNALHDR();

void FGLREVMARK(const QString& SiteID, int GLTRSys);
void FGLREV(const QString& SiteID, int GLTRSys);
void CREATE_REVERSE();

/// For the journal in the GLTRHdr buffer.
void CHANGEJOURNALNO();
/// For the line in the GLTRDtl buffer.
void CHANGELINEDESCRIPTION();

/// Takes the type's next journal number in the period. It is empty when none was taken.
QString GLGETNEWTRNO(const QString& JournalType, int PeriodID);

} // namespace vanto
