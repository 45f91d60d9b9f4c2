/*
 * Opens approved vouchers for change and checks that the line, check, payment and split forms can
 * then only be viewed and say why. A voucher merely opened for viewing serves as the contrast, as
 * its form gives no reason.
 */
#include "vanto/cashforms/voucher_window_test.h"

namespace {

using namespace driver;
using namespace books;

using ClosedVouchers = VoucherWindowTest;

TEST_F(ClosedVouchers, WhatChangeOnlyShowsSaysWhy)
{
    const CATRHdr voucher = cash.voucher("RC", {{"AR", "0", {{"C1", "100"}}}});
    // The line gets a check and a payment before the approval, so that each list has a row for
    // Change to act on.
    cash.pay(cash.line(voucher), cash.invoice("INV1", "ACME", "500"), "100");
    approveByAll(db(), voucher);
    open(voucher);
    for (const QStringList& path :
         {QStringList{"Change"}, {"Checks", "Change"}, {"Payment Allocation", "Change"}}) {
        for (const QString& button : path)
            user.press(button);
        EXPECT_EQ(user.title(), "View Record");
        EXPECT_THAT(user.texts(), Contains("The voucher is approved, so this can only be viewed."))
            << qPrintable(path.join('>'));
        user.press("Cancel");
        // The two longer paths pass through a list, which needs its own Exit before the next path
        // can start from the voucher.
        if (path.size() > 1)
            user.press("Exit");
    }
    user.press("Cancel");

    // The split of a line, behind Cost Center, says the same.
    const CATRHdr travel =
        cash.voucher("CO", {{.list = "TRAVEL", .amount = "5", .splits = {{1, "OPS", "100"}}}});
    approveByAll(db(), travel);
    open(travel).highlight("TRAVEL", "Lines").press("Cost Center").press("Change");
    EXPECT_EQ(user.title(), "Cost Center Detail");
    EXPECT_THAT(user.texts(), Contains("The voucher is approved, so this can only be viewed."));
    EXPECT_FALSE(user.canUse("Pct:"));
    user.press("Cancel").press("Exit").press("Cancel");

    // A voucher that is only being viewed could be changed, and so there is no reason to give.
    const CATRHdr open = cash.voucher("RC", {{"SALES", "0"}});
    // The local voucher named open hides the fixture's method, hence this->.
    this->open(open, Request::View).press("Change");
    EXPECT_EQ(user.title(), "View Record");
    EXPECT_FALSE(user.texts().join('\n').contains("can only be viewed"));
}

} // namespace
