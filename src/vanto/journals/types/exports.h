#pragma once

#include <QString>

namespace vanto {

void TGLTYPE();
void TGLBUDGETTYPE();
void TGLSYSTEMTYPE();
void TGLTYPE_MASTER();
void FGLTYPE();
void FGLBUDGETTYPE();
void FGLSYSTEMTYPE();
/// The form of a kind: 1 general, 2 system, any other budget.
void FSELECTGLTYPE(int kind);
/// A new row goes to the type in the GLJournalType buffer.
void FGLTYPEUSERS();
void PRECOPYGLTYPE(const QString& fromType);
void PRECOPYGLBUDGETTYPE(const QString& fromType);
void PRECOPYGLSYSTYPE(const QString& fromType);

void TGLBATCH();
void FGLBATCH();
/// A new row goes to the batch in the GLBatch buffer.
void FGLBATCHUSERS();
void PRECOPYGLBATCH(const QString& fromBatch);

/// The counters of the type in the GLJournalType buffer.
void TGLNUMBERING();
void TGLNUMBERING1(const QString& journalType);
void FGLNUMBERING(int period);

} // namespace vanto
