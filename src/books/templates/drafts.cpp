/*
 * Judges and corrects journal lines that are still in memory. absorbRounding measures the
 * imbalance with netOf, compares it with what roundingRoom allows, and changes one line through
 * addToLine, which keeps fully split groups in step with the line.
 */
#include "books/templates/drafts.h"

#include "books/records/accounts.h"

#include <algorithm>

namespace books {

namespace {

/// The most by which the lines together can be off: each by the last place of its own currency, converted.
Amounts roundingRoom(const std::vector<DraftLine>& lines, double standardRate)
{
    const Decimal step = Decimal::fromUnits(1);
    Amounts room;
    for (const DraftLine& draft : lines) {
        // One unit of the line's currency is worth XRRateAcc units of the first working currency,
        // and at least one is allowed for. With both rates at 30, a line gives 30 units of room in
        // the first currency and 1 + 30 / 30 = 2 in the second.
        const Decimal first = std::max(step, step.timesRate(draft.line.XRRateAcc));
        room += {{}, first, step + (standardRate > 0 ? first.dividedByRate(standardRate) : Decimal())};
    }
    return room;
}

/// The last split of each group that made up the whole line takes the change too.
void addToLine(DraftLine& draft, const Amounts& change)
{
    std::map<int, Decimal> totals;
    std::map<int, Share*> lastShares;
    for (Share& share : draft.splits) {
        totals[share.group] += share.amounts.amount;
        lastShares[share.group] = &share;
    }
    // Compared before the line's own amount changes below. A group that did not add up to the line
    // stays as it was.
    for (const auto& [group, last] : lastShares) {
        if (totals[group] == draft.line.Amount)
            last->amounts += change;
    }
    Amounts amounts = amountsOf(draft.line);
    setAmounts(draft.line, amounts += change);
}

} // namespace

Amounts netOf(const std::vector<DraftLine>& lines)
{
    Amounts net;
    for (const DraftLine& draft : lines) {
        if (draft.line.DC == "D")
            net += amountsOf(draft.line);
        else
            net -= amountsOf(draft.line);
    }
    return net;
}

bool namesBlockedAccount(db::Database& db, const std::vector<DraftLine>& lines)
{
    std::vector<db::Value> accounts;
    for (const DraftLine& draft : lines)
        accounts.emplace_back(draft.line.COAID);
    return db.any<GLCOA>(db::Sql("Blocked = 1 AND COAID IN (?)", db::Sql::list(accounts)));
}

bool hasRatesFor(const RateTable& rates, const std::vector<DraftLine>& lines)
{
    return rates.ratePeriod() != 0 && rates.standardRate() > 0 &&
           std::ranges::all_of(lines,
                               [&](const DraftLine& draft) { return rates.rate(draft.line.CurrencyID) > 0; });
}

void absorbRounding(std::vector<DraftLine>& lines, const RateTable& rates)
{
    const Amounts net = netOf(lines);
    const Amounts room = roundingRoom(lines, rates.standardRate());
    // The empty test also guards max_element, whose result is dereferenced below.
    if (lines.empty() || net.amount1.abs() > room.amount1 || net.amount2.abs() > room.amount2)
        return;

    // A line with Side::Both wins over a larger one without it. If none has it, the check below
    // leaves the lines alone.
    DraftLine& largest = *std::ranges::max_element(lines, {}, [](const DraftLine& draft) {
        return std::pair(sideOf(draft.line.Side_) == Side::Both, draft.line.Amount1);
    });
    // With 0.02 too much in debits, a debit line loses 0.02 and a credit line gains it.
    const Decimal sign = largest.line.DC == "D" ? -1 : 1;
    Amounts change{{}, net.amount1 * sign, net.amount2 * sign};
    if (largest.line.CurrencyID == rates.currencies().first)
        change.amount = change.amount1;
    if (sideOf(largest.line.Side_) == Side::Both && !(largest.line.Amount1 + change.amount1).isNegative() &&
        !(largest.line.Amount2 + change.amount2).isNegative())
        addToLine(largest, change);
}

} // namespace books
