/*
 * Hands the routines that write vouchers, checks, payments and approvals to an Attack, which may
 * repeat each call. keepVouchers builds one company with a cash module, and its three chapters
 * then run on the same books, each creating the vouchers it needs. Within a chapter, records
 * returned by one call feed the next, so the order counts.
 */
#include "trials/routines.h"

#include "books/vouchers/approval.h"
#include "books/vouchers/checks.h"
#include "books/vouchers/header.h"
#include "books/vouchers/payments.h"
#include "books/vouchers/single_entry.h"
#include "support/cash_module.h"

namespace trials {

using namespace books;
using db::Database;
using support::CashModule;
using support::Company;

namespace {

void enterVoucher(Company& company, CashModule& cash, Database& db, const Attack& attack)
{
    // An existing voucher serves as the model. Its number is blanked for addVoucher, so that the
    // new one still needs a number when numberVoucher is called.
    const CATRHdr model = cash.voucher("BI", {});
    CATRHdr header;
    attack("addVoucher", [&] { header = addVoucher(db, with(model, &CATRHdr::TRNo, "")); });
    ATTACK(numberVoucher, header, 3);
    ATTACK(WZ_GETNEWTRNO, "CI", 4);
    ATTACK(addVoucherLine, {.SiteID = "HQ", .CATRSys = header.CATRSys, .ListID = "TRAVEL", .Amount = 900});
    const CATRDtl line = cash.line(header);
    const VoucherSplits splits(db, line);
    // The split is worked out inside the lambda, so each attempt reads the whole afresh. Its 900
    // is the full amount of the line added above.
    attack("VoucherSplits::save", [&] {
        return splits.save(withAmount({1, "OPS"}, 900, splits.read().allocation.whole));
    });
    ATTACK(changeVoucherLine, line, with(line, &CATRDtl::DC, "D"));
    ATTACK(CACreate_CATRHdr_Approval, header);
    ATTACK(CA_ChangeAmount, header, 100);
    ATTACK(changeVoucher, header, with(header, &CATRHdr::XRStdRate, 5'500));
    // Setting Amount2 to zero directly in the stored line puts the amounts out of step before the
    // two refreshing routines are called.
    company.change(cash.line(header), [](CATRDtl& row) { row.Amount2 = 0; });
    ATTACK(refreshVoucherTotals, header);
    ATTACK(refreshLineAmounts, line);
    ATTACK(deleteVoucherLine, line);
}

void receiveChecks(Company&, CashModule& cash, Database& db, const Attack& attack)
{
    const CATRHdr receipt = cash.voucher("RC", {{"AR", "0", {{"C1", "100"}}}});
    const CATRDtl line = cash.line(receipt);
    const auto carried = CheckTotals::CarriedIntoLine;
    // C2 is a copy of C1 under another number, so it starts at 100 and is changed to 50 next. It
    // is deleted again before the receipt is approved, which leaves C1 for the deposit below.
    ATTACK(addCheck, with(cash.check("C1"), &CACheckDtl::ChkNo, "C2"), carried);
    ATTACK(changeCheck, with(cash.check("C2"), &CACheckDtl::Amount, 50), carried);

    const RPTransHdr invoice = cash.invoice("INV", "ACME", "1000");
    RPPmtAllocation payment;
    attack("savePaymentAllocation", [&] { payment = cash.pay(line, invoice, "40"); });
    ATTACK(copyAllocatedTotal, line);
    ATTACK(savePaymentAllocation, with(payment, &RPPmtAllocation::Amount, 30));
    ATTACK(deletePaymentAllocation, payment);
    ATTACK(deleteCheck, cash.check("C2"), carried);
    ATTACK(approveByAll, receipt);
    ATTACK(createVoucherJournal, receipt, "MAIN");

    CATRHdr deposit;
    attack("createVoucher", [&] { deposit = cash.voucher("DP", {{"CHECKS", "0", {{"C1"}}}}); });
    ATTACK(deleteVoucher, deposit);
    const CATRHdr single = cash.voucher("RC", {}, {.HdrRemarks = "ACME"});
    ATTACK(BuildDefaultLines, single, {"AR", "SALES", "", "", "", "", "", "CASH"});
}

void approve(Company& company, CashModule& cash, Database& db, const Attack& attack)
{
    const CATRHdr voucher = cash.voucher("CO", {{"RENT", "5"}});
    ATTACK(ImmediateApproval, voucher, {{"ANI"}, 3});
    // Read after ImmediateApproval, because back() needs at least one approval row to exist. The
    // same row is approved and later unapproved.
    const ApprovalRow last = approvalRows(db, approvalOf(voucher)).back();
    ATTACK(approveVoucher, voucher, last, {{"BUDI"}, 3});
    // Clears the flag directly in the stored voucher while its approval rows stay, so
    // CATrHdr_CheckApproval finds the two in disagreement.
    company.change(voucher, [](CATRHdr& row) { row.Approved = false; });
    ATTACK(CATrHdr_CheckApproval, voucher);
    ATTACK(unapproveVoucher, voucher, last, {{"BUDI"}, 3});
}

} // namespace

void keepVouchers(Database& db, const Attack& attack)
{
    Company company(db);
    CashModule cash(company);
    ATTACK(addVoucherType, with(db.get<CATrType>("BI"), &CATrType::TRType, "B2"), {"ANI", "CLERK"});
    for (const auto chapter : {enterVoucher, receiveChecks, approve})
        chapter(company, cash, db, attack);
}

} // namespace trials
