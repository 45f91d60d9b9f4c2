#pragma once

#include "books/outcome.h"
#include "books/records/journals.h"
#include "books/records/record.h"
#include "db/database.h"

#include <map>

// One forward pass over the headers, lines and splits of the journals of a posting run, in the order of their
// keys and a page of journals at a time, which gives everything that posting and unposting need to know of
// them, and marks the journals it lets through as it goes.

namespace books {

/// The journals that a run looks at: a condition on GLTRHdr that names its columns without a prefix, and the
/// periods in which they may lie, ascending.
struct RunJournals {
    db::Sql condition;
    std::vector<int> periods;
    /// Whether the condition names its journals by their keys. Else the pass reads every header of the
    /// periods, and the condition chooses among them.
    bool byKey = false;
};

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
        int period = 0;
        QString homeEntity;
        QString entity;
        Decimal net1;
        Decimal net2;
    };
    using AccountKey = std::tuple<int, int>;                  ///< PeriodID, COAID
    using CurrencyKey = std::tuple<int, int, QString>;        ///< PeriodID, COAID, CurrencyID
    using CostCenterKey = std::tuple<int, int, int, QString>; ///< PeriodID, COAID, CC_No, CC_ID

    /// How many journals of the run the pass looked at, and how many of those its rules on the header took.
    int seen = 0;
    int chosen = 0;
    /// When it took none: why the first it looked at could not be posted.
    Refusal firstRefusal = Refusal::None;
    /// Of those it took, the journals that a rule on their lines refuses, each with the first such rule in
    /// the order in which posting applies them. They count nowhere below.
    std::vector<RefusedJournal> refused;
    /// The periods of the journals that count, ascending.
    std::vector<int> periods;
    /// Of the journals that count, by journal and entity, whether the nets are 0 or not.
    std::vector<ForeignNet> foreignNets;
    /// When posting: the lines that make each entity of those journals balance by itself, which are not
    /// stored yet, in the order of the journals and of their numbers, but for who changed them. The sums
    /// below have them already.
    std::vector<GLTRDtl> interEntityLines;
    /// Each entity that their lines reach, with the first period whose revaluation they make stale.
    std::map<QString, int> staleSince;
    /// What their lines move: Amount, Amount1, Amount2 and STAT.
    std::map<CurrencyKey, Movements<4>> byCurrency;
    /// What their splits move: Amount, Amount1 and Amount2.
    std::map<CostCenterKey, Movements<3>> byCostCenter;

    /// The sums by currency, added up for each account.
    std::map<AccountKey, Movements<4>> byAccount(db::Database& db) const;
};

/// Posting takes each journal that keeps every rule of headerRules() and lineRules(), and marks it posted at
/// `postedAt`. Unposting takes and lets through every journal that is posted in an open period, and marks it
/// unposted.
enum class Pass { Posting, Unposting };

/// Revaluation is cumulative, so a change makes it stale from the journal's period on; posting a forex
/// journal is what brings its own period up to date.
RunReading readRun(db::Database& db, const RunJournals& journals, Pass pass, const QDateTime& postedAt = {});

} // namespace books
