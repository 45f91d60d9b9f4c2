/*
 * Tests when a voucher may be approved or unapproved by comparing the fault that comes back with
 * the expected one, None standing for success. The helpers look up the approval row to act on:
 * approve takes that of the given login, unapprove the last one. Within a test the state set up
 * for one fault often stays in place for the next, so the order of the steps matters.
 */
#include "books/records/company.h"
#include "books/records/other_modules.h"
#include "books/records/suite.h"
#include "books/vouchers/voucher_test.h"

namespace {

using namespace books;
using namespace support;
using enum Fault;
using testing::ElementsAre;

class VoucherApproval : public VoucherTest {
protected:
    Fault approve(const CATRHdr& voucher, const QString& login = "SUPER", int period = 3)
    {
        return approveVoucher(db, voucher, *approvalRowOf(db, approvalOf(voucher), login), {{login}, period})
            .fault;
    }

    Fault unapprove(const CATRHdr& voucher, const Actor& actor = {"SUPER"})
    {
        // Approvals are undone from the last one back, so ANI gets RowChanged where BUDI approved
        // after her.
        return unapproveVoucher(db, voucher, approvalRows(db, approvalOf(voucher)).back(), {actor, 3}).fault;
    }

    void set(const QString& name, const QString& value) { db.put(KXConfig{name, value}); }
};
ON_BOTH_ENGINES(VoucherApproval);

TEST_P(VoucherApproval, EachKindTestsItsOwnContent)
{
    company.change(db.get<KXSetup>(1), [](auto& setup) { setup.CoupleCheck = true; });
    // CI refuses a negative total that ST accepts. CASH alone on a BO lacks its couple, while BI
    // takes it. RC and IS want checks that make up the total: a line of 0.004 beside a check of
    // 100 is a difference small enough to pass.
    const struct {
        const char* type;
        std::vector<VoucherLine> lines;
        Fault fault;
    } cases[] = {
        {"CI", {}, NoLines},
        {"CI", {{"SALES", "-1"}}, NegativeTotal},
        {"ST", {{"RENT", "-1"}}, None},
        {"BO", {{"CASH", "5"}}, CoupleIncomplete},
        {"BO", {{"RENT", "5"}, {"CASH", "5"}}, None},
        {"BI", {{"CASH", "5"}}, None},
        {"BO", {{"WAGES", "5"}}, DefaultCostCenter},
        {"BO", {{.list = "TRAVEL", .amount = "5", .splits = {{1, "OPS", "90"}}}}, SplitIncomplete},
        {"RC", {{"SALES", "5"}}, ChecksDiffer},
        {"RC", {{"SALES", "0", {{"C1", "100"}}}, {"SALES", "0.004"}}, None},
        {"DP", {{"SALES", "5"}}, ChecksDifferAsEntered},
        {"IS", {{"RENT", "5"}}, ChecksDiffer},
    };
    for (const auto& [type, lines, fault] : cases) {
        const CATRHdr voucher = cash.voucher(type, lines);
        EXPECT_EQ(approve(voucher), fault) << voucher.TRNo.toStdString();
        EXPECT_EQ(db.reread(voucher).Approved, fault == None);
    }
    EXPECT_EQ(approve(cash.voucher("BM", {{"RENT", "1"}}, {.TRNo = ":12"})), MalformedNumber);

    const CATRHdr advance = cash.voucher("BO", {{"RENT", "1"}, {"ADV", "5"}});
    changeHeader(advance, [](CATRHdr& header) { header.Advance_ = true; });
    EXPECT_EQ(approve(advance), NoEmployee);

    const CATRHdr moved = cash.voucher("RC", {{"SALES", "0", {{"C2", "5"}}}});
    changeHeader(moved, [](CATRHdr& header) { header.EntityID = "02"; });
    EXPECT_EQ(approve(moved), CheckEntity);

    set("CA_AllowApproveNegCashDisb", "1");
    // The setting lets a negative CO through but not a negative BO.
    EXPECT_EQ(approve(cash.voucher("CO", {{"RENT", "-1"}}), "ANI"), None);
    EXPECT_EQ(approve(cash.voucher("BO", {{"RENT", "-1"}})), NegativeTotal);
}

TEST_P(VoucherApproval, AnAllocationThatIsBegunOrDemandedMustBeComplete)
{
    const RPTransHdr invoice = cash.invoice("BILL", "PAPER", "1000");
    set("AR_MustAllocate", "1");
    // The setting demands an allocation for AR on the receipt, while AP on the payment below
    // passes with none at all.
    EXPECT_EQ(approve(cash.voucher("BI", {{"AR", "100"}})), NotFullyAllocated);
    EXPECT_EQ(approve(cash.voucher("BO", {{"AP", "100"}})), None);

    const CATRHdr voucher = cash.voucher("BO", {{"RENT", "1"}, {"AP", "100.004"}});
    // An allocation once begun must be finished even where none is demanded: 99 of 100.004 is too
    // little, while 100 leaves 0.004, which passes.
    cash.pay(cash.line(voucher, 2), invoice, "99");
    EXPECT_EQ(approve(voucher), NotFullyAllocated);
    cash.pay(cash.line(voucher, 2), invoice, "1");
    EXPECT_EQ(approve(voucher), None);
}

TEST_P(VoucherApproval, WhatRestsOnAVoucherKeepsItApproved)
{
    const CATRHdr advance = cash.approved("BO", {{"ADV", "100"}}, {.EmployeeID = "EKA"});
    const CATRHdr settlement =
        cash.voucher("ST", {{"RENT", "60"}}, {.EmployeeID = "EKA", .AdvanceNo = advance.TRNo});
    // The settlement counts although it is not approved; voiding it frees the advance.
    EXPECT_EQ(unapprove(advance), Settled);
    company.change(settlement, [](auto& row) { row.Void_ = true; });
    EXPECT_EQ(unapprove(advance), None);

    const CATRHdr payment = cash.approved("BO", {{"RENT", "1"}, {"AP", "5"}});
    company.change(cash.line(payment, 2), [](auto& line) { line.TRNo = "PAY1"; });
    const auto use =
        cash.pay(cash.line(cash.voucher("BO", {{"AP", "5"}})), cash.invoice("BILL", "PAPER", "5"), "5");
    company.change(use, [](auto& row) { row.TrNo = "PAY1", row.FromMovt = "1"; });
    EXPECT_EQ(unapprove(payment), Allocated);

    const CATRHdr receipt = cash.voucher("RC", {{"AR", "0", {{"C1", "5"}}}});
    const auto paid = cash.pay(cash.line(receipt), cash.invoice("INV", "ACME", "5"), "5");
    // The receipt has to be approved first, for a deposit does not take a check from a pending
    // voucher.
    approveByAll(db, receipt);
    const CATRHdr deposit = cash.approved("DP", {{"CHECKS", "0", {{"C1"}}}});
    EXPECT_EQ(unapprove(receipt), CheckMoved);

    company.change(cash.check("C1"), [](auto& check) { check.TransID = CheckState::Rejected; });
    company.change(paid, [](auto& row) { row.FromMovt = "1"; });
    EXPECT_EQ(unapprove(deposit), CheckRejected);
    set("CA_DefAcc", "1");
    // The check is still rejected here, so with the setting on it is the allocation that stops the
    // voucher. A reconciled couple in turn is reported before the allocation.
    EXPECT_EQ(unapprove(deposit), AllocationNotReturnable);
    company.change(cash.line(deposit), [&](auto& line) { line.CoupleTRNo = payment.TRNo; });
    company.change(payment, [](auto& row) { row.Reconciled = true; });
    EXPECT_EQ(unapprove(deposit), CoupleReconciled);
}

TEST_P(VoucherApproval, OnlyTheRightLoginActsAndOnlyWhileNothingIsLocked)
{
    const CATRHdr voucher = cash.voucher("CO", {{"RENT", "5"}});
    EXPECT_EQ(approve(voucher, "BUDI"), OutOfTurn);
    EXPECT_EQ(approveVoucher(db, voucher, {1, "ANI", 1}, {{"BUDI"}, 3}).fault, RowChanged);
    EXPECT_EQ(approveVoucher(db, voucher, {1, "ANI", 2}, {{"ANI"}, 3}).fault, RowChanged);
    approveByAll(db, voucher);
    EXPECT_EQ(unapprove(voucher, {"ANI"}), RowChanged);

    // Each flag is cleared again, so that the next one is seen to lock on its own.
    for (const auto flag : {&CATRHdr::EditLock, &CATRHdr::ApprovalLock}) {
        company.change(voucher, [&](auto& row) { row.*flag = true; });
        EXPECT_EQ(unapprove(voucher, {"BUDI"}), Locked);
        company.change(voucher, [&](auto& row) { row.*flag = false; });
    }
    const CATRHdr pending = cash.voucher("BO", {{"RENT", "5"}});
    cash.closeForCash(4);
    // Period 4 is closed for the act itself. Further down the voucher's own period 3 is closed,
    // and acting in period 5 does not help.
    EXPECT_EQ(approve(pending, "SUPER", 4), Locked);
    cash.closeForCash(3);
    EXPECT_EQ(approve(pending, "SUPER", 5), Locked);
    EXPECT_EQ(ImmediateApproval(db, pending, {{"SUPER"}, 5}).fault, Locked);
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("ANI+", "BUDI+"));
}

TEST_P(VoucherApproval, RowsOfAnOldTotalCannotApproveTheNewOne)
{
    cash.addRule("1000", "BUDI");
    const CATRHdr voucher = cash.voucher("BO", {{"RENT", "5"}});
    // The new 5000 is past the 1000 from which BUDI approves, but the lock keeps the rows of the
    // old total, with SUPER in them.
    company.change(voucher, [](auto& row) { row.ApprovalLock = true; });
    changeAmount(cash.line(voucher), 5000);
    CACreate_CATRHdr_Approval(db, voucher);
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("SUPER"));

    company.change(voucher, [](auto& row) { row.ApprovalLock = false; });
    // SUPER's row is out of date: the attempt is refused, and the rows for the new total take its
    // place.
    EXPECT_EQ(approve(voucher), RowChanged);
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("BUDI"));
}

} // namespace
