#include "books/allocation/allocation.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace books {

namespace {

/// How many of Decimal's smallest steps make one step of a stored percentage.
int percentStep(const Whole& whole)
{
    int step = 1;
    for (int places = whole.percentPlaces; places < Decimal::places; ++places)
        step *= 10;
    return step;
}

Amounts percentOfEachColumn(Decimal percent, const Whole& whole)
{
    const auto part = [&](Decimal amount) { return amount.percent(percent); };
    if (whole.side == Side::Both)
        return {part(whole.amounts.amount), part(whole.amounts.amount1), part(whole.amounts.amount2)};
    return deriveAmounts(whole.side, part(whole.entered()), whole.rates);
}

Share takingPercentOfEachColumn(Share share, const Whole& whole)
{
    share.amounts = percentOfEachColumn(share.percent, whole);
    share.percent = share.percent.rounded(whole.percentPlaces);
    return share;
}

/// The one rule by which shares make up the whole line, so that the last of them takes what they lack of it
/// in each column. They do when their amounts add up to the line in its entered column. Shares that are each
/// a percentage of the line also do when their percentages reach 100 %: together they are the whole line,
/// but each of their amounts is its percentage of the line rounded by itself, in each of the three columns,
/// so they may miss the line by up to a step each, and by no more. The last share takes that difference,
/// or a group of 33.333, 33.333 and 33.334 % would stay incomplete by a step that only the rounding made.
bool makeUpLine(const Portion& sum, std::int64_t count, bool byPercent, const Whole& whole)
{
    if (count == 0)
        return false;
    if (sum.amount == whole.entered())
        return true;
    const std::int64_t missing = (whole.entered() - sum.amount).units();
    return byPercent && sum.percent == 100 && std::abs(missing) <= count;
}

void putRemainderOnLast(std::vector<Share>& shares, int group, const Whole& whole)
{
    Amounts remainder = whole.amounts;
    Share* last = nullptr;
    for (Share& share : shares) {
        if (share.group == group) {
            remainder -= share.amounts;
            last = &share;
        }
    }
    if (last)
        last->amounts += remainder;
}

std::set<int> groupsIn(const std::vector<Share>& shares)
{
    std::set<int> groups;
    for (const Share& share : shares)
        groups.insert(share.group);
    return groups;
}

auto isShareOf(int group, const QString& costCenter)
{
    return [group, costCenter](const Share& share) {
        return share.group == group && share.costCenter == costCenter;
    };
}

} // namespace

Share withPercent(Share share, Decimal percent, const Whole& whole, Derivation derivation)
{
    share.byPercent = true;
    share.percent = percent.rounded(whole.percentPlaces);
    if (derivation == Derivation::ByColumn)
        return takingPercentOfEachColumn(std::move(share), whole);
    share.amounts = deriveAmounts(whole.side, whole.entered().percent(share.percent), whole.rates);
    return share;
}

Share withAmount(Share share, Decimal entered, const Whole& whole)
{
    share.byPercent = false;
    share.amounts = deriveAmounts(whole.side, entered, whole.rates);
    // Scaled down first, so that the one rounding falls on the last place that is stored.
    const Decimal step = percentStep(whole);
    share.percent =
        whole.entered().isZero() ? Decimal() : entered.scaled(Decimal(100) / step, whole.entered()) * step;
    return share;
}

std::vector<Share> spread(std::vector<Share> shares, const Whole& whole)
{
    const Allocation given{.whole = whole, .shares = shares};
    for (Share& share : shares)
        share.amounts = percentOfEachColumn(share.percent, whole);
    // Every share is taken as a percentage here, at the percentage as it came, before that is rounded.
    Allocation asPercentages{.whole = whole, .shares = shares};
    for (Share& share : asPercentages.shares)
        share.byPercent = true;
    // The same rule as settleRounding()'s, once for the shares as they came and once as spread: a group whose
    // amounts already made up the line stays complete also where its percentages were rounded.
    for (const int group : groupsIn(shares)) {
        if (given.makesUpLine(group) || asPercentages.makesUpLine(group))
            putRemainderOnLast(shares, group, whole);
    }
    for (Share& share : shares)
        share.percent = share.percent.rounded(whole.percentPlaces);
    return shares;
}

std::vector<Share> prorate(std::vector<Share> shares, const Whole& whole)
{
    if (shares.empty())
        return shares;
    // Parts are rounded down, or among many shares the last could be left with less than nothing.
    const auto count = std::int64_t(shares.size());
    const auto part = [count](Decimal amount, int step = 1) {
        return Decimal::fromUnits(amount.units() / count / step * step);
    };
    Decimal percentLeft = 100;
    for (Share& share : shares) {
        share.byPercent = true;
        share.percent = part(100, percentStep(whole));
        share.amounts = {part(whole.amounts.amount), part(whole.amounts.amount1),
                         part(whole.amounts.amount2)};
        percentLeft -= share.percent;
    }
    shares.back().percent += percentLeft;
    Allocation prorated{.whole = whole, .shares = std::move(shares)};
    prorated.settleRounding();
    return prorated.shares;
}

std::vector<Share> Allocation::sharesOf(int group) const
{
    std::vector<Share> result = shares;
    std::erase_if(result, [group](const Share& share) { return share.group != group; });
    return result;
}

Portion Allocation::total(int group) const
{
    Portion sum;
    for (const Share& share : sharesOf(group)) {
        sum.percent += share.percent;
        sum.amount += share.amounts.entered(whole.side);
    }
    return sum;
}

Portion Allocation::room(int group, const QString& replacing) const
{
    Allocation others = *this;
    others.remove(group, replacing);
    const Portion taken = others.total(group);
    return {Decimal(100) - taken.percent, whole.entered() - taken.amount};
}

bool Allocation::fits(const Share& share, const QString& replacing) const
{
    const Portion left = room(share.group, replacing);
    if (share.byPercent)
        return share.percent <= left.percent;
    const Decimal amount = share.amounts.entered(whole.side);
    return whole.entered().isNegative() ? amount >= left.amount : amount <= left.amount;
}

bool Allocation::isComplete(int group) const
{
    return !sharesOf(group).empty() && total(group).amount == whole.entered();
}

int Allocation::incompleteGroup() const
{
    const auto found = std::ranges::find_if(groups, [this](int group) { return !isComplete(group); });
    return found == groups.end() ? 0 : *found;
}

Outcome Allocation::checkComplete() const
{
    const int group = incompleteGroup();
    if (group == 0)
        return {};
    return sharesOf(group).empty() ? Refusal::GroupUnallocated : Refusal::SplitsIncomplete;
}

Outcome Allocation::put(const Share& share, const QString& replacing)
{
    if (share.costCenter.isEmpty() || std::ranges::count(groups, share.group) == 0)
        return Refusal::NoCostCenter;
    if ((share.byPercent ? share.percent : share.amounts.entered(whole.side)).isZero())
        return Refusal::ZeroShare;
    if (!fits(share, replacing))
        return Refusal::ShareTooLarge;
    if (share.costCenter != replacing &&
        std::ranges::any_of(shares, isShareOf(share.group, share.costCenter)))
        return {Refusal::DuplicateCostCenter, share.costCenter};
    remove(share.group, replacing);
    shares.push_back(share);
    return {};
}

void Allocation::remove(int group, const QString& costCenter)
{
    std::erase_if(shares, isShareOf(group, costCenter));
}

void Allocation::replaceGroup(int group, const std::vector<Share>& replacement)
{
    std::erase_if(shares, [group](const Share& share) { return share.group == group; });
    shares.insert(shares.end(), replacement.begin(), replacement.end());
}

void Allocation::applyTemplate(const std::vector<Share>& templateShares)
{
    for (const int group : groupsIn(templateShares))
        replaceGroup(group, {});
    for (Share share : templateShares) {
        share.byPercent = true;
        shares.push_back(takingPercentOfEachColumn(share, whole));
    }
    // A template may be older than the account's present groups.
    dropForeignGroups();
}

void Allocation::dropForeignGroups()
{
    std::erase_if(shares,
                  [this](const Share& share) { return std::ranges::count(groups, share.group) == 0; });
}

void Allocation::rederive()
{
    for (Share& share : shares)
        share.amounts = deriveAmounts(whole.side, share.amounts.entered(whole.side), whole.rates);
}

bool Allocation::makesUpLine(int group) const
{
    const std::vector<Share> own = sharesOf(group);
    return makeUpLine(total(group), std::int64_t(own.size()), std::ranges::all_of(own, &Share::byPercent),
                      whole);
}

void Allocation::settleRounding()
{
    for (const int group : groupsIn(shares)) {
        if (makesUpLine(group))
            putRemainderOnLast(shares, group, whole);
    }
}

} // namespace books
