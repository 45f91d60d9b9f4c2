#include "driver/looks.h"
#include "driver/sample_test.h"
#include "vanto/accounts/exports.h"
#include "vanto/journals/types/exports.h"
#include "vanto/setup/entity_form.h"
#include "vanto/setup/exports.h"

namespace {

using namespace vanto;

using SetupLooks = driver::LooksTest;
using SetupLooksInIndonesian = driver::SampleCompanyTest;

LOOKS_IN_BOTH_LANGUAGES(SetupLooks);

// The windows that the entity list, the entity forms and the closing rate open with their buttons.
TEST_P(SetupLooks, TheWindowsBehindTheButtonsFit)
{
    user.open(TKXENTITIES).highlight("01").press("Change");
    look("FKXENTITY2-change");
    user.turnTo("Interentity accounts").press("Insert");
    look("FGLXENTITY2");
    user.press("Cancel").press("Cancel").press("Company Info");
    look("FKXCOMPANYINFO-list");
    user.press("Cancel").press("Exit");

    const KXEntity first = db().get<KXEntity>("01");
    user.open([&](Context& context) { editEntity(context, Request::Change, first, EntityFormKind::ById); });
    look("FKXENTITY-change");
    user.turnTo("Inter-entity accounts").press("Insert");
    look("FGLXENTITY");
    user.press("Cancel").press("Cancel");

    user.open(SETCLOSINGRATE).lookUp("Rate ID :");
    look("SELECTVIEWCLOSINGXRRATE-closing");
    user.press("Exit").press("Cancel");

    user.open(CURRENCIES).press("Change");
    look("FKXCURRENCY-change");
    user.press("Cancel").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// "To" names the end of a range in most windows, but where a copy goes in these.
TEST_F(SetupLooksInIndonesian, CopyWindowsSayWhereACopyGoes)
{
    speakIndonesian();
    user.open(PRECOPYENT_GLCOA);
    EXPECT_THAT(user.texts(), testing::IsSupersetOf({"Sampai Kode:", "Ke Entitas:"}));
    user.press("Cancel").open([] { PRECOPYGLTYPE("GJ"); });
    EXPECT_THAT(user.texts(), testing::Contains("Ke ID:"));
    user.press("Cancel");
}

} // namespace
