#include "vanto/cashforms/voucher_window_test.h"

namespace {

using namespace driver;
using namespace books;

using CheckLists = VoucherWindowTest;

TEST_F(CheckLists, OnlyTheVouchersStateAndNotItsWindowsRequestLocksTheChecks)
{
    const CATRHdr voucher = cash.voucher("RC", {{"SALES", "0"}});
    open(voucher, Request::View).press("Checks");
    EXPECT_TRUE(user.canUse("Insert"));
    user.press("Insert").type("Check No:", "C1").choose("Bank:", "Central Bank").type("Amount:", "600");
    user.press("OK");
    EXPECT_EQ(cash.line(voucher).Amount, 600);
    user.press("Exit").press("OK");

    const CATRHdr approved = cash.approved("RC", {{"SALES", "0", {{"C2", "100"}}}});
    open(approved).press("Checks");
    EXPECT_THAT(usable({"Insert", "Change", "Delete"}), ElementsAre("Change"));
    EXPECT_EQ(user.press("Change").title(), "View Record");
}

} // namespace
