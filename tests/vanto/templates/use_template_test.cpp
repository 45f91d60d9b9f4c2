/*
 * Applies one template through the journal window for each pairing of journal type and way of
 * giving the template ID, checking the stored lines after each.
 */
#include "driver/window_test.h"
#include "support/templates.h"
#include "vanto/journals/entry/exports.h"

namespace {

using namespace books;
using namespace driver;

using UsingATemplate = WindowTest;

TEST_F(UsingATemplate, ItsSplitsReachGeneralAndBudgetJournalsWhetherTypedOrPicked)
{
    // The splits total 100, so 1000 divides into 600, 300 and 100; Bank has none and keeps the
    // full 1000.
    support::addTemplate(
        company, {.TemplateID = "TRIP"},
        {{"Travel", "D", "FA", "1", {{1, "ADM", "60"}, {1, "OPS", "30"}, {1, "SLS", "10"}}}, {"Bank", "C"}});
    for (const auto& [list, type] :
         {std::pair(&vanto::TJOURNALHDR, "GJ"), std::pair(&vanto::TBUDGETJOURNALHDR, "BJ")}) {
        user.changeLogin([type = type](suite::Login& login) { login.defaults = {type, "MAIN"}; });
        user.open(list);
        for (const bool picked : {false, true}) {
            user.press("Insert").tick("Use Template").type("Amount:", "1000");
            (picked ? user.lookUp("Template ID:").doubleClick("TRIP") : user.type("Template ID:", "TRIP"))
                .press("OK");
            // Descending GLTRSys reads the highest-numbered header, so each pass checks its own
            // journal rather than an earlier one.
            EXPECT_THAT(support::describeLines(company, db().first<GLTRHdr>({}, "GLTRSys DESC").value()),
                        ElementsAre("01.5100 D 1000 ADM 600 OPS 300 SLS 100", "01.1100 C 1000"))
                << type << (picked ? " picked" : " typed");
        }
        user.closeWindow();
    }
    // Two types times two entry ways; an extra saved header would show here.
    EXPECT_EQ(db().count<GLTRHdr>(), 4);
}

} // namespace
