#pragma once

// The cash module's masters, which vouchers name.

#include "books/records/journal_types.h"

namespace books {

struct CACashAccounts {
    int COAID = 0;
    /// The kind of account; 4 holds employees' advances.
    int CB_ = 0;

    static const db::Table& table();
    bool operator==(const CACashAccounts&) const = default;
};

struct CATrType {
    QString TRType;
    /// Gives its vouchers their entity and currency.
    int COAID = 0;
    QString Description;
    /// The kind of its vouchers, as in CATRHdr.
    QString DocType = "1";
    QString AppSetID;
    QString XRType;
    /// Any mode but Manual draws the number from CANumbering.
    NumberingMode Numbering = NumberingMode::NotChosen;
    /// Never offered for a new voucher.
    bool System_ = false;
    /// Its vouchers carry checks.
    bool Checks_ = false;

    static const db::Table& table();
    bool operator==(const CATrType&) const = default;
};

struct CATrTypeUsers {
    QString TRType;
    QString LoginID;

    static const db::Table& table();
    bool operator==(const CATrTypeUsers&) const = default;
};

struct CANumbering {
    QString TRType;
    /// Year and month.
    QString SeqSet;
    int NextNo = 0;

    static const db::Table& table();
    bool operator==(const CANumbering&) const = default;
};

/// An account that a voucher line may be booked against.
struct CAContraAccList {
    QString ListID;
    int COAID = 0;
    QString Description;
    /// 1 payables, 2 receivables, 0 neither.
    int ListKind = 0;
    /// Its lines are paid against invoices.
    bool AllowAllocation = false;
    /// A line's text leaves the account's description out.
    bool NoAccDesc = false;

    static const db::Table& table();
    bool operator==(const CAContraAccList&) const = default;
};

struct CABanks {
    QString BankID;
    QString Description;

    static const db::Table& table();
    bool operator==(const CABanks&) const = default;
};

/// The contra lists of receipts.
struct CACRContraAccList {
    QString ListID;
    int COAID = 0;
    QString Description;
    int ListKind = 0;
    bool AllowAllocation = false;
    bool NoAccDesc = false;

    static const db::Table& table();
    bool operator==(const CACRContraAccList&) const = default;
};

/// The transaction types of all modules. A cash type has the module "CA" and its DocType as Transcode.
struct vKXAllTrType {
    QString TrType;
    QString TR;
    int Transcode = 0;
    int System_ = 0;

    static const db::Table& table();
    bool operator==(const vKXAllTrType&) const = default;
};

std::vector<const db::Table*> cashMasterTables();

} // namespace books
