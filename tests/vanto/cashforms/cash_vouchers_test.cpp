/*
 * Takes the cash and bank voucher editors through a voucher's life: entry, cost center splits,
 * allocation to invoices, approval, settlement and deletion. Most tests store a voucher through
 * the cash helper, open its editor, act as a user and compare the window with the stored row. Two
 * facts shape many of them: a line is stored as soon as it is edited, while header fields wait for
 * OK or, for some kinds, an unapproval. An empty window title means that no window is left open.
 */
#include "books/posting/post.h"
#include "books/records/logs.h"
#include "books/records/rates.h"
#include "vanto/cashforms/voucher_window_test.h"
#include "vanto/inquiry/exports.h"

namespace {

using namespace driver;
using namespace books;
using enum VoucherKind;

class CashVouchers : public VoucherWindowTest {
protected:
    /// From the summary balance, for a voucher with a line on Rent.
    User& drillDownTo(const CATRHdr& voucher)
    {
        // The balance shows posted journals only, so the voucher is turned into a journal and
        // posted first. orThrow ends the test there if the posting fails.
        GL_PostJournal(db(), createVoucherJournal(db(), voucher, "MAIN"), "SUPER").orThrow();
        return user.open(vanto::TBALANCESUM).doubleClick("Rent").highlight(voucher.TRNo).press("Source");
    }
};

// Passed to usable(), which returns those of the names that can be used, in the same order. An
// untouched open voucher gives back the full list and a locked one gives an empty list.
const QStringList headerControls{
    "Date:", "Rate ID:", "Std Rate:", "No:", "Manual Ref.:", "Remark:", "Entity ID:", "Insert", "Delete"};

TEST_F(CashVouchers, AChangedLineHoldsTheWindowUntilItsSplitIsRight)
{
    const CATRHdr voucher = cash.voucher("CO", {{"RENT", "500"}, {"TRAVEL", "90"}});
    drillDownTo(voucher);
    EXPECT_EQ(user.title(), "Change/View Cash Disbursement  (CO170300001)");
    // Off on opening; it works below, once TRAVEL is the highlighted line.
    EXPECT_FALSE(user.canUse("Cost Center"));
    // Header text is typed before the line is changed, to show at the end that it outlasts the
    // refusals in between.
    user.type("Manual Ref.:", "kept")
        .highlight("TRAVEL", "Lines")
        .press("Change")
        .type("Amount:", "120")
        .press("OK");
    // RENT 500 and the changed TRAVEL 120. The split of TRAVEL still covers only 90.
    EXPECT_EQ(user.value("Total 1"), "620.00");

    // Cancel cannot take back the line, which is stored already. Leaving now would keep a split of
    // 90 under an amount of 120, so even after the Yes the window stays open.
    user.press("Cancel").answer("Yes").expectMessage(
        "Cost Center total for Account Code = 01.5100 must be same with detail amount.");
    // OK names the fault by the number of the line, where Cancel names the account.
    user.press("OK").expectMessage("Cost Center total for line detail = 2 must be same with detail amount");
    // Setting the one split to 100 percent makes it 120 and frees both ways out.
    user.press("Cost Center").press("Change").type("Pct:", "100").press("OK").press("Exit");
    EXPECT_THAT(user.press("OK").title(), support::Says("Subsidiary Ledger"));
    EXPECT_EQ(company.reread(voucher).ManualRef, "kept");
    EXPECT_EQ(company.reread(voucher).CHANGED_BY, "SUPER");
}

TEST_F(CashVouchers, AWrongSplitCanBeReachedWhileANewRateLocksTheLines)
{
    // The split covers half of the 5 on TRAVEL, so the voucher is wrong from the start.
    const CATRHdr voucher = cash.voucher(
        "CO", {{"RENT", "500"}, {.list = "TRAVEL", .amount = "5", .splits = {{1, "OPS", "50"}}}});
    for (const char* wayOut : {"OK", "Cancel"}) {
        // The new date brings another rate, which locks the lines and with them the Cost Center
        // button.
        open(voucher).type("Date:", "16-03-2017").expectMessage("Changes will be refreshed");
        EXPECT_FALSE(user.canUse("Cost Center"));
        // The refused attempt to leave opens the Cost Center button again. Without that, a wrong
        // split behind locked lines would hold the user in the window.
        user.press(wayOut).expectMessage("Cost Center total for");
        user.press("Cost Center").press("Change").type("Pct:", "100").press("OK").press("Exit");
        EXPECT_EQ(user.press(wayOut).title(), "");
        // Spoils the split again for the second way out: 1 of 5 is 20 percent.
        company.change(db().first<CATRCCDtl>().value(), [](auto& split) {
            split.Amount = 1;
            split.Pct = 20;
        });
    }
}

TEST_F(CashVouchers, AVoucherIsNeverStoredWithoutItsNumber)
{
    cash.voucher("BM", {}, {.TRNo = "USED"});
    const CATRHdr voucher = cash.voucher("BM", {{"RENT", "5"}}, {.TRNo = "MINE"});
    // The refused number is taken out of the field, so the buttons below meet an empty one.
    open(voucher).type("No:", "USED").expectMessage("Transaction No already exists");
    for (const char* button : {"Insert", "Approve", "OK"}) {
        // The focus is put elsewhere first, so that finding it on the number proves that the
        // button moved it.
        user.focus("Date:").press(button);
        // Approve alone explains itself with a message. The string_view compares the characters;
        // comparing two const char* would compare addresses.
        if (button == std::string_view("Approve"))
            user.expectMessage("Cannot approve document with empty transaction number.");
        EXPECT_EQ(user.focused(), "No:") << button;
    }
    user.press("Cancel").answer("Yes");
    // The whole row is compared, so neither the lost number nor another field may have been
    // written.
    EXPECT_EQ(company.reread(voucher), voucher);

    const CATRHdr unrated = cash.voucher("CI", {{"SALES", "5"}});
    // A period of 0 is what the window shows as an empty Rate ID.
    company.change(unrated, [](auto& row) { row.XRPeriod = 0; });
    open(unrated).press("Approve").expectMessage("Cannot approve document with empty Rate ID.");
    EXPECT_EQ(user.focused(), "Rate ID:");
    EXPECT_THAT(cash.approvers(unrated), ElementsAre("SUPER"));
}

TEST_F(CashVouchers, TheDrillDownOpensTheEditorOfEachKind)
{
    // The type of the voucher and words that the title of its editor must contain.
    const std::pair<const char*, const char*> editors[] = {{"CI", "Cash Receipt"},
                                                           {"BI", "Bank Receipt"},
                                                           {"BO", "Bank Disbursement"},
                                                           {"RC", "Receive Checks"},
                                                           {"DP", "Deposit Received Checks"},
                                                           {"CC", "Cancel Issued Checks"},
                                                           {"IS", "View Issue Checks"},
                                                           {"ST", "Advance Settlement"}};
    for (const auto& [type, title] : editors) {
        EXPECT_THAT(drillDownTo(cash.voucher(type, {{"RENT", "5"}})).title(), support::Says(title));
        // Closes three windows in turn: the editor, the subsidiary ledger and the summary balance.
        user.press("Cancel").press("Exit").press("Exit");
    }
}

TEST_F(CashVouchers, TwoApproveInOrderAndASupervisorsUnapprovalIsLogged)
{
    const CATRHdr voucher = cash.voucher("CO", {{"RENT", "500"}});
    for (const char* login : {"ANI", "BUDI"})
        grantEditor(login, CashDisbursement);

    signOn("BUDI");
    open(voucher);
    // The list opens on the row of another approver; the button works once BUDI highlights his
    // own.
    EXPECT_FALSE(user.canUse("Approve"));
    user.highlight("BUDI", "Approvers")
        .press("Approve")
        .expectMessage("Another user must approve first.")
        .press("Cancel");

    signOn("ANI");
    open(voucher);
    EXPECT_EQ(usable(headerControls), headerControls);
    // The first approval already locks the header, although a second one is still due. What was
    // typed before it must survive, and is found in the stored row below.
    user.type("Manual Ref.:", "typed").press("Approve");
    EXPECT_THAT(usable(headerControls), IsEmpty());
    EXPECT_TRUE(user.canSee("Approval"));
    user.press("OK");

    signOn("BUDI");
    open(voucher).highlight("BUDI", "Approvers").press("Approve");
    EXPECT_TRUE(user.screenshot("voucher-approved").canSee("Approved"));
    // On an approved voucher Change merely shows the line. The first OK closes that form and the
    // second one the editor.
    user.press("Change");
    EXPECT_EQ(user.title(), "View Record");
    user.press("OK").press("OK");
    EXPECT_TRUE(company.reread(voucher).Approved);
    EXPECT_EQ(company.reread(voucher).ManualRef, "typed");

    signOn("SUPER");
    // Unapproving runs backwards: BUDI approved last, so his approval has to go before that of
    // ANI.
    open(voucher).press("Unapprove").expectMessage("Another user must unapprove first.");
    user.highlight("BUDI", "Approvers").press("Unapprove").highlight("ANI", "Approvers").press("Unapprove");
    // The header opens again except for the number, which stays as it was given.
    EXPECT_EQ(usable(headerControls).size(), headerControls.size() - 1);
    EXPECT_FALSE(user.canUse("No:"));
    // SUPER took back approvals that others had given, and the log names both him and the voucher.
    EXPECT_EQ(db().first<KXExceptionLog>()->EventStr, "Supervisor (SUPER) unapprove trno: CO170300001");
}

TEST_F(CashVouchers, AReceiptIsApprovedOnceAllocatedAndStaysSoWhenReconciled)
{
    // With this setting a receipt from a customer must be matched to invoices in full before it is
    // approved.
    suite::SETCONFIG(db(), "AR_MustAllocate", "1");
    cash.invoice("INV1", "ACME", "60");
    cash.invoice("INV2", "ACME", "500");
    const CATRHdr voucher = cash.voucher("BI", {{"AR", "100"}});
    open(voucher).press("Approve").expectMessage("Access Denied !|Amount is not fully allocated.");

    user.press("Payment Allocation").press("Insert").lookUp("Invoice No:").press("Select");
    // The invoice cannot be typed in: the user goes on with the amount.
    EXPECT_EQ(user.focused(), "Amount:");
    user.press("OK");
    // INV1 takes 60 of the 100.
    EXPECT_EQ(user.value("Unallocated"), "40.00");
    user.press("Insert").lookUp("Invoice No:");
    // INV1 is on the list of payments already, so the lookup leaves it out.
    EXPECT_THAT(user.column("Invoice No"), ElementsAre("INV2"));
    user.press("Select").press("OK");
    // The second allocation took the remaining 40 without typing: INV1 is paid in full and INV2
    // still lacks 500 - 40 = 460.
    EXPECT_THAT(user.column("Discrepancy"), ElementsAre("0.00", "460.00"));

    user.press("Exit").tick("Reconciled").press("Approve");
    user.press("Unapprove").expectMessage("Cannot unapprove !|This transaction has been reconciled");
    user.press("Payment Allocation");
    // An approved voucher offers no way to add or remove allocations; Change stays, to look at
    // one.
    EXPECT_THAT(usable({"Insert", "Change", "Delete"}), ElementsAre("Change"));
}

TEST_F(CashVouchers, TheInvoicesPaidShowTheirReferencesWholeAndAnApprovedVoucherOnlyShowsThem)
{
    const QString reference = "REF-2017-03-ACME-EAST-001";
    const QString order = "PO-2017-0001, PO-2017-0002, PO-2017-0003, PO-2017-0004, PO-2017-0005";
    const QString shipment = "SJ-2017-0001, SJ-2017-0002";
    // company.change returns the row as changed, which is the one that the payment below refers
    // to.
    const RPTransHdr invoice = company.change(cash.invoice("INV1", "ACME", "100"), [&](auto& row) {
        row.TRManualRef = reference;
        row.OrderNo = order;
        row.ShipNo = shipment;
    });
    const CATRHdr voucher = cash.voucher("BI", {{"AR", "100"}});
    // A negative number of seven digits shows that the column has room for its sign and
    // separators.
    company.change(cash.pay(cash.line(voucher, 1), invoice, "100"), [](auto& row) { row.No_ = -1234567; });

    open(voucher).press("Payment Allocation");
    EXPECT_THAT(user.column("No"), ElementsAre("-1,234,567"));
    EXPECT_THAT(user.column("Manual Ref."), ElementsAre(reference));
    EXPECT_THAT(user.column("Order No"), ElementsAre(order));
    EXPECT_THAT(user.column("Shipment No"), ElementsAre(shipment));
    // The screen is too narrow for every column: the long order numbers give way first.
    EXPECT_TRUE(user.showsWhole("Manual Ref."));
    EXPECT_TRUE(user.showsWhole("Shipment No"));
    EXPECT_FALSE(user.showsWhole("Order No"));
    EXPECT_EQ(user.press("Change").title(), "Change Payment Allocation");
    // While the voucher is open, the amount may be lowered, even though the line is then not
    // allocated in full.
    user.type("Amount:", "60").press("OK");
    EXPECT_THAT(user.column("In Payment ccy"), ElementsAre("60.00"));

    // An approved line stays allocated in full, which a changed amount would undo: Change only shows it.
    user.press("Change").type("Amount:", "100").press("OK").press("Exit").press("Approve");
    user.press("Payment Allocation");
    EXPECT_THAT(usable({"Insert", "Change", "Delete"}), ElementsAre("Change"));
    EXPECT_EQ(user.press("Change").title(), "View Record");
    EXPECT_FALSE(user.canUse("Amount:"));
    user.press("OK").press("Exit");
}

TEST_F(CashVouchers, ALineFollowsItsAllocatedTotalWhereTheSuiteAsksForThat)
{
    // A rule at 50 that names BUDI. The voucher starts above it with 100 and ends below it with
    // 40.
    cash.addRule("50", "BUDI");
    cash.invoice("INV1", "ACME", "40");
    const CATRHdr voucher = cash.voucher("CI", {{"AR", "100"}});
    // With this option the line takes over the allocated total, so there is no unallocated rest to
    // show.
    user.changeLogin([](suite::Login& login) { login.CACopyAllocation = true; });
    open(voucher).press("Payment Allocation");
    EXPECT_FALSE(user.canSee("Unallocated"));
    // Cancelling the insertion leaves nothing allocated. The line must then keep its 100 and not
    // follow the total down to zero.
    user.press("Insert").press("Cancel").press("Exit");
    EXPECT_EQ(user.value("Total 1"), "100.00");

    user.press("Payment Allocation")
        .press("Insert")
        .lookUp("Invoice No:")
        .press("Select")
        .press("OK")
        .press("Exit");
    EXPECT_EQ(user.value("Total 1"), "40.00");
    // At 40 the voucher is under BUDI's rule, so SUPER is its sole approver.
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("SUPER"));
}

TEST_F(CashVouchers, TheEditorsMoveTheFocusWhereTheyMust)
{
    const CATRHdr advance = cash.voucher("CO", {{"ADV", "100"}});
    // The return type is spelled out because a deduced one would be User, a copy, and not the
    // fixture's user.
    const auto fresh = [this](VoucherKind kind) -> User& { return openNew(kind); };
    const auto withAdvance = [&](VoucherKind kind, const char* type) {
        // kind and type are captured by value: the inner function runs from the table, after the
        // call that received them has returned.
        return [&, kind, type]() -> User& {
            fresh(kind).choose("Type:", type);
            return addLine("ADV", "100");
        };
    };
    const auto singleEntry = [&](bool byHand) -> User& {
        // Nothing in this test turns single entry off again, so the cases that use it stand at the
        // end of the table.
        useSingleEntry();
        // The numbering decides whether the user must supply a number, and so where the focus
        // goes.
        company.change(db().get<CATrType>("RC"), [byHand](auto& type) {
            type.Numbering = byHand ? NumberingMode::Manual : NumberingMode::YYMM;
        });
        return fresh(ReceivedChecks).choose("Type:", "Checks in");
    };
    // The last of the lines whose account the customer's group does not have.
    const auto misfit = [&]() -> User& {
        singleEntry(false).type("Received From:", "ODD");
        // Each of the seven lines raises its own message. The focus must end on the last of them,
        // List 7.
        for (int line = 1; line <= 7; ++line)
            user.expectMessage(QString("Account ID for detail %1 must be in").arg(line));
        return user;
    };
    const struct {
        const char* move;
        std::function<User&()> steps;
        const char* focused;
        // Whether Cancel asks before it closes. The new disbursement is left untouched, so it
        // closes without a question.
        bool asks = false;
    } cases[] = {
        {"a new bank disbursement to its date",
         [&]() -> User& { return open({.DocType = docTypeOf(BankDisbursement)}, Request::Insert); }, "Date:"},
        {"a cash advance to its employee", withAdvance(CashDisbursement, "Cash out"), "Employee ID:", true},
        {"a bank advance to its employee", withAdvance(BankDisbursement, "Bank out"), "Employee ID:", true},
        {"an advance opened to its employee", [&]() -> User& { return open(advance); }, "Employee ID:", true},
        {"a single entry by hand to its number", [&]() -> User& { return singleEntry(true); }, "No:", true},
        {"a single entry to its misfit line", misfit, "List 7", true},
    };
    for (const auto& [move, steps, focused, asks] : cases) {
        EXPECT_EQ(steps().focused(), focused) << move;
        user.press("Cancel");
        if (asks)
            user.answer("Yes");
    }
}

TEST_F(CashVouchers, AnAdvanceIsApprovedAtOnceAndThenSettled)
{
    openNew(BankDisbursement);
    // Until a type is chosen there is nothing that the user could add, save or approve.
    EXPECT_THAT(usable({"Insert", "OK", "Approve", "Cost Center"}), IsEmpty());
    user.choose("Type:", "Bank out").tick("Immediate Approve");
    addLine("ADV", "100").press("OK");
    // An advance must name its employee, so OK leaves the window open at that field.
    EXPECT_EQ(user.focused(), "Employee ID:");
    // Neither of these employees may be used for the advance; the field is emptied again.
    for (const char* barred : {"GONE", "FAR"})
        EXPECT_EQ(user.type("Employee ID:", barred).value("Employee ID:"), "");
    user.lookUp("Employee ID:").press("Select").press("OK");
    const CATRHdr advance = newest();
    EXPECT_TRUE(advance.Approved);
    EXPECT_EQ(advance.TRNo, "BO170300001");

    openNew(Settlement)
        .choose("Type:", "Settlement")
        .type("Employee ID:", "EKA")
        .type("Settlement for no.", "NONE");
    // A number that belongs to no advance leaves the settlement locked.
    EXPECT_THAT(usable({"Insert", "OK"}), IsEmpty());
    // Typing the employee again, even the same one, drops the chosen advance. The employee
    // therefore has to be entered before the advance number.
    user.lookUp("Settlement for no.").press("Select").type("Employee ID:", "EKA");
    EXPECT_THAT(usable({"Insert", "OK"}), IsEmpty());
    user.type("Settlement for no.", advance.TRNo);
    addLine("RENT", "60");
    // The advance of 100 less the 60 on RENT.
    EXPECT_EQ(user.value("Amount Unsettled"), "40.00");
    // With a line entered, the employee and the advance that it settles are fixed.
    EXPECT_THAT(usable({"Employee ID:", "Settlement for no."}), IsEmpty());
    user.screenshot("settlement").press("OK");

    open(advance).press("Unapprove").expectMessage("Cannot unapprove !|This transaction has been settled");
}

TEST_F(CashVouchers, ASettlementKeepsTheLineWithoutWhichItsAdvanceWouldStayOversettled)
{
    const CATRHdr advance = cash.approved("CO", {{"ADV", "100"}}, {.EmployeeID = "EKA"});
    // The first settlement takes 80 of the advance and the second 30 + 20, together 130 against
    // 100. That is the -30.00 below.
    cash.voucher("ST", {{"RENT", "80"}}, {.EmployeeID = "EKA", .AdvanceNo = advance.TRNo});
    const CATRHdr voucher = cash.voucher("ST", {{"RENT", "30"}, {"TRAVEL", "20"}},
                                         {.EmployeeID = "EKA", .AdvanceNo = advance.TRNo});
    open(voucher);
    EXPECT_EQ(user.value("Amount Unsettled"), "-30.00");
    // Without TRAVEL the advance would still be oversettled by 10, so that deletion is barred.
    // Without RENT the rest is exactly 0, so that one is allowed.
    EXPECT_FALSE(user.highlight("TRAVEL", "Lines").canUse("Delete"));
    user.highlight("RENT", "Lines").press("Delete").answer("Yes");
    EXPECT_EQ(user.value("Amount Unsettled"), "0.00");
    EXPECT_EQ(user.rows("Lines").size(), 1);
}

TEST_F(CashVouchers, ImmediateApprovalNeedsItsRightAndAnOpenPeriod)
{
    // Enters a cash receipt under the login's option of immediate approval and tells whether it
    // was stored approved. The title check makes sure that the window closed, so newest() is this
    // receipt.
    const auto isApprovedAtOnce = [&] {
        user.changeLogin([](suite::Login& login) { login.CAImmediateApprove = true; });
        openNew(CashReceipt).choose("Type:", "Cash in");
        addLine("SALES", "5").press("OK");
        EXPECT_EQ(user.title(), "");
        return newest().Approved;
    };
    EXPECT_TRUE(isApprovedAtOnce());
    // The last argument of grantEditor lists the rights that are withheld.
    grantEditor("SUPER", CashReceipt, {"Approve"});
    EXPECT_FALSE(isApprovedAtOnce());
    // The right is given back first, so that the closed period alone can prevent the next
    // approval.
    grantEditor("SUPER", CashReceipt);
    cash.closeForCash(3);
    EXPECT_FALSE(isApprovedAtOnce());
}

TEST_F(CashVouchers, ANewVoucherChecksItsHeaderAndIsGoneAfterCancel)
{
    cash.voucher("BM", {}, {.TRNo = "USED"});
    // Taken after the voucher USED is stored, so that the comparison at the end sees only what the
    // new voucher leaves behind.
    const QString before = cash.snapshot();
    openNew(BankDisbursement);
    EXPECT_THAT(user.choices("Type:"), ElementsAre("Bank out", "Bank out by hand"));
    // A type that numbers by itself does not let the user touch the number; the one by hand does.
    EXPECT_FALSE(user.choose("Type:", "Bank out").canUse("No:"));
    user.choose("Type:", "Bank out by hand")
        .type("No:", "USED")
        .expectMessage("Transaction No already exists");
    user.type("No:", ":1").press("OK");
    // Both strings in one check: the focus is on "No:" and its value is empty, so ":1" was not
    // accepted.
    EXPECT_EQ(user.focused() + user.value("No:"), "No:");

    user.type("Date:", "01-04-2017")
        .expectMessage("must be between 01-03-2017 and 31-03-2017 for this period.");
    // A refused date or rate gives way to the value that stood there before.
    EXPECT_EQ(user.value("Date:"), "15-03-2017");
    EXPECT_EQ(user.type("Rate ID:", "4").value("Rate ID:"), "3");

    // Without its USD rate period 3 no longer serves, and the next change of date falls back on
    // rate 100 with 11,000.00.
    company.removeRate(3, "USD");
    user.type("Date:", "31-03-2017").expectMessage("2nd currency rate for period 3 unavailable.");
    EXPECT_EQ(user.value("Rate ID:") + " " + user.value("Std Rate:"), "100 11,000.00");
    // Once the voucher has a line, its type is fixed, and the refused choice is undone.
    addLine("RENT", "5").choose("Type:", "Bank out").expectMessage("Cannot change transaction type.");
    EXPECT_EQ(user.value("Type:"), "Bank out by hand");

    // Now the fallback lacks its rate too. The window reports both periods, then that no rate is
    // left, and shows Rate ID 0 with Insert and OK off.
    db().remove(KXXRate{100, "IDR", "USD"});
    user.type("Date:", "30-03-2017")
        .expectMessage("period 3 unavailable")
        .expectMessage("period 100 unavailable");
    user.expectMessage("There is no appropriate Exchange Rate ID for this type.");
    EXPECT_THAT(usable({"Insert", "OK"}), IsEmpty());
    user.press("Cancel").answer("No");
    EXPECT_EQ(user.value("Rate ID:"), "0");
    user.press("Cancel").answer("Yes");
    // Cancel also has to remove the RENT line, which was stored when it was entered.
    EXPECT_EQ(cash.snapshot(), before);
}

TEST_F(CashVouchers, ANewVoucherTakesTheServersDayAndASettlementTheWorkstationsEvenOutsideThePeriod)
{
    // The server's clock cannot be set: the login's period is placed around the day that it keeps.
    const KXPeriod period{.PeriodID = 60, .Description = "Around today"};
    db().insert(period);
    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 60; });
    const auto shown = [](const QDate& day) { return day.toString("dd-MM-yyyy"); };
    const auto fresh = [this](VoucherKind kind) -> User& {
        return user.open(
            [=](suite::Context& context) { vanto::editVoucher(context, kind, Request::Insert); });
    };
    const struct {
        VoucherKind kind;
        QDate today;
    } kinds[] = {{CashReceipt, db().now().date()}, {Settlement, core::today()}};
    for (const auto& [kind, today] : kinds) {
        // The period reaches from three days before today to 27 days after, so today is a valid
        // date and is filled in.
        company.change(period, [&](auto& row) {
            row.StartDate = today.addDays(-3);
            row.EndDate = today.addDays(27);
        });
        EXPECT_EQ(fresh(kind).value("Date:"), shown(today));
        user.press("Cancel");

        // Last month's voucher, entered while this month runs, is not given a day of its own.
        company.change(period, [&](auto& row) {
            // Moves the whole period into the past: it ends ten days ago, so today is refused and
            // the field stays empty.
            row.StartDate = today.addDays(-40);
            row.EndDate = today.addDays(-10);
        });
        fresh(kind).expectMessage("Transaction Date must be between " + shown(today.addDays(-40)) + " and " +
                                  shown(today.addDays(-10)));
        EXPECT_EQ(user.value("Date:"), "");
        user.press("Cancel");
    }

    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 5; });
    fresh(CashReceipt).expectMessage("between 01-05-2017 and");
    user.choose("Type:", "Cash in");
    // In a period that does not contain today the user types the day himself, and the rate follows
    // from it.
    EXPECT_EQ(user.type("Date:", "02-05-2017").value("Rate ID:"), "5");
    user.press("OK");
    // The number carries the year and month of the voucher: CI, 1705 for May 2017, then the
    // counter.
    EXPECT_EQ(newest().TRNo, "CI170500001");
}

TEST_F(CashVouchers, AVoucherOfAnotherPeriodIsDatedInItsOwnAndReratedOnOk)
{
    const CATRHdr voucher = cash.voucher("BI", {{"SALES", "2", {}, "USD"}});
    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 7; });
    // The voucher lies in March while the login works in July. The limits named are those of the
    // voucher.
    open(voucher).type("Date:", "01-07-2017").expectMessage("between 01-03-2017 and 31-03-2017");
    user.type("Rate ID:", "100").expectMessage("Changes will be refreshed after window is reopened");
    // The lines still hold amounts at the old rate, so only OK is left until they are converted.
    EXPECT_THAT(usable({"Insert", "Change", "Delete", "OK"}), ElementsAre("OK"));
    user.press("OK");
    // 2 USD at the 11,000 of rate 100.
    EXPECT_EQ(company.reread(voucher).Amount1, 22'000);
}

TEST_F(CashVouchers, AnApprovalMadeElsewhereStopsTheOpenWindow)
{
    const CATRHdr voucher = cash.voucher("CI", {{"SALES", "5"}});
    open(voucher).type("Manual Ref.:", "too late");
    // Approves in the database, behind the open window, which still believes the voucher to be
    // open.
    const CATRHdr approved = approveByAll(db(), voucher);
    // Both buttons look at the stored state again: Delete refuses, and OK does not write the typed
    // reference over the approved row.
    user.press("Delete").expectMessage("Cannot delete detail from approved transaction.").press("OK");
    EXPECT_EQ(company.reread(voucher), approved);
}

TEST_F(CashVouchers, RightsHideOrDisableAsTheKindHasIt)
{
    // The disbursements lack all four rights and the cash receipt only that to the date. Bank
    // receipts are left out, which the last line relies on.
    const QStringList withheld{"Delete", "General", "CostCenter", "TrDate"};
    grantEditor("CLERK", CashDisbursement, withheld);
    grantEditor("CLERK", BankDisbursement, withheld);
    grantEditor("CLERK", CashReceipt, {"TrDate"});
    signOn("CLERK");
    // The Del key is tried too, as a deletion might otherwise get round the hidden button.
    open(cash.voucher("CO", {{"TRAVEL", "5"}})).focus("Lines").key("Del");
    EXPECT_FALSE(user.canSee("General") || user.canSee("Cost Center") || user.canSee("Delete"));
    user.press("Cancel");
    open(cash.voucher("BO", {{"TRAVEL", "5"}}));
    // For the same withheld rights a bank disbursement keeps its controls in sight and turns them
    // off.
    EXPECT_TRUE(user.canSee("General") && user.canSee("Cost Center"));
    EXPECT_THAT(usable({"Manual Ref.:", "Cost Center", "Remark:"}), ElementsAre("Remark:"));
    user.press("Cancel");

    const CATRHdr newReceipt{.DocType = docTypeOf(CashReceipt)};
    // For a new receipt the missing right to the date does not matter until the setting below
    // enforces the server's date.
    EXPECT_TRUE(open(newReceipt, Request::Insert).canUse("Date:"));
    user.press("Cancel");
    suite::SETCONFIG(db(), "CA_ENFORCE_SERVER_DATE", "1");
    EXPECT_FALSE(open(newReceipt, Request::Insert).canUse("Date:"));
    user.press("Cancel");
    open(cash.voucher("BI", {})).expectMessage("Access is restricted");
}

TEST_F(CashVouchers, EveryKindIsViewedWithoutAWriteAndDeletedOnlyWhileOpen)
{
    for (const char* type : {"CI", "CO", "BI", "BO", "RC", "DP", "CC", "IS", "ST"}) {
        const CATRHdr voucher =
            cash.voucher(type, {{.list = "TRAVEL", .amount = "5", .splits = {{1, "OPS", "50"}}}});
        // Taken once the voucher is stored, so that a write by the viewing window would show as a
        // difference.
        const QString before = cash.snapshot();
        open(voucher, Request::View);
        QStringList controls = headerControls + QStringList{"Approve"};
        // The settlement's editor writes this label with a further dot; the old name would not be
        // found there.
        if (QString(type) == "ST")
            controls.replaceInStrings("Std Rate:", "Std. Rate:");
        EXPECT_THAT(usable(controls), IsEmpty()) << type;
        // Goes through the line form as well, since that could store the line on its OK.
        user.press("Change").press("OK").press("OK");
        EXPECT_EQ(cash.snapshot(), before) << type;

        company.change(voucher, [](auto& row) { row.EditLock = true; });
        // The lock makes the deletion fail. The text is cut to "annot" so that it matches the
        // message with a capital or a small c.
        open(voucher, Request::Delete).expectMessage("annot");
        company.change(voucher, [](auto& row) { row.EditLock = false; });
        open(voucher, Request::Delete).answer("Yes");
        // Each round ends with an empty table, so the count holds for the next type too.
        EXPECT_EQ(db().count<CATRHdr>(), 0) << type;
    }
}

TEST_F(CashVouchers, UnapprovingKeepsWhatWasTypedAndSomeKindsStoreItAtOnce)
{
    // The cancellation takes up a check issued before, the deposit one received before.
    cash.approved("IS", {{"RENT", "5", {{"X1", "5"}}}});
    cash.approved("RC", {{"RENT", "5", {{"X2", "5"}}}});
    // Type, check number and whether Unapprove itself stores the header. For the kinds marked
    // false the typed text waits in the window for OK.
    const std::tuple<QString, QString, bool> kinds[] = {
        {"BO", "", true},    {"RC", "R1", true}, {"IS", "I1", true}, {"CC", "X1", false},
        {"DP", "X2", false}, {"CI", "", false},  {"BI", "", false}};
    for (const auto& [type, check, storesAtOnce] : kinds) {
        std::vector<support::Check> checks;
        // CC and DP point to a check that exists already, so they give no amount; RC and IS bring
        // a new one of 5. An empty number means no check.
        if (!check.isEmpty())
            checks.push_back({check, type == "CC" || type == "DP" ? "" : "5"});
        const CATRHdr voucher = cash.approved(type, {{"RENT", "5", checks}});
        open(voucher).type("Couple TrNo:", "CPL-9").press("Unapprove");
        EXPECT_EQ(user.value("Couple TrNo:"), "CPL-9") << qPrintable(type);
        const CATRHdr unapproved = company.reread(voucher);
        EXPECT_FALSE(unapproved.Approved) << qPrintable(type);
        // Reference and changer in one string: a bare "/" means that neither has been written yet.
        EXPECT_EQ(unapproved.OrgTrNo + "/" + unapproved.CHANGED_BY, storesAtOnce ? "CPL-9/SUPER" : "/")
            << qPrintable(type);
        user.press("OK");
        const CATRHdr saved = company.reread(voucher);
        EXPECT_EQ(saved.OrgTrNo + "/" + saved.CHANGED_BY, "CPL-9/SUPER") << qPrintable(type);
    }
}

TEST_F(CashVouchers, CancelAsksOnlyWhenSomethingWouldBeLost)
{
    const CATRHdr voucher = cash.voucher("CI", {{"SALES", "5"}});
    // Nothing was touched, so Cancel closes at once.
    EXPECT_EQ(open(voucher).press("Cancel").title(), "");
    // A line is stored as soon as it is edited.
    open(voucher).press("Change").type("Amount:", "7").press("OK");
    // The changed amount is in the database already, and Cancel would lose nothing by closing.
    EXPECT_EQ(user.press("Cancel").title(), "");

    // Header text is lost on Cancel, hence the question. No returns to the window with the text in
    // place, and Yes drops it.
    open(voucher).type("Manual Ref.:", "typed").press("Cancel").answer("No");
    EXPECT_EQ(user.value("Manual Ref.:"), "typed");
    EXPECT_EQ(user.press("Cancel").answer("Yes").title(), "");
    EXPECT_EQ(company.reread(voucher).ManualRef, "");
    // Typing that is still in the field counts, though Cancel never accepts it.
    open(voucher).focus("Manual Ref.:").keys("typed").press("Cancel").answer("No");
    EXPECT_EQ(user.value("Manual Ref.:"), "typed");
    EXPECT_EQ(user.press("Cancel").answer("Yes").title(), "");

    const CATRHdr newReceipt{.DocType = docTypeOf(CashReceipt)};
    // An untouched new receipt closes silently, while choosing its type is enough to bring up the
    // question.
    EXPECT_EQ(open(newReceipt, Request::Insert).press("Cancel").title(), "");
    open(newReceipt, Request::Insert).choose("Type:", "Cash in").press("Cancel").answer("Yes");
    // Only the first voucher is left: neither of the cancelled receipts may leave a row.
    EXPECT_EQ(db().count<CATRHdr>(), 1);
}

TEST_F(CashVouchers, WithoutAnApprovalRuleTheCharacteristicShowsDashes)
{
    // What follows the heading.
    const auto characteristic = [this] {
        // indexOf gives -1 for a missing heading, which would make this the first three texts of
        // the window.
        const QStringList texts = user.texts();
        return texts.mid(texts.indexOf("Approval Characteristic") + 1, 3);
    };
    open(cash.voucher("CI", {{"SALES", "5"}})).turnTo("Approval");
    EXPECT_THAT(characteristic(), ElementsAre("Approval set ONE", "Not Sequential", "Not Partial"));
    user.press("Cancel");

    // The type is changed before the next voucher is made, which then has no approval set.
    company.change(db().get<CATrType>("CI"), [](auto& type) { type.AppSetID.clear(); });
    open(cash.voucher("CI", {{"SALES", "5"}})).turnTo("Approval");
    // Two dashes, then the caption of the button: the third place has no dash of its own.
    EXPECT_THAT(characteristic(), ElementsAre("-", "-", "Approve"));
}

TEST_F(CashVouchers, TheRemarkTabRunsFromTheRemarkToTheBankFields)
{
    const std::pair<const char*, QStringList> kinds[] = {
        {"CI", {"Remark:", "Couple TrNo:", "Entity ID:"}},
        {"BO", {"Remark:", "Bank Date:", "Couple TrNo:", "Entity ID:", "Reconciled"}}};
    for (const auto& [type, order] : kinds) {
        open(cash.voucher(type, {})).turnTo("Remark");
        QStringList tabbed{user.focus("Remark:").focused()};
        // Stops after as many fields as expected, so a wrong order fails the comparison and does
        // not loop on.
        while (tabbed.size() < order.size())
            tabbed << user.key("Tab").focused();
        EXPECT_EQ(tabbed, order) << type;
        user.press("Cancel");
    }
}

TEST_F(CashVouchers, OnlyADisbursementHidesTheEmployeesNameWithTheEmployee)
{
    const QString name = db().get<KXEmployee>("EKA").Name;
    // Receipts keep the name in sight when Advance is unticked, although the field of the employee
    // goes.
    for (const char* type : {"CI", "BI"}) {
        open(cash.voucher(type, {{"RENT", "5"}}, {.Advance_ = true, .EmployeeID = "EKA"}));
        EXPECT_TRUE(user.texts().contains(name)) << type;
        user.tick("Advance", false);
        EXPECT_FALSE(user.canSee("Employee ID:")) << type;
        EXPECT_TRUE(user.texts().contains(name)) << type << " keeps the name in sight";
        // The unticked box is not stored, so Cancel asks.
        user.press("Cancel").answer("Yes");
    }
    // In a disbursement the name disappears together with the field.
    for (const char* type : {"CO", "BO"}) {
        open(cash.voucher(type, {{"RENT", "5"}}, {.Advance_ = true, .EmployeeID = "EKA"}));
        // The lines say that it is no advance, which is not stored yet.
        EXPECT_FALSE(user.canSee("Employee ID:")) << type;
        EXPECT_FALSE(user.texts().contains(name)) << type;
        user.press("Cancel").answer("Yes");
    }
}

} // namespace
