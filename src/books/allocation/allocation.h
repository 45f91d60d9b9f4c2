#pragma once

#include "books/outcome.h"
#include "books/rates/amounts.h"

#include <vector>

// How an amount is split over cost centers. These are plain values that know no table, so that journal
// lines, voucher lines and templates all follow the same rules.

namespace books {

/// Stands for "not allocated yet". It completes a group, but approval and posting refuse it.
inline const QString defaultCostCenter = QStringLiteral("0");

/// One cost center's part of a line, within one group.
struct Share {
    int group = 0;
    QString costCenter;
    /// Entered as a percentage, not as an amount.
    bool byPercent = true;
    Decimal percent;
    Amounts amounts;

    bool operator==(const Share&) const = default;
};

/// The line that is split.
struct Whole {
    Side side = Side::Both;
    Amounts amounts;
    LineRates rates;
    /// The decimals that a stored percentage has.
    int percentPlaces = 3;

    Decimal entered() const { return amounts.entered(side); }
};

/// How the amounts of a percentage share come about.
enum class Derivation {
    /// The entered column takes the percentage, and the others follow by the rates: the row forms.
    ByRates,
    /// Each column takes the percentage of the line's same column: the line form's sheet, and templates.
    ByColumn,
};

/// The share with this percentage, and the amounts that follow from it.
Share withPercent(Share share, Decimal percent, const Whole& whole, Derivation derivation);
/// The share with this amount in the entered column, and the percentage (0 of a line of 0) and the other
/// amounts that follow from it.
Share withAmount(Share share, Decimal entered, const Whole& whole);

/// Gives each share its percentage of every column, taking each as a percentage. In a group that makes up
/// the whole line, as settleRounding() judges it or by the amounts it came with, the last share takes the
/// rounding difference, so that the group adds up in all three currencies.
std::vector<Share> spread(std::vector<Share> shares, const Whole& whole);
/// Equal parts for the shares of one group, the last taking what is left of percentage and amounts.
std::vector<Share> prorate(std::vector<Share> shares, const Whole& whole);

/// A percentage, and an amount in the entered column: the total of a group, or the room that it has left.
struct Portion {
    Decimal percent;
    Decimal amount;

    bool operator==(const Portion&) const = default;
};

/// A line with its shares.
struct Allocation {
    Whole whole;
    /// The groups that the line's account must be split by, ascending.
    std::vector<int> groups;
    std::vector<Share> shares;

    std::vector<Share> sharesOf(int group) const;
    Portion total(int group) const;
    /// What a new share may take, or the share of the cost center `replacing` when it is changed.
    Portion room(int group, const QString& replacing = {}) const;
    /// No share is added to a group that has reached 100 %.
    bool isFull(int group) const { return total(group).percent >= 100; }
    /// Whether the share stays within the room, by percentage or by amount as it was entered.
    bool fits(const Share& share, const QString& replacing = {}) const;

    /// Whether the group has shares, and they add up to the line in the entered column.
    bool isComplete(int group) const;
    /// The first group that is not; 0 when all are.
    int incompleteGroup() const;
    /// Whether every group is complete. For the first that is not:
    /// GroupUnallocated when it has no share, otherwise SplitsIncomplete.
    Outcome checkComplete() const;

    /// Adds the share, or puts it in the place of the cost center `replacing`. Refuses with NoCostCenter,
    /// ZeroShare, ShareTooLarge or DuplicateCostCenter. The rounding is settled by the store that keeps the
    /// shares.
    Outcome put(const Share& share, const QString& replacing = {});
    void remove(int group, const QString& costCenter);
    /// Makes these the shares of the group, unchecked.
    void replaceGroup(int group, const std::vector<Share>& replacement);
    /// Replaces the groups that the template has by its percentages of the line, unchecked and each
    /// rounded by itself. Other groups stay.
    void applyTemplate(const std::vector<Share>& templateShares);

    /// After the line got another account: drops the shares of groups that it no longer has.
    void dropForeignGroups();
    /// After the line got another rate or side: derives each share's other two columns from its entered one.
    void rederive();
    /// Whether the group's shares make up the whole line: their amounts add up to it in the entered column,
    /// or each was entered as a percentage and these reach 100 %, and the amounts miss the line by no more
    /// than the rounding of each.
    bool makesUpLine(int group) const;
    /// Puts what each group that makes up the whole line lacks of it, in each column, on the group's last
    /// share. Every store of shares runs it after each edit, so that such a group adds up in all three
    /// currencies, however it was filled.
    void settleRounding();
};

} // namespace books
