#include "driver/looks.h"
#include "driver/sample_test.h"
#include "scenarios/monkey.h"
#include "scenarios/procedures.h"

namespace scenarios {
namespace {

using ui::Request;

using Looks = driver::LooksTest;
LOOKS_IN_BOTH_LANGUAGES(Looks);

// Every window as the sample company first shows it, on each of its tabs. TARNE_SCREENSHOTS=folder keeps a
// picture of each look.
TEST_P(Looks, NothingIsCutOffCoveredOrSharesAnAltKey)
{
    for (const Procedure& procedure : allProcedures()) {
        // It has no window, and it loads the module's Indonesian texts, which would leave the rest of the
        // English tour half translated.
        if (procedure.name == "VANTOTRANSLATOR")
            continue;
        user.open([&] {
            call(procedure, procedure.isForm ? Request::Insert : Request::None, [](int) { return 0; });
        });
        look(procedure.name);
        closeEverything();
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
} // namespace scenarios
