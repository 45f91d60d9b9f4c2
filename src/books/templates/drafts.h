#pragma once

#include "books/journals/generated.h"

// What templates and recurrence both do with lines that are not stored yet.

namespace books {

/// Debits less credits. Only the two working currencies mean anything.
Amounts netOf(const std::vector<DraftLine>& lines);

bool namesBlockedAccount(db::Database& db, const std::vector<DraftLine>& lines);

/// Whether there is a standard rate, and a rate for each line's currency.
bool hasRatesFor(const RateTable& rates, const std::vector<DraftLine>& lines);

/// Puts a difference that the rounding of the lines can explain on the largest of them and its splits. A
/// greater one stays for the user to see.
void absorbRounding(std::vector<DraftLine>& lines, const RateTable& rates);

} // namespace books
