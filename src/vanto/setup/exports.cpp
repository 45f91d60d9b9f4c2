#include "vanto/setup/exports.h"

#include "books/records/journals.h"
#include "suite/calling.h"
#include "vanto/setup/closing_rate.h"
#include "vanto/setup/currencies.h"
#include "vanto/setup/entity_form.h"
#include "vanto/setup/entity_list.h"
#include "vanto/setup/entity_lookup.h"
#include "vanto/setup/entity_setup.h"
#include "vanto/setup/rate_lookups.h"
#include "vanto/setup/setup_record.h"

namespace vanto {
namespace {

using namespace suite::calling;

void exportEntityForm(EntityFormKind kind)
{
    exportRecord([=](Context& context, Request request) {
        return editEntity(context, request, buffer<KXEntity>(), kind);
    });
}

std::optional<KXCompanyInfo> editBufferedCompanyInfo(Context& context, Request request)
{
    return editCompanyInfo(context, request,
                           request == Request::View ? buffer<KXCompanyInfo>().ENTITYID
                                                    : buffer<KXEntity>().EntityID);
}

} // namespace

// clang-format off
void TKXCURRENCY() { exportBrowse(browseCurrencies); }
void CURRENCIES() { exportBrowse(listCurrencies); }
void FKXCURRENCY() { exportForm<CurrencyForm>(); }
void SELECTKXCURRENCY() { exportLookup(selectCurrency); }
void BROWSEKXSETUP() { exportBrowse(browseSetup); }
void UPDATEKXSETUP() { exportLookup(editSetup); }
void SELECTKXXRATE() { exportLookup([](Context& c) { return selectRate(c, buffer<GLTRHdr>().XRPeriod); }); }
void SELECTKXXRPERIOD() { exportLookup([](Context& c) { return selectRatePeriod(c, buffer<GLTRHdr>().TRDate); }); }
void SELECTKXXRPERIOD2(QDate Date) { exportLookup([=](Context& c) { return selectRatePeriod(c, Date, "SelectKXXRPeriod2"); }); }
void SELECTVIEWCLOSINGXRRATE(QDate Date) { exportLookup([=](Context& c) { return selectClosingRate(c, Date); }); }
void SETCLOSINGRATE() { exportWindow([](Context& c, Request) { return chooseClosingRate(c); }); }
void SELECTKXENTITY() { exportLookup(selectEntity); }
void TKXENTITIES() { exportBrowse(browseEntities); }
void TKXENTITY_CHOOSER() { TKXENTITIES(); }
void FKXENTITY() { exportEntityForm(EntityFormKind::ById); }
void FKXENTITY2() { exportEntityForm(EntityFormKind::ByCode); }
void FKXENTITY_COAID_LITE() { exportLookup([](Context& c) { return editFirstEntity(c, EntityFormKind::LiteById); }); }
void FKXENTITY_CODE_LITE() { exportLookup([](Context& c) { return editFirstEntity(c, EntityFormKind::LiteByCode); }); }
void CHOOSE_ENTITY_FORM() { FKXENTITY2(); }
void FKXCOMPANYINFO() { exportRecord(editBufferedCompanyInfo); }
void TKXENTITIESSETUP(const QString& EntityID) { exportWindow([&](Context& c, Request) { return editEntitySetup(c, EntityID); }); }
// clang-format on

} // namespace vanto
