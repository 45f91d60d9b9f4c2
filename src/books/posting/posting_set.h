#pragma once

#include "books/outcome.h"
#include "books/posting/run_reading.h"
#include "db/database.h"

// Posting and unposting of any number of journals in a fixed number of statements and one pass over them.
// The caller is inside a transaction and has passed the gate: it holds the journals' periods exclusively, or
// shared and the headers as well.

namespace books {

struct SetResult {
    /// How many journals changed, and in which periods, ascending.
    int journals = 0;
    std::vector<int> periods;
    /// When none could be posted: why one of them was not.
    Refusal refusal = Refusal::None;
    /// How many journals the run looked at.
    int seen = 0;
};

/// Posts those that may be posted.
SetResult postSet(db::Database& db, const RunJournals& journals, const QString& login);

/// Unposts those that are posted in an open period.
SetResult unpostSet(db::Database& db, const RunJournals& journals);

/// Unposts all the journals of an open period and zeroes its movements, whatever they held.
void unpostAndClear(db::Database& db, int period);

} // namespace books
