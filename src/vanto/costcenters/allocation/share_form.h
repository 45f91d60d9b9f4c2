#pragma once

#include "vanto/costcenters/allocation/cost_center_field.h"

namespace vanto {

/// One pair of forms for a share: with a typed id, and with a drop list of descriptions.
struct ShareFormKind {
    QString nameById;
    QString nameByDescription;
    CostCenterRules rules;
};

/// The percentage or amount of a share exceeds what is left for it.
inline Message shareTooLarge(Icon icon = Icon::Information)
{
    return warning("Total Percentage is more than 100%", icon);
}

/// The form of one share of any allocation: a record with CC_No and CC_ID. It keeps group and cost center;
/// each allocation adds the figures that it has, and their checks.
template <class R>
class ShareForm : public Form<R> {
protected:
    ShareForm(Context& context, const ShareFormKind& kind, ChosenBy chosenBy, Request request, const R& share,
              const db::Table& table = R::table())
        : Form<R>(context,
                  resolved(context, chosenBy) == ChosenBy::Id ? kind.nameById : kind.nameByDescription,
                  request, share, table),
          costCenter_(context, *this, kind.rules, chosenBy, this->record().CC_No, this->record().CC_ID)
    {
        this->setHistoryKey("Ctrl+H");
        this->setTitles("Record will be Added", "Record will be Changed");
    }

    /// For a form that is opened on one group.
    Item shownGroup() { return this->display(this->record().CC_No); }

    /// For a form in which the user chooses among the account's groups.
    Item groupChoice(int account)
    {
        return groupChoice([this, account] { return groupChoices(this->db(), account); });
    }

    /// The same among groups that `choices` offers.
    Item groupChoice(std::function<Choices()> choices)
    {
        return this->dropList(this->record().CC_No, std::move(choices)).withoutHistory().onAccept([this] {
            costCenter_.groupChanged();
        });
    }

    Item costCenter() const { return costCenter_.withDescription(); }

    void checkGroupAndCostCenter()
    {
        if (this->record().CC_No == 0)
            this->refuse(this->record().CC_No);
        checkCostCenter();
    }

    void checkCostCenter() { costCenter_.check(this->isNew() ? QString() : this->stored().CC_ID); }

    void readState() override { costCenter_.readState(); }

private:
    CostCenterField costCenter_;
};

} // namespace vanto
