/*
 * Opens the line form, the split editor and the lookups for callers that pass their records in
 * shared buffers instead of arguments. The buffers must therefore hold the right journal, line or
 * split before a call. exportLineForm and exportSplitForm do the common work, and the functions
 * built on them only fix some of the arguments. Whole-number flags are turned into a LineAccess on
 * the way.
 */
#include "vanto/journals/lines/exports.h"

#include "suite/calling.h"
#include "vanto/costcenters/allocation/exports.h"
#include "vanto/costcenters/allocation/line_allocation.h"
#include "vanto/journals/lines/line_form.h"

namespace vanto {

using namespace suite::calling;

namespace {

// Only the value 1 switches a flag on; 0 or 2 both count as off. The period is the login's at the
// time of the call.
LineAccess accessOf(const Context& context, int system, int budget)
{
    return {system == 1, budget == 1, context.login().CurrentPeriod};
}

void exportLineForm(bool general, int system, int budget, int openingBalance)
{
    exportRecord([&](Context& context, Request request) {
        return runLineForm(context, request, buffer<GLTRHdr>(), buffer<GLTRDtl>(),
                           {general, accessOf(context, system, budget), openingBalance});
    });
}

void exportSplitForm(ChosenBy chosenBy, int system, int budget)
{
    exportRecord([&](Context& context, Request request) -> std::optional<GLTRCCDtl> {
        // The line is copied out of its buffer, while the split row is used in place.
        const GLTRDtl line = buffer<GLTRDtl>();
        const GLTRCCDtl& row = buffer<GLTRCCDtl>();
        const JournalSplits store(context.db(), line, accessOf(context, system, budget));
        const int group = request == Request::Insert ? buffer<VCCDTL>().cc_no : row.CC_No;
        const auto split =
            editSplit(context, request, store, store.read().splitOn(group, row.CC_ID), chosenBy);
        // No split from the editor means no record for the caller.
        if (!split)
            return std::nullopt;
        // Filled by position, so the order must match the fields of GLTRCCDtl. The three keys come
        // from the line, the rest from the edited split.
        return GLTRCCDtl{line.SiteID, line.GLTRSys, line.GLDetSys, split->CC_No,   split->CC_ID,
                         split->PCT_, split->Pct,   split->Amount, split->Amount1, split->Amount2};
    });
}

} // namespace

// clang-format off
void FJOURNALDETAIL(int system, int budget, int openingBalance) { exportLineForm(true, system, budget, openingBalance); }
void FJOURNALDTL(int system, int budget) { exportLineForm(false, system, budget, 0); }
void CHOOSE_CC_FORM(int system, int budget) { exportSplitForm(ChosenBy::Setting, system, budget); }
void FGLTRCCDTL_ID(int system, int budget) { exportSplitForm(ChosenBy::Id, system, budget); }
void FGLTRCCDTL_DESC(int system, int budget) { exportSplitForm(ChosenBy::Description, system, budget); }
void GLTRCCDTL_CCNO_LKU() { exportGroupLookup(lookups::groupsOfJournalLine, buffer<GLTRDtl>().COAID); }
void GLTRCCDTL_CCID_LKU() { exportCostCenterLookup(lookups::splitRow, buffer<GLTRCCDtl>().CC_No); }
// The group comes as text; toInt() gives 0 when it is not a number.
void GLTRCCDTL_CCID_PRM(const QString& group) { exportCostCenterLookup(lookups::splitSheet, group.toInt()); }
// clang-format on

void BROWSEGLTRCCDTL(int system, int budget)
{
    exportWindow([&](Context& context, Request) {
        const GLTRDtl line = buffer<GLTRDtl>();
        return allocateLine(context, JournalSplits(context.db(), line, accessOf(context, system, budget)));
    });
}

void FSHOWALLCCID()
{
    exportWindow([](Context& context, Request) {
        const GLTRCCDtl& split = buffer<GLTRCCDtl>();
        // The line is fetched by the split's own keys, so buffer<GLTRDtl>() plays no part here.
        // The splits are opened without a LineAccess.
        const auto line = context.db().get<GLTRDtl>(split.SiteID, split.GLTRSys, split.GLDetSys);
        return showAllCostCenters(context, JournalSplits(context.db(), line), buffer<VCCDTL>().cc_no);
    });
}

/// The line forms choose their currency from a drop list, so this lookup has no window.
void SELECTKXCURRENCY1()
{
    // The return type is written out because the body only throws and gives nothing to deduce it
    // from.
    exportWindow([](Context&, Request) -> Response {
        throw ui::Refusal{Message{"The procedure SelectKXCurrency1 is not defined.", "Error", Icon::Stop},
                          true};
    });
}

} // namespace vanto
