#pragma once

#include "books/outcome.h"
#include "books/records/journal_types.h"
#include "db/database.h"

namespace books {

struct NewNumber {
    /// NotNumbered for a manual or unknown type, NoPeriod when a YYMM or YYYY type's period is missing,
    /// NumberTooLong when the number would not fit a journal's 15 characters.
    Outcome outcome;
    /// Empty when refused.
    QString number;
};

/// The type's next journal number in the period: its code, the period part of its mode, and the counter.
/// No one else gets the same one. Take it in the transaction that stores it, after the journal's gate,
/// and a failed save uses none up.
NewNumber takeJournalNumber(db::Database& db, const QString& journalType, int period);

/// The period part of the numbers of a mode that has a counter. Nothing when the mode needs the period's
/// year and the period is missing.
std::optional<QString> sequenceSetOf(db::Database& db, NumberingMode mode, int periodId);

/// The most digits that the type's counter can have beside its code and period part.
int longestCounter(const GLJournalType& type);

/// Whether the type's series for this period has been started.
bool hasNumberCounter(db::Database& db, const QString& journalType, int period);

/// Whether a journal of the type, void or not, has a number of this counter's series.
bool GL_CheckNumbering(db::Database& db, const QString& journalType, const QString& sequenceSet);

} // namespace books
