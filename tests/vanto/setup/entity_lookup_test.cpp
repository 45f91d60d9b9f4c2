/*
 * Opens the entity lookup under a login limited to entity 01 and checks that it still lists 01, 02
 * and 03.
 */
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/setup/exports.h"

namespace {

using namespace driver;

TEST_F(WindowTest, TheEntityLookupListsEveryEntityOnTheTabOfItsKey)
{
    // This limit must be in the login before the lookup opens.
    user.changeLogin([](suite::Login& login) { login.Entity2 = "01"; });
    user.open([] {
        suite::GLOBALREQUEST = ui::Request::Select;
        vanto::SELECTKXENTITY();
    });
    EXPECT_EQ(user.title(), "Select a KXEntity Record");
    EXPECT_THAT(user.texts(), Contains("KXE:KEY1"));
    user.turnTo("KXE:KEY1").screenshot("entity_lookup");
    EXPECT_THAT(user.column("Entity ID"), ElementsAre("01", "02", "03"));
}

} // namespace
