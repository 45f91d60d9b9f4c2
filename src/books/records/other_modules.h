#pragma once

// What the ledger reads of the suite's other modules.

#include "books/records/record.h"

namespace books {

/// A row of KXTrType, RPTrType or PRTrType.
struct ModuleTrType {
    QString TrType;
    /// The module's code: "IN", "AR", "AP", "FA".
    QString TR;
    /// The kind of document within the module.
    int Transcode = 0;
    int System_ = 0;

    /// Of receivables and payables.
    static const db::Table& RPTrType();
    /// Of production.
    static const db::Table& PRTrType();
    /// KXTrType, of all other modules.
    static const db::Table& table();
    bool operator==(const ModuleTrType&) const = default;
};

struct INTransHdr {
    QString SiteID;
    int Sys = 0;
    QString TrNo;
    /// Of a transfer: 0 between locations, 1 for a request, 2 its receipt.
    int RO_ = 0;

    static const db::Table& table();
    bool operator==(const INTransHdr&) const = default;
};

struct INLocation {
    QString LocationID;
    /// Its work-in-process account.
    int WIP_Acc = 0;

    static const db::Table& table();
    bool operator==(const INLocation&) const = default;
};

struct FA_TRANS {
    QString SiteID;
    int Sys = 0;
    QString TRNo;

    static const db::Table& table();
    bool operator==(const FA_TRANS&) const = default;
};

/// The one row has the ID 1.
struct ARTableNames {
    int ID = 0;
    /// Receipts go to a group's ReceivableAcc, not to its DeferredAcc.
    bool UseReceivable_ = false;

    static const db::Table& table();
    bool operator==(const ARTableNames&) const = default;
};

struct ARGLGroupDtl {
    QString GLGroup;
    QString EntityID;
    int ReceivableAcc = 0;
    int DeferredAcc = 0;

    static const db::Table& table();
    bool operator==(const ARGLGroupDtl&) const = default;
};

struct ARCustomer {
    QString CustomerID;
    QString Name;
    QString Address;
    QString GLGroup;

    static const db::Table& table();
    bool operator==(const ARCustomer&) const = default;
};

struct APSupplier {
    QString SupplierID;
    QString Name;

    static const db::Table& table();
    bool operator==(const APSupplier&) const = default;
};

/// A document of receivables or payables.
struct RPTransHdr {
    QString SiteID;
    int Sys = 0;
    QString TRNo;
    /// Of one made from a voucher line, the voucher's number.
    QString TRManualRef;
    QString CustomerID;
    QString SupplierID;
    QString CurrencyID;
    QString OrderNo;
    QString ShipNo;

    static const db::Table& table();
    bool operator==(const RPTransHdr&) const = default;
};

/// The part of an invoice that falls due on one day.
struct RPSchedule {
    QString SiteID;
    int Sys = 0;
    int No_ = 0;
    QDate Duedate;
    Decimal Amount;

    static const db::Table& table();
    bool operator==(const RPSchedule&) const = default;
};

struct KXEmployee {
    QString EmployeeID;
    QString Name;
    bool EmpBlocked = false;

    static const db::Table& table();
    bool operator==(const KXEmployee&) const = default;
};

/// An entity in which an employee may take advances.
struct KXEmployeeEntities {
    QString EmployeeID;
    QString EntityID;

    static const db::Table& table();
    bool operator==(const KXEmployeeEntities&) const = default;
};

struct KXProjects {
    QString ProjectID;

    static const db::Table& table();
    bool operator==(const KXProjects&) const = default;
};

std::vector<const db::Table*> otherModuleTables();

} // namespace books
