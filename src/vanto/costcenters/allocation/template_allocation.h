#pragma once

#include "books/records/templates.h"
#include "vanto/costcenters/allocation/cost_center_field.h"

// The allocations of a journal template. Their checks are in books/allocation/template_shares.h.

namespace vanto {

/// For a window's closing check: refuses with the message. A login that has none of the window's rights with
/// which it could mend the fault is only told, since it could never leave otherwise.
void holdUntilMended(ui::Window& window, const QStringList& mendingRights, const Message& fault);

/// The shares of a stored template line. It stays open until each group that has shares adds up.
std::optional<GLTplCC> allocateTemplateLine(Context& context, const GLTplDtl& line,
                                            Request request = Request::None);
std::optional<GLTplCC> editTemplateLineShare(Context& context, Request request, const GLTplDtl& line,
                                             const GLTplCC& share, ChosenBy chosenBy = ChosenBy::Setting);

/// The shares of a stored template's consolidation account, which need not be the stored one yet. It stays
/// open until every group of the account totals 100 %.
Response allocateConsolidation(Context& context, const QString& templateId, int account);
/// For an insert, `share` names the template and the group.
std::optional<GLTplCCHdr> editConsolidationShare(Context& context, Request request, const GLTplCCHdr& share,
                                                 ChosenBy chosenBy = ChosenBy::Setting);

/// "Copy Cost Center Allocation": composes an allocation and gives it to a range of templates.
Response copyAllocationToTemplates(Context& context);
/// For an insert, `share` names the work set and the group.
std::optional<GLTplCCCopy> editShareToCopy(Context& context, Request request, const GLTplCCCopy& share);
std::optional<GLTplHdr> selectTemplateToCopyTo(Context& context);

} // namespace vanto
