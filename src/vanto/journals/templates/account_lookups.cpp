/*
 * Builds the account selectors for the template forms, narrowing the ones that start from a header
 * to its entity when it has one.
 */
#include "vanto/journals/templates/account_lookups.h"

namespace vanto {
namespace {

AccountFilter filterFor(const GLTplHdr& header)
{
    return {.keepsToRange = true,
            .entity = header.EntityID.isEmpty() ? std::nullopt : std::optional(header.EntityID),
            .systemType = SystemAccount::None};
}

} // namespace

AccountSelector accountsForTemplate(const GLTplHdr& header, bool onlySplit)
{
    AccountSelector selector{"SelectTplGLCOA", filterFor(header)};
    // An account counts as split when GLCOACC has a row for it.
    if (onlySplit)
        selector.filter.also = "COAID IN (SELECT COAID FROM GLCOACC)";
    return selector;
}

AccountSelector accountsForTemplateById(const GLTplHdr& header)
{
    return {"SelectTplGLCOA_ID", filterFor(header), AccountColumns::IdAndEntity};
}

AccountSelector accountsForRangeEnd()
{
    // keepsToRange and entity are left at their defaults.
    return {"SelectTplGLCOA2", {.systemType = SystemAccount::None}, AccountColumns::ShortCodeAndEntity};
}

} // namespace vanto
