#include "books/vouchers/single_entry.h"
#include "vanto/cashforms/voucher_window_test.h"

namespace {

using namespace driver;
using namespace books;

class SingleEntryReceipts : public VoucherWindowTest {
protected:
    void SetUp() override
    {
        VoucherWindowTest::SetUp();
        useSingleEntry();
    }

    CATRHdr receipt()
    {
        const std::vector<support::VoucherLine> lines(fixedLineCount, {"AR"});
        return cash.voucher("RC", lines, {.HdrRemarks = "ACME"});
    }
};

TEST_F(SingleEntryReceipts, ALineButtonAsksToChangeItsLineAlsoInAView)
{
    const CATRHdr voucher = receipt();
    EXPECT_EQ(open(voucher, Request::View).press("Line 8").title(), "Change Voucher Line");
    user.type("Amount:", "5").press("OK");
    EXPECT_EQ(cash.line(voucher, 8).Amount, 5);
    EXPECT_EQ(user.value("Amount 8"), "5.0000");
    user.press("OK");

    // The form adds a line that is missing, also in a view.
    db().remove(cash.line(voucher, 4));
    EXPECT_EQ(open(voucher, Request::View).press("Line 4").title(), "New Voucher Line");
}

} // namespace
