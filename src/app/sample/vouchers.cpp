/*
 * Sets up the cash masters and books one voucher of each type in the present month. Every voucher
 * takes the same path: it is created, approved, turned into a journal and posted, so it reaches
 * the ledger and the statements. Some vouchers build on earlier ones: a settlement needs the
 * number of its advance, and a deposit or cancellation needs the stored check it takes up. The
 * order of the calls therefore matters.
 */
#include "app/sample/sample.h"
#include "books/posting/post.h"
#include "books/records/cash_masters.h"
#include "books/records/other_modules.h"
#include "books/vouchers/generated.h"

namespace app::sample {
namespace {

using namespace books;
using enum VoucherKind;

// Each row becomes a voucher type, with the account given here by its number in entity 01. The
// codes are the ones that the bookings below pass as TRType, so both have to change together.
constexpr struct {
    const char* code;
    const char* description;
    VoucherKind kind;
    const char* account;
} types[] = {
    {"CR", "Cash Receipt", CashReceipt, "1000"},       {"CD", "Cash Disbursement", CashDisbursement, "1000"},
    {"BR", "Bank Receipt", BankReceipt, "1100"},       {"BD", "Bank Disbursement", BankDisbursement, "1100"},
    {"RC", "Received Checks", ReceivedChecks, "1150"}, {"DP", "Deposit of Checks", Deposit, "1100"},
    {"IC", "Issued Checks", IssuedChecks, "2150"},     {"CC", "Cancelled Checks", CancelledChecks, "2150"},
    {"AS", "Advance Settlement", Settlement, "1300"},
};

void addCashMasters(const Sample& sample)
{
    db::Database& db = sample.db;
    constexpr int advanceAccount = 4;
    for (const auto& [code, description, kind, account] : types) {
        addVoucherType(db,
                       {.TRType = code,
                        .COAID = sample.account(account).COAID,
                        .Description = description,
                        .DocType = docTypeOf(kind),
                        .AppSetID = "STD",
                        .XRType = "STD",
                        .Numbering = NumberingMode::YYMM,
                        .Checks_ = isCheckVoucher(kind)},
                       sample.logins(), kind == Settlement ? advanceAccount : 1);
    }
    // These lists stand for a single account each. A voucher line picks its contra account by the
    // list's name, so the names must match those given to lineOn.
    for (const auto& [list, number] : {std::pair{"SALES", "4000"},
                                       {"UTIL", "6300"},
                                       {"TRAVEL", "6200"},
                                       {"ADV", "1300"},
                                       {"CHECKS", "1150"}})
        db.insert(CAContraAccList{list, sample.account(number).COAID, sample.account(number).LongDesc});
    // Customers and suppliers get lists of their own kind. The first uses account 1200, the same
    // one as the customer group TRADE below, so both lead to the same receivables account.
    db.insert(CAContraAccList{"AR", sample.account("1200").COAID, "Customers", receivablesList, true});
    db.insert(CAContraAccList{"AP", sample.account("2000").COAID, "Suppliers", payablesList, true});

    db.insert(ARGLGroupDtl{"TRADE", "01", sample.account("1200").COAID});
    db.insert(ARCustomer{"MAJU", "Toko Maju Jaya", "Jl. Pasar Baru 8", "TRADE"});
    db.insert(APSupplier{"KEMAS", "CV Kemas Prima"});
    db.insert(KXEmployee{"EKA", "Eka Putri"});
    db.insert(KXEmployeeEntities{"EKA", "01"});
    db.insert(CABanks{"BN", "Bank Nusantara"});
    db.insert(
        RPTransHdr{.SiteID = "HQ", .Sys = 1, .TRNo = "INV-1042", .CustomerID = "MAJU", .CurrencyID = "IDR"});
    // The date is held back to today until the 28th is reached, since the present period admits no
    // later day from Sample::day.
    db.insert(RPSchedule{"HQ", 1, 1, sample.day(sample.currentPeriod, 28), 48'000'000});

    // Opens cash for the present period and those after it, and leaves last year's as they are. It
    // has to happen before the vouchers, which are all dated in the present period.
    for (const KXPeriod& period : db.all<KXPeriod>(db::Sql("PeriodID >= ?", sample.currentPeriod))) {
        KXPeriod opened = period;
        opened.CAStatus = PeriodStatus::Open;
        db.update(period, opened);
    }
}

// Amounts are given in thousands, so 12'500 becomes 12,500,000. Lines that carry checks pass 0 and
// leave the amounts to the checks. Only the AR and AP lists name a customer or a supplier.
VoucherDraftLine lineOn(const QString& list, int thousands, const std::vector<CACheckDtl>& checks = {})
{
    return {CATRDtl{.ListID = list,
                    .Amount = Decimal(thousands) * 1000,
                    .CustomerID = list == "AR" ? "MAJU" : "",
                    .SupplierID = list == "AP" ? "KEMAS" : "",
                    .CurrencyID = "IDR"},
            checks};
}

} // namespace

void addVouchers(const Sample& sample)
{
    addCashMasters(sample);
    db::Database& db = sample.db;
    const QDate date = sample.day(sample.currentPeriod, 15);
    // The header may arrive with fields of its own, such as an advance or an employee; the common
    // fields are then set over it. The voucher is returned as approved, so that a later one can
    // refer to its number.
    const auto book = [&](const char* type, const char* remarks, const VoucherDraftLine& line,
                          CATRHdr header = {}) {
        header.SiteID = "HQ";
        header.PeriodID = sample.currentPeriod;
        header.TRDate = date;
        header.TRType = type;
        header.HdrRemarks = remarks;
        header.ADDED_BY = clerk;
        const CATRHdr voucher = approveByAll(db, createVoucher(db, {header, {line}}));
        // The journal is made from the approved voucher and not from the draft. A refused posting
        // throws, which ends the building of the sample instead of leaving a voucher whose journal
        // is not posted.
        GL_PostJournal(db, createVoucherJournal(db, voucher, "MAIN"), sample.supervisor).orThrow();
        return voucher;
    };
    const auto check = [&](const char* number, int thousands) {
        return CACheckDtl{
            .ChkNo = number, .BankID = "BN", .Date_Effective = date, .Amount = Decimal(thousands) * 1000};
    };
    // Names the stored check by its ChkSys and leaves number, bank and amount out. The check must
    // already be booked, and the search takes the first match, so a number should be used for one
    // received or issued check only.
    const auto takenUp = [&](const char* number) {
        return CACheckDtl{.SourceChkSys =
                              db.first<CACheckDtl>(db::is(&CACheckDtl::ChkNo, number)).value().ChkSys};
    };

    book("CR", "Counter sales", lineOn("SALES", 12'500));
    // Kept because the settlement below names its TRNo. The trip uses 3,200,000 of the 5,000,000
    // advanced, so 1,800,000 remains unsettled.
    const CATRHdr advance =
        book("CD", "Travel advance", lineOn("ADV", 5'000), {.Advance_ = true, .EmployeeID = "EKA"});
    book("AS", "Trip to Surabaya", lineOn("TRAVEL", 3'200), {.EmployeeID = "EKA", .AdvanceNo = advance.TRNo});
    book("BR", "Transfer from a customer", lineOn("AR", 18'000));
    book("BD", "Electricity", lineOn("UTIL", 6'400));
    book("RC", "Check from a customer", lineOn("AR", 0, {check("BN-204417", 30'000)}));
    book("DP", "Check paid in", lineOn("CHECKS", 0, {takenUp("BN-204417")}));
    book("IC", "Checks to a supplier",
         lineOn("AP", 0, {check("NN-000311", 22'000), check("NN-000312", 9'000)}));
    // Cancels the second of the two checks issued just above, 9,000,000 of 31,000,000, so
    // 22,000,000 stays issued.
    book("CC", "Check returned unused", lineOn("AP", 0, {takenUp("NN-000312")}));
}

} // namespace app::sample
