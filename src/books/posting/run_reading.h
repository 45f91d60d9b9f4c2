#pragma once

#include "books/outcome.h"
#include "books/records/record.h"
#include "db/database.h"

#include <map>

// One forward pass over the lines and splits of the journals in the posting run, in the order of their keys
// and a page of journals at a time, which gives everything that posting and unposting need to know of them.

namespace books {

/// Debits and credits of each measure of a balance table, in the order of its measures: debit, credit, debit,
/// credit...
template <std::size_t measures>
using Movements = std::array<Decimal, 2 * measures>;

struct RunReading {
    struct Journal {
        QString site;
        int id = 0;
    };
    struct RefusedJournal {
        Journal journal;
        Refusal refusal;
    };
    /// Debits less credits of a journal on the accounts of an entity other than its header's.
    struct ForeignNet {
        Journal journal;
        QString entity;
        Decimal net1;
        Decimal net2;
    };
    using AccountKey = std::tuple<int, int>;                  ///< PeriodID, COAID
    using CurrencyKey = std::tuple<int, int, QString>;        ///< PeriodID, COAID, CurrencyID
    using CostCenterKey = std::tuple<int, int, int, QString>; ///< PeriodID, COAID, CC_No, CC_ID

    /// The journals that a rule on their lines refuses, each with the first such rule in the order in which
    /// posting applies them. Their lines count nowhere below.
    std::vector<RefusedJournal> refused;
    /// Of the other journals, by journal and entity, whether the nets are 0 or not.
    std::vector<ForeignNet> foreignNets;
    /// What the lines of the other journals move: Amount, Amount1, Amount2 and STAT.
    std::map<CurrencyKey, Movements<4>> byCurrency;
    /// What their splits move: Amount, Amount1 and Amount2.
    std::map<CostCenterKey, Movements<3>> byCostCenter;

    /// The sums by currency, added up for each account.
    std::map<AccountKey, Movements<4>> byAccount() const;
    /// Adds the sides of some lines of the run, read as the pass reads them: PeriodID, COAID, CurrencyID, DC,
    /// Amount, Amount1, Amount2 and STAT.
    void addLines(db::Database& db, const db::Sql& lines);
};

enum class Judgement { Apply, Skip };

/// Reads the lines and splits of every journal in PostingSet. With Judgement::Apply a journal that has no
/// lines, does not balance, has splits that do not add up or lie on the default cost center outside forex, or
/// reaches an entity without the accounts to balance it, is refused; otherwise every journal counts.
RunReading readRun(db::Database& db, Judgement judgement);
/// As readRun() with Judgement::Apply, and marks each journal that no rule refuses as posted at that moment,
/// a page at a time as the pass judges it.
RunReading readRunMarkingPosted(db::Database& db, const QDateTime& postedAt);

} // namespace books
