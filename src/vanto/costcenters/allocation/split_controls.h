#pragma once

#include "books/allocation/split_store.h"
#include "vanto/costcenters/allocation/cost_center_field.h"

// What the allocation window, its row form and the sheet of the line forms have in common. Each piece
// follows a SplitLine that its window keeps up to date.

namespace vanto {

inline const Picture splitPercent = "@n-8.3";
inline constexpr Side allSides[] = {Side::Both, Side::First, Side::Second};

Message splitsDifferFromLine();

/// The amount of this side in a record with Amount, Amount1 and Amount2.
template <class R>
auto& amountOn(R& record, Side side)
{
    return side == Side::Both ? record.Amount : side == Side::First ? record.Amount1 : record.Amount2;
}

QString currencyOn(const Login& login, const QString& lineCurrency, Side side);
/// The second working currency is not shown when it is the first.
bool isShown(const Login& login, Side side);

/// Adds the percentage and the amount of the entered side, headed by its currency.
template <class R>
void addSplitColumns(List<R>& list, const Login& login, const SplitLine& line)
{
    list.column("Pct", &StoredSplit::Pct, splitPercent);
    list.column([&] { return currencyOn(login, line.currency, line.side()); },
                [&line](const R& split) { return amountOn(split, line.side()); }, "@n-24.4");
}

CostCenterRules splitRules(const LookupLook& lookup);

/// The percentage and the three amounts of the split being entered, which follow each other.
class SplitFigures {
public:
    /// `replacing` is the stored cost center of the split, or empty for a new one.
    SplitFigures(Context& context, ui::Window& window, const SplitLine& line, StoredSplit& split,
                 const QString& replacing, Derivation derivation, const QString& boxText);

    Field& box() const { return box_; }
    /// The box with the percentage, and the amounts.
    void addTo(Fields& fields) const;
    /// Enter runs this in the percentage and in the amounts.
    void onEnter(const ui::Handler& handler) const;

    /// Gives a percentage split all that is left of its group.
    void takeTheRest();
    /// Before saving: refuses a split of 0 silently, and one that is too large with a message.
    void check();

private:
    void take(const Share& share);
    [[noreturn]] void refuse(std::optional<Message> message = {});

    const Login& login_;
    ui::Window& window_;
    const SplitLine& line_;
    StoredSplit& split_;
    const QString& replacing_;
    Derivation derivation_;
    Field& box_;
    Field& percent_;
    std::vector<Field*> amounts_;
};

/// The two ways to allocate at a stroke: by a cost-center template, and by Show All.
class BulkAllocation {
public:
    struct Hooks {
        std::function<int()> group;
        /// May refuse.
        ui::Handler before = [] {};
        ui::Handler after = [] {};
    };

    BulkAllocation(Context& context, ui::Window& window, const SplitStore& store, const SplitLine& line,
                   Hooks hooks);

    /// "Use Template" with the id that it brings up.
    Item templateFields() const;
    Action& showAllButton() const { return showAll_; }

    /// Makes the OK pass look an id that is still in the field up again.
    void checkTemplateOnOk();
    void forgetTemplate();

private:
    bool pickTemplate();
    bool templateExists() const;
    void applyTemplate();

    Context& context_;
    ui::Window& window_;
    const SplitStore& store_;
    const SplitLine& line_;
    Hooks hooks_;
    bool usesTemplate_ = false;
    QString templateId_;
    Field& box_;
    Field& id_;
    Action& showAll_;
};

} // namespace vanto
