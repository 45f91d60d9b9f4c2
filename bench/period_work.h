#pragma once

#include "core/probed_table.h"
#include "db/database.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

/// A key of small numbers packed into 64 bits, spread over the table's slots.
struct PackedHash {
    std::size_t operator()(std::uint64_t key) const
    {
        return std::size_t((key * 0x9e3779b97f4a7c15ULL) >> 20);
    }
};

/// Movements by such a key, in the table that posting keeps its sums in while it reads.
template <std::size_t measures>
using ProbedSums = core::ProbedTable<std::uint64_t, Movements<measures>, PackedHash>;

/// The sums that posting makes of the lines and splits it reads: by period, account, currency and side, and
/// by period, account, cost center and side. The few texts that recur on every row, currencies and cost
/// centers, are known by small numbers.
class LineSums {
public:
    void addLine(int account, int period, std::string_view currency, bool debit,
                 const std::array<db::Decimal, 4>& amounts);
    /// A split, with its line's account, period and side.
    void addSplit(int account, int period, bool debit, int group, std::string_view costCenter,
                  const std::array<db::Decimal, 3>& amounts);

    int lines() const { return lines_; }
    /// The sums by period and account alone, as the balances by account take them.
    std::size_t accounts() const;
    std::size_t costCenters() const { return byCostCenter_.size(); }

private:
    /// The small number of a recurring text. There are few, and most rows repeat the one before.
    class Names {
    public:
        std::uint64_t of(std::string_view text);

    private:
        std::vector<std::string> names_;
        std::size_t last_ = 0;
    };

    int lines_ = 0;
    Names currencies_;
    Names costCenters_;
    ProbedSums<4> byCurrency_;
    ProbedSums<3> byCostCenter_;
};

/// Every call that closing a period makes, in its order, on books whose journals of the period are all
/// posted and whose closing rate calls for forex.
void checkAndClose(db::Database& db, int period);

/// Reads every line and every split once, the journals of a site a page at a time as posting reads them, and
/// sums them in memory as posting sums them into the balances. Returns the number of lines.
int readAndSumLines(db::Database& db);

/// Writes the lines in the first working currency to a journal for the ledger command, one transaction for
/// each journal.
void writeLedgerJournal(db::Database& db, const QString& path);

/// The seconds that `ledger -f PATH bal` takes.
double secondsOfLedgerBalance(const QString& path);

} // namespace bench
