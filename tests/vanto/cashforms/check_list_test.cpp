/*
 * Works the voucher window's list of checks through its buttons and compares what it offers and
 * writes back with the stored voucher line. Each test stores its voucher through the fixture
 * before opening it.
 */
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

TEST_F(CheckLists, AnyUseOfTheCheckFormLeavesALineWithoutChecksAt0UnlessTheLoginKeepsThemApart)
{
    for (const bool keepsApart : {false, true}) {
        user.changeLogin([=](suite::Login& login) { login.CANotCopy = keepsApart; });
        const CATRHdr voucher = cash.voucher("RC", {{"SALES", "500"}});
        open(voucher).press("Checks").press("Insert").press("Cancel");
        // The check form is cancelled, so the line still has no checks. Its typed 500 then drops
        // to 0 in both line and header, unless CANotCopy is set, in which case both keep 500.
        const Decimal left = keepsApart ? 500 : 0;
        EXPECT_EQ(cash.line(voucher).Amount, left) << keepsApart;
        EXPECT_EQ(company.reread(voucher).AmountCA, left) << keepsApart;
        user.press("Exit").press("Cancel");
    }
}

} // namespace
