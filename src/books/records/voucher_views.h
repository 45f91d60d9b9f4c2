#pragma once

// What the voucher editors and their lookups read.

#include "books/records/record.h"

namespace books {

/// A voucher's plain totals, whatever the lines' sides; zeros when it has no lines.
struct vSumCATRDtl {
    QString SiteID;
    int CATRSys = 0;
    Decimal TAmountCA;
    Decimal TAmount1;
    Decimal TAmount2;
    Decimal TAmount;

    static const db::Table& table();
    bool operator==(const vSumCATRDtl&) const = default;
};

/// The totals of each line that has checks.
struct vSumCACheckDtl {
    QString SiteID;
    int CATRSys = 0;
    int CA_DetSys = 0;
    int Checks = 0;
    Decimal TAmount;
    Decimal TAmount1;
    Decimal TAmount2;

    static const db::Table& table();
    bool operator==(const vSumCACheckDtl&) const = default;
};

/// The approved advances that are not void, the fully settled ones among them.
struct vCAAdvance_To_Settle {
    QString TRNo;
    QString SiteID;
    int CATRSys = 0;
    QString EntityID;
    QString TRType;
    QDate TRDate;
    QString EmployeeID;
    /// Of its lines on advance accounts, in the cash account's currency.
    Decimal Amount;
    /// By the settlements that name it and are not void, approved or not.
    Decimal Settled;

    static const db::Table& table();
    bool operator==(const vCAAdvance_To_Settle&) const = default;
};

/// Each schedule with its invoice.
struct vInvoiceToPay {
    QString SiteID;
    int Sys = 0;
    int No_ = 0;
    QString TRNo;
    QDate Duedate;
    QString TRManualRef;
    QString CustomerID;
    QString SupplierID;
    QString CurrencyID;
    Decimal Amount;
    /// What is still open: Amount less its allocations.
    Decimal Discrepancy;
    QString OrderNo;
    QString ShipNo;

    static const db::Table& table();
    bool operator==(const vInvoiceToPay&) const = default;
};

std::vector<const db::Table*> voucherViews();

} // namespace books
