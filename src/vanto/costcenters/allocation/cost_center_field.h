#pragma once

#include "vanto/costcenters/allocation/lookups.h"

namespace vanto {

/// How a form takes its cost center: as the user's defaults say, typed, or from a drop list.
enum class ChosenBy { Setting, Id, Description };

/// Never answers Setting.
ChosenBy resolved(const Context& context, ChosenBy chosenBy);

/// What a form does about a cost center that is unknown or closed.
struct CostCenterRules {
    enum class ClosedOnOk { Accepted, RefusedIfChosenNow, Refused };
    using Lookup = std::function<std::optional<GLCostCenter>(Context&, int group, const QString& typed)>;

    Lookup lookup;
    /// A typed id that does not exist opens the lookup.
    bool looksUpUnknown = false;
    /// An id that is refused is also emptied.
    bool emptiesRefused = false;
    ClosedOnOk closedOnOk = ClosedOnOk::Accepted;
};

CostCenterRules::Lookup lookupLike(const LookupLook& look);

/// The cost center of a share, within a group that may change while the window is open.
class CostCenterField {
public:
    CostCenterField(Context& context, ui::Window& window, CostCenterRules rules, ChosenBy chosenBy,
                    const int& group, QString& id);

    Field& field() const { return field_; }
    const QString& description() const { return description_; }
    /// The field, and beside a typed id its description.
    Item withDescription() const;

    /// Call it from the window's readState().
    void readState();
    /// Refuses silently what cannot be saved. `storedId` is that of the share being changed.
    void check(const QString& storedId);
    /// A drop list forgets its choice; a typed id stays, since the new group may have it too.
    void groupChanged();

private:
    Field& typedId();
    Field& listedDescription();
    std::optional<GLCostCenter> find() const;
    [[noreturn]] void refuse();

    Context& context_;
    ui::Window& window_;
    CostCenterRules rules_;
    bool isTyped_;
    const int& group_;
    QString& id_;
    QString description_;
    Field& field_;
};

} // namespace vanto
