/*
 * Checks that choices made in the CHANGEDEFAULT window count only once OK is pressed, and where
 * they are then kept: in GL.INI, or in the database under the login's name when RUV_UserLimited is
 * 1.
 */
#include "driver/window_test.h"
#include "suite/settings.h"
#include "vanto/frame/exports.h"

namespace {

using namespace driver;

class Defaults : public WindowTest {
protected:
    // The copy is taken on the window thread, where the login in force is read, so that the test
    // can compare it afterwards.
    static suite::ModuleDefaults inForce()
    {
        return onWindowThread([] { return suite::contextInForce().login().defaults; });
    }
};

TEST_F(Defaults, OnlyOkStoresThemAndPutsThemInForce)
{
    user.open(vanto::CHANGEDEFAULT).tick("Immediate Approve").press("Cancel");
    EXPECT_FALSE(inForce().GLImmediateApprove);

    user.open(vanto::CHANGEDEFAULT)
        .tick("Immediate Approve")
        .choose("Master COA Form Type:", "Lookup")
        .press("OK");
    EXPECT_TRUE(inForce().GLImmediateApprove);
    const suite::IniFile file("GL.INI");
    EXPECT_EQ(file.read("Preserved", "Glo:fGLCOAFormType"), "L");
    EXPECT_EQ(file.read("Preserved", "Glo:DefaultBatchID"), "0");
}

TEST_F(Defaults, AreKeptPerLoginWhenTheSuiteSaysSo)
{
    suite::SETCONFIG(db(), "RUV_UserLimited", "1");
    user.open(vanto::CHANGEDEFAULT).choose("Cost Center Form Type:", "Lookup").press("OK");
    EXPECT_EQ(suite::GETPRESERVED(db(), "SUPER", "Glo:CCFormType", "", "Preserved"), "1");
    EXPECT_EQ(suite::IniFile("GL.INI").read("Preserved", "Glo:CCFormType"), "");
}

} // namespace
