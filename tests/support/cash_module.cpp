/*
 * Sets up the cash side of a test company and gives tests short ways to make vouchers, invoices
 * and payments. The constructor writes voucher types, contra lists, parties and one month of
 * rates; everything made later leans on those codes and on March 2017. Vouchers and allocations go
 * through the program's own routines, while invoices are inserted straight into their tables. The
 * remaining methods look up what was stored, change approval rules or the period's state, or turn
 * the voucher tables into text.
 */
#include "support/cash_module.h"

#include "books/records/approval.h"
#include "books/records/other_modules.h"
#include "books/records/rates.h"
#include "books/vouchers/payments.h"

namespace support {

using namespace books;

namespace {

// One type for each way money or checks can move. The accounts are found by name, so Checks and
// Advances must exist before this runs.
void writeTypes(Company& company)
{
    const struct {
        const char* code;
        const char* description;
        VoucherKind kind;
        const char* account;
    } types[] = {
        {"CI", "Cash in", VoucherKind::CashReceipt, "Cash"},
        {"CO", "Cash out", VoucherKind::CashDisbursement, "Cash"},
        {"BI", "Bank in", VoucherKind::BankReceipt, "Bank"},
        {"BO", "Bank out", VoucherKind::BankDisbursement, "Bank"},
        {"BM", "Bank out by hand", VoucherKind::BankDisbursement, "Bank"},
        {"RC", "Checks in", VoucherKind::ReceivedChecks, "Checks"},
        {"RU", "Dollar checks in", VoucherKind::ReceivedChecks, "Bank USD"},
        {"DP", "Deposit", VoucherKind::Deposit, "Bank"},
        {"CC", "Cancellation", VoucherKind::CancelledChecks, "Bank"},
        {"IS", "Checks out", VoucherKind::IssuedChecks, "Bank"},
        {"ST", "Settlement", VoucherKind::Settlement, "Advances"},
    };
    for (const auto& row : types) {
        const QString code = row.code;
        const CATrType type{.TRType = code,
                            .COAID = company.account(row.account).COAID,
                            .Description = row.description,
                            .DocType = docTypeOf(row.kind),
                            .AppSetID = code == "CO" ? "TWO" : "ONE",
                            .XRType = "STD",
                            .Numbering = code == "BM" ? NumberingMode::Manual : NumberingMode::YYMM,
                            .Checks_ = isCheckVoucher(row.kind)};
        addVoucherType(company.db(), type, {"SUPER", "ANI", "BUDI", "CLERK"}, code == "ST" ? 4 : 1);
    }
}

void writeContraLists(Company& company)
{
    const std::pair<const char*, const char*> plain[] = {
        {"RENT", "Rent"},      {"SALES", "Sales"},     {"TRAVEL", "Travel"}, {"WAGES", "Salaries"},
        {"CASH", "Cash"},      {"BANK", "Bank"},       {"CHECKS", "Checks"}, {"ADV", "Advances"},
        {"RENT02", "Rent 02"}, {"SALES02", "Sales 02"}};
    // The account's name doubles as the description.
    for (const auto& [id, account] : plain)
        company.db().insert(CAContraAccList{id, company.account(account).COAID, account});
    company.db().insert(CAContraAccList{"AR", company.account("Receivable").COAID,
                                        "Trade receivables of all our domestic customers", receivablesList,
                                        true});
    company.db().insert(
        CAContraAccList{"AP", company.account("Payable").COAID, "Suppliers", payablesList, true});
}

// The parties differ on purpose: ACME belongs to a group with a receivable account in entity 01,
// while ODD has no group.
void writeParties(Company& company)
{
    db::Database& db = company.db();
    db.put(ARTableNames{1, true});
    db.insert(ARGLGroupDtl{"TRADE", "01", company.account("Receivable").COAID});
    db.insert(ARCustomer{"ACME", "Acme Trading", "1 Harbour Road", "TRADE"});
    db.insert(ARCustomer{"ODD", "Odd Lots"});
    db.insert(APSupplier{"PAPER", "Paper Mill"});
    for (const KXEmployee& employee :
         {KXEmployee{"EKA", "Eka Putri"}, {"GONE", "Has left", true}, {"FAR", "Far away"}}) {
        db.insert(employee);
        // GONE belongs to 01 like EKA and differs by its flag alone, whereas FAR is active but
        // belongs to 02.
        db.insert(KXEmployeeEntities{employee.EmployeeID, employee.EmployeeID == "FAR" ? "02" : "01"});
    }
    db.insert(CABanks{"BCA", "Central Bank"});
}

} // namespace

CashModule::CashModule(Company& company) : company_(company), db_(company.db())
{
    // One transaction, so a failure halfway leaves nothing behind. The two accounts come first
    // because the types and lists look them up.
    db_.transact([&] {
        company.addAccount("Checks", "1150", "A");
        company.addAccount("Advances", "1300", "A");
        writeTypes(company);
        writeContraLists(company);
        writeParties(company);
        // The rates hang on this id, and its dates cover the 15th of March on which vouchers are
        // made.
        db_.insert(KXXRPeriod{100, QDate(2017, 3, 1), QDate(2017, 3, 31), "STD"});
        db_.insert(KXXRate{100, "IDR", "IDR", 1});
        db_.insert(KXXRate{100, "IDR", "USD", 11'000});
    });
}

// Site, period, date, type and author are set here after taking over the given header, so a caller
// cannot change them through it; its other fields are kept.
CATRHdr CashModule::voucher(const QString& type, const std::vector<VoucherLine>& lines, CATRHdr more)
{
    VoucherDraft draft{std::move(more)};
    draft.header.SiteID = "HQ";
    draft.header.PeriodID = Company::march2017;
    draft.header.TRDate = QDate(2017, 3, 15);
    draft.header.TRType = type;
    draft.header.ADDED_BY = "CLERK";
    for (const VoucherLine& given : lines) {
        VoucherDraftLine& added = draft.lines.emplace_back();
        // Lines on AR always concern ACME and lines on AP always PAPER; other lists name no party.
        added.line = {.ListID = given.list,
                      .Amount = Decimal::of(given.amount),
                      .CustomerID = given.list == "AR" ? "ACME" : "",
                      .SupplierID = given.list == "AP" ? "PAPER" : "",
                      .CurrencyID = given.currency};
        for (const Check& one : given.checks) {
            // Without an amount the number refers to a check already received, and the new row
            // points to that one. With an amount a new check is made.
            if (one.amount.isEmpty())
                added.checks.push_back({.SourceChkSys = check(one.number).ChkSys});
            else
                added.checks.push_back({.ChkNo = one.number,
                                        .BankID = "BCA",
                                        .Date_Effective = QDate(2017, 3, 10),
                                        .Amount = Decimal::of(one.amount)});
        }
        for (const Split& split : given.splits)
            added.splits.push_back({split.group, split.costCenter, true, Decimal::of(split.percent)});
    }
    return createVoucher(db_, draft);
}

CATRHdr CashModule::approved(const QString& type, const std::vector<VoucherLine>& lines, CATRHdr more)
{
    return approveByAll(db_, voucher(type, lines, std::move(more)));
}

// Enters an invoice with a single instalment for the full amount. A party found among the
// customers makes it a receivable; any other code, even an unknown one, is taken for a supplier.
// The number is the count of invoices plus one, so it stays unique while none is deleted.
RPTransHdr CashModule::invoice(const QString& number, const QString& party, const QString& amount)
{
    RPTransHdr invoice{
        .SiteID = "HQ", .Sys = db_.count<RPTransHdr>() + 1, .TRNo = number, .CurrencyID = "IDR"};
    (db_.find<ARCustomer>(party) ? invoice.CustomerID : invoice.SupplierID) = party;
    db_.insert(invoice);
    db_.insert(RPSchedule{invoice.SiteID, invoice.Sys, 1, QDate(2017, 3, 31), Decimal::of(amount)});
    return invoice;
}

// Pays towards instalment 1, the one that invoice() writes.
RPPmtAllocation CashModule::pay(const CATRDtl& line, const RPTransHdr& invoice, const QString& amount)
{
    return savePaymentAllocation(db_, {line.SiteID, line.CATRSys, line.CA_DetSys, 0, invoice.SiteID,
                                       invoice.Sys, 1, Decimal::of(amount)});
}

CATRDtl CashModule::line(const VoucherKey& voucher, int number) const
{
    return db_.get<CATRDtl>(voucher.site, voucher.id, number);
}

// A check that is passed on has further rows with the same number, so this asks for the one
// without a source. The check must exist.
CACheckDtl CashModule::check(const QString& number) const
{
    return db_.first<CACheckDtl>(db::Sql("ChkNo = ? AND SourceChkSys IS NULL", number)).value();
}

// A plus marks those who have approved: "ANI+" has, "BUDI" has not.
QStringList CashModule::approvers(const VoucherKey& voucher) const
{
    QStringList logins;
    for (const ApprovalRow& row : approvalRows(db_, approvalOf(voucher)))
        logins << row.ApproverID + (row.Approved ? "+" : "");
    return logins;
}

// Adds to the set ONE a rule with a single approver. Both rows must carry the same new id, as it
// is what joins them.
void CashModule::addRule(const QString& fromAmount, const QString& login)
{
    const int id = db_.nextId("KXApprovalSetDtl");
    db_.insert(KXApprovalSetDtl{"ONE", id, Decimal::of(fromAmount)});
    db_.insert(KXApprovalSetUsers{id, login, 1, 1});
}

// Changes the cash state alone, so the period stays as it was for the ledger.
void CashModule::closeForCash(int period)
{
    company_.change(company_.period(period), [](KXPeriod& row) { row.CAStatus = PeriodStatus::Closed; });
}

// Two snapshots that are equal show that an action in between, such as a refused one, changed
// nothing in the voucher tables.
QString CashModule::snapshot() const
{
    QString text;
    for (const db::Table* table : voucherTables())
        text += textOf(db_, *table);
    return text;
}

} // namespace support
