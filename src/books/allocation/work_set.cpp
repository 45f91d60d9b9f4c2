/*
 * Holds a choice of cost centers for one group in memory until it is copied to an allocation.
 * KX_InsCCIDTemp() fills the rows, the methods of WorkSet change them, and KX_CopyCCID() tests the
 * selected ones and hands them over. Totals and checks go through a temporary Allocation, so they
 * follow the same arithmetic as the stored splits.
 */
#include "books/allocation/work_set.h"

#include "books/records/cost_centers.h"

namespace books {

namespace {

// The line is a parameter because check() measures against the one the set was made for, and
// KX_CopyCCID() against the allocation's present one.
Outcome checkAgainst(const WorkSet& set, const Whole& whole)
{
    if (std::ranges::any_of(set.selected(), [](const Share& share) { return share.percent.isZero(); }))
        return Refusal::ZeroShare;
    const Allocation chosen{.whole = whole, .shares = set.selected()};
    // The side is compared as well, since amounts chosen for a debit must not be taken for a
    // credit of the same size.
    if (set.whole().side != whole.side || !chosen.makesUpLine(set.group()))
        return Refusal::SplitsIncomplete;
    return {};
}

} // namespace

WorkSet::WorkSet(Whole whole, int group, std::vector<Row> rows)
    : whole_(whole), group_(group), rows_(std::move(rows))
{
}

std::vector<Share> WorkSet::selected() const
{
    std::vector<Share> shares;
    for (const Row& row : rows_) {
        if (row.selected)
            shares.push_back(row.share);
    }
    return shares;
}

Portion WorkSet::total() const
{
    return Allocation{.whole = whole_, .shares = selected()}.total(group_);
}

void WorkSet::toggle(const QString& costCenter)
{
    Row& toggled = row(costCenter);
    toggled.selected = !toggled.selected;
    toggled.share = {group_, toggled.share.costCenter};
}

void WorkSet::setShare(const QString& costCenter, Decimal percent, Decimal amount)
{
    Share& share = row(costCenter).share;
    share = withAmount(share, amount, whole_);
    // Set after withAmount(), so that the typed percentage stands whatever that call derives from
    // the amount.
    share.byPercent = true;
    share.percent = percent.rounded(whole_.percentPlaces);
}

void WorkSet::KX_ProrateCCID()
{
    // Shares are matched back by cost center; rows that are not selected stay as they are.
    for (const Share& share : prorate(selected(), whole_))
        row(share.costCenter).share = share;
}

Outcome WorkSet::check() const
{
    return checkAgainst(*this, whole_);
}

WorkSet::Row& WorkSet::row(const QString& costCenter)
{
    const auto found =
        std::ranges::find(rows_, costCenter, [](const Row& row) { return row.share.costCenter; });
    if (found == rows_.end())
        throw core::Error(Outcome(Refusal::NoCostCenter).sentence());
    return *found;
}

WorkSet KX_InsCCIDTemp(db::Database& db, const Allocation& allocation, int group)
{
    const std::vector<Share> present = allocation.sharesOf(group);
    std::vector<WorkSet::Row> rows;
    for (const GLCostCenter& center : db.all<GLCostCenter>(db::is(&GLCostCenter::CC_No, group))) {
        const auto share = std::ranges::find(present, center.CC_ID, &Share::costCenter);
        if (share != present.end())
            rows.push_back({*share, center.Description, true});
        else if (!center.Closed)
            rows.push_back({{group, center.CC_ID}, center.Description, false});
    }
    return {allocation.whole, group, std::move(rows)};
}

Outcome KX_CopyCCID(const WorkSet& set, Allocation& allocation)
{
    if (std::ranges::count(allocation.groups, set.group()) == 0)
        return Refusal::NoCostCenter;
    Outcome checked = checkAgainst(set, allocation.whole);
    // An Outcome is true when nothing was refused, so a refusal leaves the allocation untouched.
    if (checked)
        allocation.replaceGroup(set.group(), set.selected());
    return checked;
}

} // namespace books
