/*
 * Works the currency list and its form by keyboard and mouse, under limited rights and in
 * Indonesian, and also calls the exported procedures directly. These take their order from
 * GLOBALREQUEST and answer in GLOBALRESPONSE, so a request has to be set just before each call.
 */
#include "books/records/rates.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/frame/exports.h"
#include "vanto/setup/exports.h"

namespace {

using namespace driver;
using books::KXCurrency;
using ui::Request;
using ui::Response;

using Currencies = WindowTest;

const QString rights = "Access|Insert|Change|Delete";

TEST_F(Currencies, AreKeptByKeyboardAlone)
{
    user.open(vanto::TKXCURRENCY).key("Ins");
    EXPECT_EQ(user.title(), "Record Will Be Added");
    // The duplicate is reported on saving and the form stays open, so Shift+Backtab can return to
    // the id.
    user.keys("USD").key("Tab").keys("Yen").key("Return").expectMessage("Currency USD already exists");
    user.key("Shift+Backtab").keys("JPY").key("Return");
    EXPECT_EQ(user.highlighted(), "JPY|Yen||");

    // Typing jp narrows the list to JPY; case does not matter.
    user.key("Home").keys("jp").key("Return");
    EXPECT_THAT(user.column("Currency ID"), ElementsAre("JPY"));
    user.key("Return").key("Tab").keys("Japanese yen").key("Return");
    EXPECT_EQ(db().get<KXCurrency>("JPY").Description, "Japanese yen");

    user.key("Alt+D").answer("No", "Are you sure").key("Del").answer("Yes");
    EXPECT_FALSE(db().find<KXCurrency>("JPY"));
    user.key("Esc");
    EXPECT_EQ(user.title(), "");
}

TEST_F(Currencies, OneInUseIsNotDeleted)
{
    user.open(vanto::TKXCURRENCY).highlight("USD").press("Delete").answer("Yes");
    user.expectMessage("Currency USD is used by");
    EXPECT_THAT(user.column("Currency ID"), Contains("USD"));
}

TEST_F(Currencies, AMissingRightGuardsTheKeyUntilItIsGranted)
{
    grant("CLERK", "TKXCurrency", rights, {{"Access"}});
    // Without the rights, both keys and the double click do nothing: the title is still that of
    // the list.
    signOn("CLERK").open(vanto::TKXCURRENCY).key("Del").key("Ins").doubleClick("USD");
    EXPECT_EQ(user.title(), "Currencies");
    EXPECT_FALSE(user.canSee("Delete"));

    grant("CLERK", "TKXCurrency", rights);
    // A right granted while the window is open takes effect once the user comes back to it.
    user.comeBack().key("Del").answer("No", "Are you sure");
}

TEST_F(Currencies, ProceduresKeepTheCallingConvention)
{
    const auto call = [&](Request request, void (*procedure)()) -> User& {
        return user.open([=] {
            suite::GLOBALREQUEST = request;
            procedure();
        });
    };
    const auto request = [] { return onWindowThread([] { return suite::GLOBALREQUEST; }); };
    const auto response = [] { return onWindowThread([] { return suite::GLOBALRESPONSE; }); };

    call(Request::Select, vanto::SELECTKXCURRENCY).keys("u").key("Return");
    EXPECT_EQ(response(), Response::Completed);
    EXPECT_EQ(request(), Request::None);

    // Nothing picks a record here: the form shows USD because the lookup above selected it.
    call(Request::View, vanto::FKXCURRENCY);
    EXPECT_EQ(user.title(), "View Record");
    EXPECT_EQ(user.value("Currency ID:"), "USD");
    EXPECT_FALSE(user.canUse("Description:"));
    user.press("OK");

    // Leaving without a choice cancels a Select request but completes a plain visit.
    call(Request::Select, vanto::TKXCURRENCY).press("Exit");
    EXPECT_EQ(response(), Response::Cancelled);
    call(Request::None, vanto::TKXCURRENCY).press("Exit");
    EXPECT_EQ(response(), Response::Completed);

    signOn("CLERK");
    call(Request::Select, vanto::TKXCURRENCY).expectMessage("Access is restricted");
    EXPECT_EQ(response(), Response::Cancelled);
    // A refused call leaves the request at Select, whereas the completed one above reset it to
    // None.
    EXPECT_EQ(request(), Request::Select);
}

TEST_F(Currencies, BehaveTheSameInIndonesian)
{
    user.open(vanto::VANTOTRANSLATOR).open(vanto::TKXCURRENCY).screenshot("TKXCurrency-id");
    EXPECT_THAT(user.texts(), testing::IsSupersetOf({"Mata Uang", "Tambah", "Ubah", "Hapus"}));
    // T is the shortcut of Tambah, the translated Insert button.
    user.key("Alt+T");
    EXPECT_THAT(user.texts(), testing::IsSupersetOf({"Record akan ditambahkan", "Batal"}));
    user.keys("SGD").key("Return");
    EXPECT_TRUE(db().find<KXCurrency>("SGD"));
}

} // namespace
