#pragma once

#include "books/records/other_modules.h"
#include "books/vouchers/generated.h"
#include "support/company.h"

namespace support {

/// A check on a voucher line: `{"C1", "600"}`. In a deposit or a cancellation the number names the check that
/// is taken up.
struct Check {
    QString number;
    QString amount;
};

/// A voucher line, by its contra list: `{"RENT", "500"}`. A negative amount runs against the voucher. Lines
/// on AR are ACME's and lines on AP are PAPER's.
struct VoucherLine {
    QString list;
    QString amount = "0";
    std::vector<Check> checks;
    /// Empty for the account's own.
    QString currency;
    /// A group that has none goes to the account's default cost center, or to "0".
    std::vector<Split> splits;
};

/// The cash module's masters on top of a Company, and its vouchers.
///
/// Types, for all four logins and with the rate type STD; SUPER approves, unless said:
///
///     CI  cash receipt, on Cash          CO  cash disbursement, on Cash; ANI, then BUDI approves
///     BI  bank receipt, on Bank          BO  bank disbursement, on Bank     BM  the same, numbered by hand
///     RC  received checks, on Checks     RU  the same, on Bank USD          DP  deposit, on Bank
///     IS  issued checks, on Bank         CC  cancelled checks, on Bank      ST  settlement, on Advances
///
/// Contra lists  RENT, SALES, TRAVEL, WAGES (Salaries), CASH, BANK, CHECKS, ADV (Advances), RENT02, SALES02;
///               AR (receivables) and AP (payables), which are allocated to invoices
/// Parties       customers ACME (ledger group TRADE, on Receivable) and ODD (no group); supplier PAPER
/// Employees     EKA; GONE (blocked); FAR (of entity 02 only)
/// Bank          BCA
/// Rate period   100 holds March 2017 too, with USD at 11,000 and no rate for EUR
class CashModule {
public:
    explicit CashModule(Company& company);

    /// A finished voucher of 15 March 2017 in site HQ, with its number and pending approval rows. `more` can
    /// name an employee, an advance, a number and the like.
    books::CATRHdr voucher(const QString& type, const std::vector<VoucherLine>& lines,
                           books::CATRHdr more = {});
    /// The same, approved.
    books::CATRHdr approved(const QString& type, const std::vector<VoucherLine>& lines,
                            books::CATRHdr more = {});
    /// An invoice in IDR with one schedule, of a customer or a supplier.
    books::RPTransHdr invoice(const QString& number, const QString& party, const QString& amount);
    /// Allocates so much of the line to the invoice.
    books::RPPmtAllocation pay(const books::CATRDtl& line, const books::RPTransHdr& invoice,
                               const QString& amount);

    books::CATRDtl line(const books::VoucherKey& voucher, int number = 1) const;
    /// The one that was received or issued under this number.
    books::CACheckDtl check(const QString& number) const;
    /// In order, with a "+" behind those who have approved.
    QStringList approvers(const books::VoucherKey& voucher) const;
    /// From this total on, the login alone approves under the set ONE.
    void addRule(const QString& fromAmount, const QString& login);
    void closeForCash(int period);

    /// Every row of the vouchers as text. Equal texts before and after show that nothing changed.
    QString snapshot() const;

private:
    Company& company_;
    db::Database& db_;
};

} // namespace support
