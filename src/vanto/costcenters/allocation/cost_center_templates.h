#pragma once

#include "books/records/cost_centers.h"
#include "vanto/costcenters/allocation/cost_center_field.h"

// An account's ready-made splits.

namespace vanto {

class CostCenterTemplateForm : public Form<KXCCTpl> {
public:
    /// For an insert, `header` names the account.
    CostCenterTemplateForm(Context& context, Request request, const KXCCTpl& header);
};

/// Keeps the account's templates. It stays open until each has lines that add up.
std::optional<KXCCTpl> browseCostCenterTemplates(Context& context, int account,
                                                 Request request = Request::None);
std::optional<KXCCTpl> selectCostCenterTemplate(Context& context, int account);

std::optional<KXCCTplDtl> editCostCenterTemplateLine(Context& context, Request request, const KXCCTpl& header,
                                                     const KXCCTplDtl& line,
                                                     ChosenBy chosenBy = ChosenBy::Setting);

} // namespace vanto
