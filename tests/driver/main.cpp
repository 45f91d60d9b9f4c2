/*
 * Sets up GoogleTest and the cheap password hashes, then runs every test beside the windows, with
 * the rights watch already on.
 */
#include "driver/application.h"
#include "driver/rights_watch.h"
#include "driver/window_thread.h"
#include "suite/users.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    suite::useCheapPasswordHashes();
    return driver::runBesideWindows(argc, argv, [] {
        driver::step([] { driver::watchRights(true); });
        return RUN_ALL_TESTS();
    });
}
