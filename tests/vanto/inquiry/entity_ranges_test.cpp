#include "driver/window_test.h"
#include "vanto/inquiry/exports.h"
#include "vanto/periods/exports.h"

namespace {

using namespace driver;
using testing::AllOf;

using EntityRanges = WindowTest;

TEST_F(EntityRanges, ThePostingRangeAndTheCostCenterSummaryShowTheLoginsBounds)
{
    // Bounds that name no entity: the range holds 02 alone.
    user.changeLogin([](suite::Login& login) {
        login.Entity1 = "015";
        login.Entity2 = "025";
    });
    user.open(vanto::TPOSTJOURNALS);
    EXPECT_EQ(user.value("From Entity:"), "015");
    EXPECT_EQ(user.value("To Entity:"), "025");
    EXPECT_THAT(user.choices("From Entity:"),
                AllOf(Contains("02"), Not(Contains("01")), Not(Contains("03"))));
    user.press("Cancel").open(vanto::TCCSUMMARY);
    EXPECT_EQ(user.title(), "Cost Center Quick Summary (From Entity: 015 To Entity: 025)");
    EXPECT_TRUE(user.canSee("Search:") && !user.canSee("Search Account:"));
    user.press("Exit");

    // An open end names no entity, and the first or the last within the range stands for it.
    user.changeLogin([](suite::Login& login) {
        login.Entity1.clear();
        login.Entity2 = "02";
    });
    user.open(vanto::TUNPOSTJOURNALS);
    EXPECT_EQ(user.value("From Entity:") + ".." + user.value("To Entity:"), "01..02");
    user.press("Cancel").changeLogin([](suite::Login& login) { login.Entity2 = suite::Login::openEnd; });
    EXPECT_EQ(user.open(vanto::TCCSUMMARY).title(),
              "Cost Center Quick Summary (From Entity: 01 To Entity: 03)");
}

} // namespace
