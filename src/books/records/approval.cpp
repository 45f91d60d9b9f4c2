/*
 * Describes the approval records to the database layer: each table() builds its description on the
 * first call, and approvalTables() collects them from the set down to its approvers.
 */
#include "books/records/approval.h"

namespace books {

const db::Table& KXApprovalSet::table()
{
    using R = KXApprovalSet;
    static const db::Table table{"KXApprovalSet",
                                 "Approval set",
                                 "approval sets",
                                 {COLUMN(AppSetID).key().width(10), COLUMN(Description).width(40)}};
    return table;
}

// AppSetDtlID alone is the key, so a rule's number is unique across all sets and an approver's row
// can name the rule without its set.
const db::Table& KXApprovalSetDtl::table()
{
    using R = KXApprovalSetDtl;
    static const db::Table table{"KXApprovalSetDtl",
                                 "Approval rule",
                                 "approval rules",
                                 {COLUMN(AppSetID).width(10), COLUMN(AppSetDtlID).key(), COLUMN(FromAmount),
                                  COLUMN(Sequential_), COLUMN(Partial_), COLUMN(Minimal), COLUMN(ByGroup_)}};
    return table;
}

// A login stands once per rule. GroupNo and SeqNo are outside the key, so two approvers may share
// a position, and LoginID then settles their order.
const db::Table& KXApprovalSetUsers::table()
{
    using R = KXApprovalSetUsers;
    static const db::Table table{
        "KXApprovalSetUsers",
        "Approver",
        "approvers",
        {COLUMN(AppSetDtlID).key(), COLUMN(LoginID).key().width(12), COLUMN(GroupNo), COLUMN(SeqNo)}};
    return table;
}

std::vector<const db::Table*> approvalTables()
{
    return {&KXApprovalSet::table(), &KXApprovalSetDtl::table(), &KXApprovalSetUsers::table()};
}

} // namespace books
