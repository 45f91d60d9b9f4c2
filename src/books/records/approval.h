#pragma once

// Approval sets: who must approve a journal or a voucher.

#include "books/records/record.h"

namespace books {

struct KXApprovalSet {
    QString AppSetID;
    QString Description;

    static const db::Table& table();
    bool operator==(const KXApprovalSet&) const = default;
};

/// One rule of a set. A journal uses the set's first rule, a voucher the highest bound that it reaches.
struct KXApprovalSetDtl {
    QString AppSetID;
    int AppSetDtlID = 0;
    /// The least absolute total, in the first working currency, that the rule governs.
    Decimal FromAmount;
    bool Sequential_ = false;
    /// Minimal approvals are enough.
    bool Partial_ = false;
    int Minimal = 0;
    /// The sequence runs between groups, not between single approvers.
    bool ByGroup_ = false;

    static const db::Table& table();
    bool operator==(const KXApprovalSetDtl&) const = default;
};

/// An approver of a rule. They act in the order of GroupNo, SeqNo and LoginID.
struct KXApprovalSetUsers {
    int AppSetDtlID = 0;
    QString LoginID;
    int GroupNo = 0;
    int SeqNo = 0;

    static const db::Table& table();
    bool operator==(const KXApprovalSetUsers&) const = default;
};

std::vector<const db::Table*> approvalTables();

} // namespace books
