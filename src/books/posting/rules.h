#pragma once

#include "books/outcome.h"
#include "books/posting/run_page.h"

#include <functional>

// The rules by which posting takes or refuses a journal, each kind in one list in the order in which they
// are applied. The first that a journal breaks is its refusal; every path of posting goes through these
// lists, and orders the refusals of a run by them.

namespace books {

struct HeaderRule {
    Refusal refusal;
    bool (*breaks)(const Header& header, const std::optional<KXPeriod>& period);
};

/// What posting knows of one journal of a page when it judges its lines.
struct JournalFacts {
    struct ForeignNet {
        int entity = 0;
        Decimal net1;
        Decimal net2;
    };

    const PageJournal& journal;
    /// Debits less credits in each working currency.
    Decimal net1;
    Decimal net2;
    /// The nets in each entity other than the header's, in the order of the entities' ids.
    std::vector<ForeignNet> foreign;
};

/// What the rules on the lines look up beyond the journal.
struct LineRuleContext {
    /// The number by which the page knows the default cost center.
    int defaultCostCenter = -1;
    /// Whether two entities, by their numbers, keep the accounts to balance each other.
    std::function<bool(int entity, int other)> haveAccountsBetween;
};

struct LineRule {
    Refusal refusal;
    bool (*breaks)(const JournalFacts& facts, const LineRuleContext& context);
};

/// The rules on the header, which decide whether the journal's lines are read at all.
std::span<const HeaderRule> headerRules();
/// The rules on the lines, splits and entities, which come after those on the header.
std::span<const LineRule> lineRules();

/// The first rule of the list that the journal breaks, or None.
Refusal firstBroken(const Header& header, const std::optional<KXPeriod>& period);
Refusal firstBroken(const JournalFacts& facts, const LineRuleContext& context);

/// Of some refusals by the rules on the lines, the one whose rule comes last.
Refusal lastInOrder(const std::vector<Refusal>& refusals);

} // namespace books
