#pragma once

#include "books/records/cost_centers.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// A share of any allocation, with the names of its cost center and its group.
template <class Share>
struct Named : Share {
    QString CenterName;
    QString GroupName;

    static db::Table over(const db::Table& shares)
    {
        using R = Named;
        return shares.joined(
            "NamedShares",
            QString("SELECT %1.*, c.Description AS CenterName, g.Description AS GroupName FROM %2 "
                    "JOIN GLCostCenter c ON c.CC_No = %1.CC_No AND c.CC_ID = %1.CC_ID "
                    "JOIN GLCostCenterNames g ON g.No_ = %1.CC_No")
                .arg(shares.name, shares.source()),
            {COLUMN(CenterName).width(40), COLUMN(GroupName).width(25)});
    }

    static const db::Table& table() requires db::Record<Share>
    {
        static const db::Table table = over(Share::table());
        return table;
    }
};

/// The headers of an editor's first columns.
struct EditorTitles {
    QString group = "CC No";
    QString costCenter = "CC ID";
    QString description = "CC Description";
};

/// The window of an allocation that is made group by group: the groups, and beside them the shares of the
/// highlighted one with their total. No share is added to a group that has reached 100 %.
template <class Share>
class AllocationEditor : public Window {
protected:
    AllocationEditor(Context& context, const QString& name, const QString& title, const EditorTitles& titles,
                     const db::Table& table = Share::table())
        : Window(context, name, title), table_(Named<Share>::over(table)), groups_(list<VGLCOSTCENTERTPL>()),
          shares_(list<Named<Share>>(table_)), edits_(shares_.editedBy([this](Request request, Share share) {
              share.CC_No = group();
              return edit(request, share);
          }))
    {
        groups_.column(titles.group, &VGLCOSTCENTERTPL::CCNo, "@n-14");
        groups_.column("Description", &VGLCOSTCENTERTPL::Description, "@s25");
        groups_.height(10).named("Groups");
        shares_.column(titles.costCenter, &Share::CC_ID);
        shares_.column(titles.description, &Named<Share>::CenterName);
        shares_.height(10).named("Shares").where([this] { return Sql("CC_No = ?", group()); });
        edits_.insert.enabledWhen([this] { return group() != 0 && totalPercent_ < 100; });
    }

    /// The highlighted one, or 0.
    int group() const { return groups_.isEmpty() ? 0 : groups_.current()->CCNo; }
    List<Named<Share>>& shares() const { return shares_; }
    const Edits& edits() const { return edits_; }

    void turnToGroup(int group) { groups_.highlight(VGLCOSTCENTERTPL{.CCNo = group}); }

    void keepToGroupsOf(int account)
    {
        groups_.where(Sql("CCNo IN (SELECT cc_no FROM VCCDTL WHERE coaid = ?)", account));
    }

    /// The two lists. Under the shares stand their commands and the total, which `totalAmount` continues.
    Item lists(const Picture& percent, const Item& totalAmount = {})
    {
        const Fields total{{"TOTAL :", Row{display(totalPercent_, percent), totalAmount}}};
        return Row{groups_, Stack{shares_, Row{edits_, stretch, total}}};
    }

    /// Runs the form of a share of the highlighted group.
    virtual std::optional<Share> edit(Request request, Share share) = 0;
    virtual Decimal readTotalPercent() = 0;
    void readState() override { totalPercent_ = readTotalPercent(); }

private:
    db::Table table_;
    List<VGLCOSTCENTERTPL>& groups_;
    List<Named<Share>>& shares_;
    Edits edits_;
    Decimal totalPercent_;
};

} // namespace vanto
