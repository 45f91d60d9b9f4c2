#pragma once

#include "books/allocation/allocation.h"
#include "books/records/cash_masters.h"
#include "books/records/journals.h"
#include "books/vouchers/lines.h"

// Whole vouchers written by a routine, and the journals through which the ledger knows them. This is the
// cash module's work; sample books need it done.

namespace books {

/// Stores the type for these logins, with its cash account and the system journal type of the same code.
/// `accountKind` is the account's CB_, if it is not a cash account yet.
void addVoucherType(db::Database& db, const CATrType& type, const QStringList& logins, int accountKind = 0);

struct VoucherDraftLine {
    /// As addVoucherLine() reads it. Without a side, the amount's sign gives it.
    CATRDtl line;
    /// As addCheck() reads them. They give the line its amount, except in a single-entry receipt.
    std::vector<CACheckDtl> checks;
    /// Groups, cost centers and percentages. A group without any goes to the account's default.
    std::vector<Share> splits;
};

struct VoucherDraft {
    /// Kind and entity come from TRType, the rates from TRDate. An empty TRNo takes the type's next number.
    CATRHdr header;
    std::vector<VoucherDraftLine> lines;
    LineSigns signs = LineSigns::BySide;
};

/// Stores the voucher with its number and its pending approval rows, and returns its header.
CATRHdr createVoucher(db::Database& db, const VoucherDraft& draft);
/// Every approver approves in turn. A fault is thrown. Returns the stored header.
CATRHdr approveByAll(db::Database& db, const VoucherKey& voucher, LineSigns signs = LineSigns::BySide);

/// The approved, unposted system journal of a voucher, under its number: its lines against its cash account.
GLTRHdr createVoucherJournal(db::Database& db, const VoucherKey& voucher, const QString& batch,
                             LineSigns signs = LineSigns::BySide);

} // namespace books
