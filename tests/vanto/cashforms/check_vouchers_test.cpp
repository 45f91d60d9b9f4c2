/*
 * Plays whole voucher sessions through the windows, covering received checks, their deposit,
 * issued checks and advances, and then reads the stored rows back. Control runs from the voucher
 * window into a line or its list of checks and back again, and amounts travel the same way, from
 * check to line to voucher total. Steps within a test build on each other, since a later window
 * works on rows that an earlier step stored.
 */
#include "books/records/company.h"
#include "books/records/rates.h"
#include "books/records/suite.h"
#include "suite/open_windows.h"
#include "vanto/cashforms/voucher_window_test.h"

namespace {

using namespace driver;
using namespace books;
using enum VoucherKind;

class CheckVouchers : public VoucherWindowTest {
protected:
    // Expects the list of checks to be in front and leaves it open after the check's own OK, so
    // callers press Exit to get back to the voucher.
    User& addCheck(const QString& number, const QString& amount)
    {
        user.press("Insert").type("Check No:", number).choose("Bank:", "Central Bank");
        return user.type("Amount:", amount).press("OK");
    }

    // For the single entry window, where a line is opened by its own button. The OK pressed here
    // closes the line, so a further OK chained by the caller goes to the voucher.
    User& enter(const QString& line, const QString& amount)
    {
        return user.press(line).type("Amount:", amount).press("OK");
    }
};

TEST_F(CheckVouchers, ACheckGivesItsLineItsAmountAndOnceDepositedFreezesTheReceipt)
{
    openNew(ReceivedChecks).choose("Type:", "Checks in");
    EXPECT_FALSE(user.canUse("Checks"));
    user.press("Insert").type("List ID:", "SALES").type("Amount:", "1");
    EXPECT_EQ(user.value("Cash account, IDR:"), "1.00");
    // Opening the check form and cancelling it is enough to replace the typed 1 with 0; the first
    // real check then brings the line to 600.
    user.press("OK").press("Checks").press("Insert").press("Cancel");
    EXPECT_EQ(cash.line(newest()).Amount, 0);
    addCheck("C1", "600");
    EXPECT_EQ(user.value("Total:"), "600.00");
    // One check fills the list here. The test with several checks first sets CA:OneCheck to "0" so
    // that it can add a second.
    EXPECT_FALSE(user.canUse("Insert"));
    EXPECT_EQ(suite::openInnerWindows(), 1);
    EXPECT_EQ(user.press("Exit").value("Total 1"), "600.00");
    EXPECT_EQ(suite::openInnerWindows(), 0);

    // A line can still be edited by hand after its check is entered. With 650 against a check of
    // 600 the voucher's OK is refused, so the amount must go back to 600 before approval can work.
    user.press("Change").type("Amount:", "650").press("OK");
    user.press("OK").expectMessage("Check amount is not same with voucher total.");
    EXPECT_FALSE(user.canUse("Approve"));
    user.press("Change").type("Amount:", "600").press("OK").tick("Immediate Approve").press("OK");
    const CATRHdr receipt = newest();
    EXPECT_TRUE(receipt.Approved);

    openNew(Deposit).choose("Type:", "Deposit");
    // The deposit line starts at 0 and gets its 600 from the received check picked in the lookup.
    addLine("CHECKS", "0")
        .press("Checks")
        .press("Insert")
        .lookUp("Check No:")
        .press("Select")
        .press("OK")
        .press("Exit");
    user.type("Date:", "14-03-2017").expectMessage("greater than effective date of check 15-03-2017.");
    // This date is past the check's 15-03-2017, so what still refuses it is that the deposit
    // already holds a check.
    user.type("Date:", "16-03-2017")
        .expectMessage("Can not change because this transaction already have check");
    user.press("OK");
    EXPECT_EQ(newest().Amount1, 600);

    open(receipt).press("Unapprove").expectMessage("because this check is already deposited.");
    EXPECT_THAT(usable({"Date:", "Rate ID:", "Insert", "Delete"}), IsEmpty());
    EXPECT_EQ(user.press("Checks").press("Change").title(), "View Record");
}

TEST_F(CheckVouchers, ANewRateIdIsStoredWithAllThatFollowsFromIt)
{
    cash.addRule("1050000", "BUDI");
    const CATRHdr voucher = cash.voucher("RU", {{"SALES", "0", {{"C1", "100"}}, "USD"}});
    open(voucher).type("Rate ID:", "100").expectMessage("Changes will be refreshed after window is reopened");
    // 100 USD at the 11,000 of rate ID 100 gives 1,100,000.
    EXPECT_EQ(user.value("Total 1"), "1,100,000.00");
    user.press("Cancel");

    // The window was left with Cancel, so these values were stored as soon as the rate ID was
    // entered, in header, line and check alike.
    const CATRHdr stored = company.reread(voucher);
    EXPECT_EQ(stored.XRPeriod, 100);
    EXPECT_EQ(stored.XRStdRate, 11'000);
    for (const Decimal amount : {stored.Amount1, cash.line(voucher).Amount1, cash.check("C1").Amount1})
        EXPECT_EQ(amount, 1'100'000);
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("BUDI"));
}

TEST_F(CheckVouchers, ARateIdWithoutTheAccountsCurrencyChangesNothing)
{
    // Moves the voucher type to a EUR cash account, a currency for which rate ID 100 has no rate.
    // This must happen before the voucher is made from that type.
    company.change(db().get<CATrType>("RU"), [&](auto& type) {
        type.COAID = company.account("Bank EUR").COAID;
        db().insert(CACashAccounts{type.COAID});
    });
    const CATRHdr voucher = cash.voucher("RU", {{"SALES", "0", {{"C1", "100"}}}});
    const QString before = cash.snapshot();
    open(voucher).type("Rate ID:", "100").expectMessage("Exchange Rate for Currency EUR is not exists");
    // OK does not get past the refused rate either; the window stays open with the focus back on
    // the field.
    EXPECT_EQ(user.press("OK").focused(), "Rate ID:");
    user.type("Rate ID:", "100")
        .expectMessage("Exchange Rate for Currency EUR is not exists")
        .press("Cancel")
        .answer("Yes");
    EXPECT_EQ(cash.snapshot(), before);
}

TEST_F(CheckVouchers, ALockedVoucherTellsOfAWrongSplitAndCloses)
{
    const CATRHdr voucher =
        cash.voucher("IS", {{.list = "TRAVEL", .amount = "5", .splits = {{1, "OPS", "50"}}}});
    open(voucher)
        .press("OK")
        .expectMessage("Cost Center total for line detail = 1 must be 100%")
        .press("Cancel");
    // The only split covers 50 of the needed 100 percent. Unlocked, the window names the line by
    // number and stays open for Cancel; locked, it names the account code and closes after the
    // message, as nothing could be corrected there.
    company.change(voucher, [](auto& row) { row.EditLock = true; });
    EXPECT_FALSE(open(voucher).canUse("Change"));
    user.press("OK").expectMessage("Cost Center total for Account Code = 01.5100 must be 100%.");
    EXPECT_EQ(user.title(), "");
}

TEST_F(CheckVouchers, ASingleEntryReceiptIsBuiltFromItsCustomerAndApprovedOnOk)
{
    useSingleEntry();
    // A second list on the same account as AR, with a longer ID and description. The login's
    // defaults 6 and 9 must point to it before the window opens.
    db().insert(CAContraAccList{.ListID = "RECEIVABLE",
                                .COAID = db().get<CAContraAccList>("AR").COAID,
                                .Description = "COMMON DOMESTIC CUSTOMERS, TRADE"});
    user.changeLogin([](suite::Login& login) { login.ListID[6] = login.ListID[9] = "RECEIVABLE"; });
    openNew(ReceivedChecks).choose("Type:", "Checks in");
    EXPECT_THAT(usable({"Line 1", "Checks", "OK"}), IsEmpty());
    user.type("Received From:", "ODD");
    for (int line = 1; line <= 7; ++line)
        user.expectMessage(QString("Account ID for detail %1 must be in 'Account Receivable'").arg(line));
    EXPECT_EQ(user.value("List 1") + user.value("List 8"), "CASH");
    // An unknown customer is dropped and the field returns to the previous one.
    EXPECT_EQ(user.type("Received From:", "NOBODY").value("Received From:"), "ODD");
    EXPECT_FALSE(user.canUse("Line 1"));

    user.lookUp("Received From:").highlight("ACME").press("Select");
    // Choosing the customer has already stored ten lines, before any OK.
    EXPECT_EQ(db().count<CATRDtl>("LineMark = ''"), 10);
    EXPECT_TRUE(user.texts().contains("COMMON DOMESTIC CUSTOMERS, TRADE"));
    user.type("Received From:", "NOBODY").press("Checks");
    addCheck("C1", "600").press("Exit");
    // From the first check on, the customer is fixed and the voucher can no longer be cancelled.
    EXPECT_FALSE(user.canUse("Received From:"));
    user.press("Cancel").expectMessage("Cannot cancel this transaction because check already assigned!");

    enter("Line 1", "1000").press("OK").expectMessage("Check amount is not same with voucher total.");
    cash.invoice("INV1", "ACME", "5000");
    // The invoice is for 5000 but the line holds only 1000, so the allocation stops at 1000.
    user.press("Line 1").press("Payment Allocation").press("Insert").lookUp("Invoice No:").press("Select");
    EXPECT_EQ(user.press("OK").press("Exit").press("OK").value("Total of Payment Allocation:"), "1,000.0000");
    enter("Line 8", "400").tick("Immediate Approve").screenshot("single-entry");
    EXPECT_EQ(user.value("Total AR Receipt:"), "1,000.0000");
    EXPECT_EQ(user.value("Total Receipt:"), "1,000.0000");
    user.press("OK");
    const CATRHdr receipt = newest();
    EXPECT_EQ(receipt.TRNo, "RC170300001");
    EXPECT_TRUE(receipt.Approved);
    EXPECT_EQ(receipt.Amount1, 1400);

    EXPECT_EQ(open(receipt).press("Line 1").title(), "View Record");
    // Unapproving comes first because an approved receipt does not let its rate ID be changed. The
    // new rate is kept despite Cancel.
    user.press("OK").press("Unapprove").type("Rate ID:", "100").press("Cancel");
    EXPECT_EQ(company.reread(receipt).XRPeriod, 100);
    // 600 / 11,000 = 0.05454..., kept to four decimals.
    EXPECT_EQ(cash.check("C1").Amount2, Decimal::of("0.0545"));

    user.changeLogin([](suite::Login& login) { login.ListID[6].clear(); });
    open(receipt).expectMessage("Please complete default List ID for AR Receipt Check Single Entry");
    EXPECT_EQ(user.title(), "");
}

// A received line keeps what its checks give it, and converts their amount into the cash account's currency
// at its own rate, rounding once.
TEST_F(CheckVouchers, AReceivedLineOfSeveralChecksConvertsTheirAmountOnce)
{
    db().put(KXConfig{"CA:OneCheck", "0"});
    company.setRate(support::Company::march2017, "EUR", 15'432.12345);
    const CATRHdr voucher = cash.voucher("RC", {{"SALES", "0", {}, "EUR"}});
    open(voucher).press("Checks");
    addCheck("C1", "1");
    addCheck("C2", "3").press("Exit");
    // Each check rounds up in rupiah; their amount at once does not.
    const CATRDtl line = cash.line(voucher);
    // Rounded one by one, the checks give 15432.1235 + 46296.3704 = 61728.4939, which is Amount1.
    // AmountCA is 4 x 15432.12345 = 61728.4938, rounded once.
    EXPECT_EQ(line.Amount.toString() + " " + line.AmountCA.toString() + " " + line.Amount1.toString(),
              "4 61728.4938 61728.4939");
    user.press("Cancel");
}

TEST_F(CheckVouchers, OnlyItsLinesMakeAnIssueAnAdvance)
{
    openNew(IssuedChecks).choose("Type:", "Checks out");
    EXPECT_FALSE(user.canUse("Advance"));
    addLine("ADV", "0");
    // The box is never ticked by hand: the ADV line sets it and moves on to the employee, and
    // deleting that line clears it again.
    EXPECT_TRUE(user.isTicked("Advance"));
    EXPECT_EQ(user.focused(), "Employee ID:");
    user.press("Delete").answer("Yes");
    EXPECT_FALSE(user.isTicked("Advance"));
    user.press("OK");
    EXPECT_FALSE(newest().Advance_);

    // OK reads the lines again, also when they went away behind the window's back.
    const CATRHdr advance =
        cash.voucher("IS", {{"ADV", "5", {{"A1", "5"}}}}, {.Advance_ = true, .EmployeeID = "EKA"});
    open(advance);
    EXPECT_TRUE(user.isTicked("Advance"));
    // The rows go straight from the database while the window still shows the advance, so only a
    // fresh read on OK can notice.
    db().removeAll<CACheckDtl>(db::Sql("CATRSys = ?", advance.CATRSys));
    db().removeAll<CATRDtl>(db::Sql("CATRSys = ?", advance.CATRSys));
    user.press("OK");
    const CATRHdr saved = company.reread(advance);
    // Naming the employee in the compared text lets a failure show whose advance was left behind.
    EXPECT_EQ(saved.Advance_ ? "advance of " + saved.EmployeeID : QString("none"), "none");
}

} // namespace
