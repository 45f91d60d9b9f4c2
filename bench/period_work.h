#pragma once

#include "db/database.h"

#include <array>

namespace bench {

/// Debits and credits of each measure, side by side, as the read that posting cannot avoid sums them.
template <std::size_t measures>
struct Movements {
    std::array<db::Decimal, 2 * measures> sums;

    void add(bool debit, const std::array<db::Decimal, measures>& amounts)
    {
        for (std::size_t measure = 0; measure < measures; ++measure)
            sums[2 * measure + (debit ? 0 : 1)] += amounts[measure];
    }
};

/// Every call that closing a period makes, in its order, on books whose journals of the period are all
/// posted and whose closing rate calls for forex.
void checkAndClose(db::Database& db, int period);

/// Reads every line and every split once, a page at a time, and sums them in memory as posting sums them
/// into the balances. Returns the number of lines.
int readAndSumLines(db::Database& db);

/// Writes the lines in the first working currency to a journal for the ledger command, one transaction for
/// each journal.
void writeLedgerJournal(db::Database& db, const QString& path);

/// The seconds that `ledger -f PATH bal` takes.
double secondsOfLedgerBalance(const QString& path);

} // namespace bench
