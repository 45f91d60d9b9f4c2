/*
 * Publishes the cost center windows of templates as plain functions that take their input from
 * shared record buffers. Each function wraps a window in a closure and hands it to an adapter from
 * suite::calling that fits its kind: record form, lookup, browse or window. The exports for forms
 * come in threes, by the user's setting, by id and by description, and differ only in the ChosenBy
 * they pass on. Callers must fill the buffers that a function reads before they call it.
 */
#include "vanto/costcenters/allocation/exports.h"

#include "books/allocation/template_shares.h"
#include "books/records/accounts.h"
#include "suite/calling.h"
#include "vanto/costcenters/allocation/cost_center_templates.h"
#include "vanto/costcenters/allocation/template_allocation.h"

namespace vanto {

using namespace suite::calling;

namespace {

/// For the share that is being edited in the buffer of R.
template <class R>
void exportLookupFor(const LookupLook& look)
{
    // R needs CC_No and CC_ID; the id in the buffer becomes the text that the lookup may search
    // for.
    exportCostCenterLookup(look, buffer<R>().CC_No, buffer<R>().CC_ID);
}

void exportTemplateLineForm(ChosenBy chosenBy)
{
    // The buffers are read inside the closure, so they count as they stand when the form is
    // opened.
    exportRecord([chosenBy](Context& context, Request request) {
        return editCostCenterTemplateLine(context, request, buffer<KXCCTpl>(), buffer<KXCCTplDtl>(),
                                          chosenBy);
    });
}

void exportLineShareForm(ChosenBy chosenBy)
{
    exportRecord([chosenBy](Context& context, Request request) {
        return editTemplateLineShare(context, request, buffer<GLTplDtl>(), buffer<GLTplCC>(), chosenBy);
    });
}

void exportConsolidationForm(ChosenBy chosenBy)
{
    exportRecord([chosenBy](Context& context, Request request) {
        // A new share gets its template from one buffer and its group from another, whatever
        // buffer<GLTplCCHdr>() still holds. Other requests open that buffer's row.
        const GLTplCCHdr proposed{buffer<GLTplHdr>().TemplateID, buffer<VCCDTL>().cc_no};
        return editConsolidationShare(context, request,
                                      request == Request::Insert ? proposed : buffer<GLTplCCHdr>(), chosenBy);
    });
}

} // namespace

void exportCostCenterLookup(const LookupLook& look, int group, const QString& typed)
{
    // This closure holds references to the arguments, unlike the forms' closures, which copy
    // theirs. It must therefore not be kept beyond this call.
    exportLookup([&](Context& context) { return selectOpenCostCenter(context, look, group, typed); });
}

void exportGroupLookup(const LookupLook& look, int account)
{
    exportLookup([&](Context& context) -> std::optional<GLCOACCDTL> {
        // A cancelled lookup returns before anything is written, so buffer<GLCostCenterNames>()
        // keeps its former group. A pick fills that buffer first and then answers with the
        // account's own row for the group.
        const auto group = selectGroupOfAccount(context, look, account);
        if (!group)
            return std::nullopt;
        buffer<GLCostCenterNames>() = {group->cc_no, group->description};
        return context.db().get<GLCOACCDTL>(account, group->cc_no);
    });
}

// clang-format off
void CHOOSE_CC_FORM3() { exportTemplateLineForm(ChosenBy::Setting); }
void FKXCCTPLDTL_ID() { exportTemplateLineForm(ChosenBy::Id); }
void FKXCCTPLDTL_DESC() { exportTemplateLineForm(ChosenBy::Description); }
void KXCCTPLDTL_CCID_LKU() { exportLookupFor<KXCCTplDtl>(lookups::costCenterTemplateLine); }

void CHOOSE_CC_FORM2() { exportLineShareForm(ChosenBy::Setting); }
void FGLTPLCC_ID() { exportLineShareForm(ChosenBy::Id); }
void FGLTPLCC_DESC() { exportLineShareForm(ChosenBy::Description); }
void GLTPLCC_CCID_LKU() { exportLookupFor<GLTplCC>(lookups::templateLine); }
void GLTPLCC_NO_LKU() { exportGroupLookup(lookups::groupsOfTemplateLine, buffer<GLTplDtl>().COAID); }
// Reads the group that GLTPLCC_NO_LKU leaves in the names buffer after a pick, so the two can be
// called one after the other.
void GLTPLCC_ID() { exportCostCenterLookup(lookups::plain, buffer<GLCostCenterNames>().No_); }

void CHOOSE_GLTPLCCHDR_FORM() { exportConsolidationForm(ChosenBy::Setting); }
void FGLTPLCCHDR_ID() { exportConsolidationForm(ChosenBy::Id); }
void FGLTPLCCHDR_DESC() { exportConsolidationForm(ChosenBy::Description); }
void GLTPLCCHDR_CCID_LKU() { exportLookupFor<GLTplCCHdr>(lookups::consolidation); }

void SELECTGLTEMPLATES() { exportLookup(selectTemplateToCopyTo); }
// clang-format on

void BROWSEKXCCTPL()
{
    exportBrowse([](Context& context, Request request) {
        return browseCostCenterTemplates(context, buffer<GLCOA>().COAID, request);
    });
}

void FKXCCTPL()
{
    // An insert starts from a blank template that carries just the account; what is in
    // buffer<KXCCTpl>() plays no part in it.
    exportRecord([](Context& context, Request request) {
        const KXCCTpl proposed{.COAID = buffer<GLCOA>().COAID};
        return CostCenterTemplateForm(context, request,
                                      request == Request::Insert ? proposed : buffer<KXCCTpl>())
            .run();
    });
}

void SELECTKXCCTPL()
{
    exportLookup([](Context& context) { return selectCostCenterTemplate(context, buffer<GLCOA>().COAID); });
}

void GLTPLCC()
{
    exportBrowse([](Context& context, Request request) {
        return allocateTemplateLine(context, buffer<GLTplDtl>(), request);
    });
}

void TGLTPLCCHDR(int account)
{
    exportWindow([account](Context& context, Request) {
        return allocateConsolidation(context, buffer<GLTplHdr>().TemplateID, account);
    });
}

void TGLCOPYCC()
{
    exportWindow([](Context& context, Request) { return copyAllocationToTemplates(context); });
}

void FGLTPLCCCOPY(int group)
{
    // Works on a copy of the buffer's row, with the group from the argument for any request. An
    // insert with SessionID 0 asks for a new set; with SessionID 7 it would join set 7. Changing
    // or deleting keeps the number as it is.
    exportRecord([group](Context& context, Request request) {
        GLTplCCCopy share = buffer<GLTplCCCopy>();
        share.CC_No = group;
        if (request == Request::Insert && share.SessionID == 0)
            share.SessionID = newCopySet(context.db());
        return editShareToCopy(context, request, share);
    });
}

} // namespace vanto
