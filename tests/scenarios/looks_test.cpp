#include "driver/desktop.h"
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
// picture of each look. On a desktop shared out between several screens, each looks at its share of the
// windows; each still opens all of them, so that what a window finds on the screen is what it would find in
// one whole run.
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
        if (driver::isFrontInThisShare())
            look(procedure.name);
        closeEverything();
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
} // namespace scenarios
