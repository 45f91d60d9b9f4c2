#pragma once

// Cash, bank and check vouchers.

#include "books/records/record.h"

namespace books {

/// TakenUp marks the copy that a deposit or a cancellation makes of its source.
enum class CheckState {
    Received = 1,
    Issued = 2,
    Deposited = 3,
    Rejected = 4,
    Cleared = 5,
    Cancelled = 6,
    TakenUp = 100
};

/// A header is stored as soon as its form opens, when it may still lack type, rate period and number.
struct CATRHdr {
    QString SiteID;
    int CATRSys = 0;
    QString EntityID;
    int PeriodID = 0;
    int XRPeriod = 0;
    Decimal XRStdRate;
    QDate TRDate;
    QString TRType;
    /// Unique over all vouchers.
    QString TRNo;
    QString ManualRef;
    /// The three totals of the stored lines.
    Decimal AmountCA;
    Decimal Amount1;
    Decimal Amount2;
    QString ADDED_BY;
    QString CHANGED_BY;
    QDate BankDate;
    bool Reconciled = false;
    /// No approval changes, and no line is added or deleted.
    bool ApprovalLock = false;
    /// The single-entry editor keeps the customer's id here.
    QString HdrRemarks;
    /// The coupled voucher's number.
    QString OrgTrNo;
    bool Approved = false;
    /// It pays or settles an employee's advance.
    bool Advance_ = false;
    QString EmployeeID;
    /// The number of the advance that it settles.
    QString AdvanceNo;
    /// Cash "1" in, "2" out; bank "3" in, "4" out; checks "5" received, "6" deposited, "7" cancelled, "8"
    /// issued; "9" settlement of an advance.
    QString DocType;
    /// Closed for editing, as if approved.
    bool EditLock = false;
    QString ProjectID;
    bool Void_ = false;
    /// The rule from which its approval rows were made.
    int AppSetDtlID = 0;

    static const db::Table& table();
    bool operator==(const CATRHdr&) const = default;
};

struct CATRDtl {
    QString SiteID;
    int CATRSys = 0;
    int CA_DetSys = 0;
    QString ListID;
    int COAID = 0;
    /// "D" debit, "C" credit.
    QString DC;
    /// The account's.
    QString EntityID;
    /// The header's.
    int PeriodID = 0;
    /// In the line's currency.
    Decimal Amount;
    /// In the cash account's currency.
    Decimal AmountCA;
    Decimal Amount1;
    Decimal Amount2;
    QString CustomerID;
    QString SupplierID;
    /// "#" when the account does not fit the customer's ledger group.
    QString LineMark;
    QString Remarks;
    /// Amount1 is Amount times this.
    double XRRateAcc = 0;
    /// AmountCA is Amount1 divided by this.
    double XRRateCA = 0;
    QString CurrencyID;
    /// The receivables or payables document made from the line.
    QString TRNo;
    QString CoupleTRNo;
    QString CoupleTRType;
    QString CoupleListID;

    static const db::Table& table();
    bool operator==(const CATRDtl&) const = default;
};

/// A cost center's share of a line. Each group of the account splits the whole line.
struct CATRCCDtl {
    QString SiteID;
    int CATRSys = 0;
    int CA_DetSys = 0;
    int CC_No = 0;
    QString CC_ID;
    /// Entered as a percentage, not as an amount. Pct is filled either way.
    bool PCT_ = false;
    Decimal Pct;
    Decimal Amount;
    Decimal Amount1;
    Decimal Amount2;

    static const db::Table& table();
    bool operator==(const CATRCCDtl&) const = default;
};

struct CATRHdrApproval {
    QString SiteID;
    int CATRsys = 0;
    /// The place in the order of approval, from 1.
    int ApproverNo = 0;
    QString ApproverID;
    bool Approved = false;
    int GroupNo = 0;
    QDate ApprovedDate;

    static const db::Table& table();
    bool operator==(const CATRHdrApproval&) const = default;
};

/// One row for each CheckState.
struct CAChkTrType {
    CheckState TransID = CheckState::Received;
    QString Description;

    static const db::Table& table();
    bool operator==(const CAChkTrType&) const = default;
};

struct CACheckDtl {
    QString SiteID;
    int CATRSys = 0;
    int CA_DetSys = 0;
    /// Unique over all vouchers.
    int ChkSys = 0;
    QString ChkNo;
    QString BankID;
    CheckState TransID = CheckState::Received;
    QDate Date_Effective;
    /// In the line's currency.
    Decimal Amount;
    Decimal Amount1;
    Decimal Amount2;
    QString Remarks;
    QString EntityID;
    /// The check that this one deposits or cancels; none is taken twice.
    int SourceChkSys = 0;

    static const db::Table& table();
    bool operator==(const CACheckDtl&) const = default;
};

/// What a voucher line pays of an invoice's schedule.
struct RPPmtAllocation {
    QString SiteID;
    int CATRSys = 0;
    int CA_DetSys = 0;
    int No_ = 0;
    QString SchSiteID;
    int SchSys = 0;
    int SchNo_ = 0;
    /// In the line's currency.
    Decimal Amount;
    QString TrNo;
    /// "1" when it was made from a check's movement.
    QString FromMovt;

    static const db::Table& table();
    bool operator==(const RPPmtAllocation&) const = default;
};

std::vector<const db::Table*> voucherTables();

} // namespace books
