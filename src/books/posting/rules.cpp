/*
 * Judges a journal by two ordered lists of rules and gives the refusal of the first one it breaks.
 * The header rules need just the header and its period, so they can run before any line is read;
 * the line rules work on the nets, splits and foreign entities gathered in JournalFacts. The order
 * of the entries decides the result: firstBroken() stops at the first hit, and lastInOrder() ranks
 * refusals by their place among the line rules.
 */
#include "books/posting/rules.h"

namespace books {

namespace {

// A period that was not found counts as closed.
bool isOpen(const std::optional<KXPeriod>& period)
{
    return period && period->GLStatus == PeriodStatus::Open;
}

/// A date that is not known lies in no period, and a period that lacks either of its dates holds none.
bool liesIn(const QDate& date, const KXPeriod& period)
{
    return date.isValid() && period.StartDate.isValid() && period.EndDate.isValid() &&
           period.StartDate <= date && date <= period.EndDate;
}

// In firstBroken() a missing period has already given PeriodClosed when the date is checked; the
// last rule tests for it again because headerRules() lets a caller apply a rule by itself.
const HeaderRule headerRuleList[] = {
    {Refusal::Posted, [](const Header& header, const auto&) { return header.posted; }},
    {Refusal::Void, [](const Header& header, const auto&) { return header.void_; }},
    {Refusal::NotApproved, [](const Header& header, const auto&) { return !header.approved; }},
    {Refusal::Budget, [](const Header& header, const auto&) { return header.budget; }},
    {Refusal::PeriodClosed, [](const Header&, const auto& period) { return !isOpen(period); }},
    {Refusal::NoBatch, [](const Header& header, const auto&) { return !header.inBatch; }},
    {Refusal::DateOutsidePeriod,
     [](const Header& header, const auto& period) { return !period || !liesIn(header.date, *period); }},
};

/// In some group that the account requires, the splits' total of the entered column differs from the line's;
/// no splits count as 0.
bool misallocated(const PageJournal& journal, const Line& line)
{
    if (!line.groups)
        return false;
    const auto [first, last] = journal.splitsOf(line);
    // Each group must account for the whole line by itself. A line of 100 that requires groups 1
    // and 2, with splits of 60 and 40 in group 1 but only 90 in group 2, is misallocated.
    for (const int group : *line.groups) {
        Decimal total;
        for (auto split = first; split != last; ++split) {
            if (split->group == group)
                total += split->amounts[line.enteredColumn];
        }
        if (total != line.amounts[line.enteredColumn])
            return true;
    }
    return false;
}

// NoLines has to be a rule of its own, since a journal without lines has nets of zero and would
// pass as balanced.
const LineRule lineRuleList[] = {
    {Refusal::NoLines, [](const JournalFacts& facts, const auto&) { return facts.journal.lines.empty(); }},
    {Refusal::Unbalanced,
     [](const JournalFacts& facts, const auto&) { return !facts.net1.isZero() || !facts.net2.isZero(); }},
    {Refusal::SplitsIncomplete,
     [](const JournalFacts& facts, const auto&) {
         return std::any_of(facts.journal.lines.begin(), facts.journal.lines.end(),
                            [&](const Line& line) { return misallocated(facts.journal, line); });
     }},
    // Forex books its differences on the default cost center.
    {Refusal::DefaultCostCenter,
     [](const JournalFacts& facts, const LineRuleContext& context) {
         const auto& [first, last] = facts.journal.splits;
         return !facts.journal.forex && std::any_of(first, last, [&](const Split& split) {
             return split.costCenter == context.defaultCostCenter;
         });
     }},
    {Refusal::NoInterEntityAccounts,
     [](const JournalFacts& facts, const LineRuleContext& context) {
         // An entity whose nets are both zero already balances and needs no accounts; a net in
         // just one of the currencies is enough to need them.
         return std::any_of(facts.foreign.begin(), facts.foreign.end(), [&](const auto& nets) {
             return (!nets.net1.isZero() || !nets.net2.isZero()) &&
                    !context.haveAccountsBetween(facts.journal.entity, nets.entity);
         });
     }},
};

} // namespace

std::span<const HeaderRule> headerRules()
{
    return headerRuleList;
}

std::span<const LineRule> lineRules()
{
    return lineRuleList;
}

Refusal firstBroken(const Header& header, const std::optional<KXPeriod>& period)
{
    for (const HeaderRule& rule : headerRuleList) {
        if (rule.breaks(header, period))
            return rule.refusal;
    }
    return Refusal::None;
}

Refusal firstBroken(const JournalFacts& facts, const LineRuleContext& context)
{
    for (const LineRule& rule : lineRuleList) {
        if (rule.breaks(facts, context))
            return rule.refusal;
    }
    return Refusal::None;
}

Refusal lastInOrder(const std::vector<Refusal>& refusals)
{
    // A refusal that no rule of the list gives still counts, after them all.
    const auto rankOf = [](Refusal refusal) {
        // The rank is the place in the list, from 0 for NoLines to 4 for NoInterEntityAccounts; a
        // refusal not found there gets 5.
        return std::find_if(std::begin(lineRuleList), std::end(lineRuleList),
                            [&](const LineRule& rule) { return rule.refusal == refusal; }) -
               std::begin(lineRuleList);
    };
    Refusal last = Refusal::None;
    // Unbalanced, DefaultCostCenter and NoLines rank 1, 3 and 0, so DefaultCostCenter is the
    // result. No refusals at all give None.
    for (const Refusal refusal : refusals) {
        if (last == Refusal::None || rankOf(refusal) > rankOf(last))
            last = refusal;
    }
    return last;
}

} // namespace books
