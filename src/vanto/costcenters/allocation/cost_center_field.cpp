/*
 * Binds one cost center id of a share to a window, either as a typed entry or as a drop list of
 * open cost centers. The choice is settled at construction and decides which checks are wired to
 * the field. The owner refreshes the description through readState(), calls check() on OK and
 * reports a new group through groupChanged().
 */
#include "vanto/costcenters/allocation/cost_center_field.h"

#include "books/allocation/cost_centers.h"

namespace vanto {

ChosenBy resolved(const Context& context, ChosenBy chosenBy)
{
    if (chosenBy != ChosenBy::Setting)
        return chosenBy;
    // A setting other than "1", an empty one included, gives the drop list.
    return context.login().defaults.CCFormType == "1" ? ChosenBy::Id : ChosenBy::Description;
}

CostCenterRules::Lookup lookupLike(const LookupLook& look)
{
    return [&look](Context& context, int group, const QString& typed) {
        return selectOpenCostCenter(context, look, group, typed);
    };
}

// The field's closures capture `this`, `group` and `id` by reference, so the object must stay
// where it was built and the record must outlive it.
CostCenterField::CostCenterField(Context& context, ui::Window& window, CostCenterRules rules,
                                 ChosenBy chosenBy, const int& group, QString& id)
    : context_(context), window_(window), rules_(std::move(rules)),
      isTyped_(resolved(context, chosenBy) == ChosenBy::Id), group_(group), id_(id),
      field_(isTyped_ ? typedId() : listedDescription())
{
}

Field& CostCenterField::typedId()
{
    Field& typed = window_.entry(id_, "@s10");
    typed.lookup([this] { return rules_.lookup(context_, group_, id_); }, &GLCostCenter::CC_ID);
    if (rules_.looksUpUnknown)
        typed.validWhen([this] { return find().has_value(); });
    return typed.onAccept([this] {
        if (!id_.isEmpty() && !isOpenCostCenter(window_.db(), group_, id_))
            refuse();
    });
}

Field& CostCenterField::listedDescription()
{
    return window_.dropList(id_, [this] { return openCostCenterChoices(window_.db(), group_); })
        .unlistedAs([this] { return description_; });
}

Item CostCenterField::withDescription() const
{
    if (!isTyped_)
        return field_;
    return Row{field_, window_.note([this] { return description_; })};
}

std::optional<GLCostCenter> CostCenterField::find() const
{
    return window_.db().find<GLCostCenter>(group_, id_);
}

void CostCenterField::readState()
{
    description_ = find().value_or(GLCostCenter{}).Description;
}

void CostCenterField::check(const QString& storedId)
{
    using enum CostCenterRules::ClosedOnOk;
    const auto found = find();
    if (!found)
        window_.refuse(field_);
    // With RefusedIfChosenNow, a share stored with closed "A1" may keep it, but switching to
    // closed "B2" is refused. A new share has an empty storedId, so there any closed id is
    // refused.
    const bool mustBeOpen =
        rules_.closedOnOk == Refused || (rules_.closedOnOk == RefusedIfChosenNow && id_ != storedId);
    if (found->Closed && mustBeOpen)
        refuse();
}

void CostCenterField::groupChanged()
{
    if (!isTyped_)
        id_.clear();
}

void CostCenterField::refuse()
{
    if (rules_.emptiesRefused)
        id_.clear();
    window_.refuse(field_);
}

} // namespace vanto
