#pragma once

#include "books/outcome.h"
#include "db/database.h"

// Approval of any kind of document. These routines know the rows, the rule and the order of approvers.
// What else a document must meet is its own module's to test: that module calls the writing ones inside
// its transaction, behind its gate.

namespace books {

/// Where a kind of document keeps its approval. The header has SiteID, the id column and Approved; the rows
/// have SiteID, the id column and the columns of ApprovalRow.
struct DocumentKind {
    /// "GL" or "CA", for the exception log.
    QString module;
    /// What the exception log calls the document's number.
    QString numberLabel;
    /// The width to which the exception log pads the number with blanks, as its field holds it; 0 for none.
    int numberWidth = 0;
    QString headers;
    QString rows;
    QString id;
    /// SQL over the header `h`: the key of the rule that governs it, or NULL; and the condition that it is
    /// void.
    QString rule;
    QString isVoid;
};

struct Document {
    const DocumentKind& kind;
    QString site;
    int id = 0;
};

struct ApprovalRow {
    int ApproverNo = 0;
    QString ApproverID;
    int GroupNo = 0;
    bool Approved = false;
    QDate ApprovedDate;
};

/// Who unapproves. A supervisor may withdraw anybody's approval.
struct Actor {
    QString login;
    bool isSupervisor = false;
};

/// Tells the exception log that `login` withdrew an approval of the document numbered `number`: as the
/// approver of the row, or as a supervisor who withdrew another's.
void logUnapproval(db::Database& db, const DocumentKind& kind, const QString& number, const QString& login,
                   bool ownRow);

/// In the order of approval.
std::vector<ApprovalRow> approvalRows(db::Database& db, const Document& document);
std::optional<ApprovalRow> approvalRowOf(db::Database& db, const Document& document, const QString& login);

/// Whether approval is under way: one of the rows is approved.
bool GETDETAILAPPROVED(db::Database& db, const Document& document);
/// The key of the KXApprovalSetDtl row that governs the document, or 0.
int GetPK_Approval(db::Database& db, const Document& document);
/// The set's rule with the highest bound that the absolute amount reaches, or 0.
int approvalRuleForAmount(db::Database& db, const QString& approvalSet, core::Decimal amount);

/// False only under a sequential rule by group, while a lower group is not done: all its rows, or under a
/// partial rule one.
bool KX_AllowedToApprove(db::Database& db, const Document& document, int group);
/// False while a higher group has an approved row.
bool KX_AllowedToUnapprove(db::Database& db, const Document& document, int group);

/// Replaces the rows by pending ones for the approvers of the document's rule. It does nothing once the
/// document or one of its rows is approved.
void createApprovalRows(db::Database& db, const Document& document);

/// How the order of a sequential rule is enforced. The windows differ in this.
enum class OrderCheck {
    /// By group or by user, as the rule says.
    AsRuled,
    /// The same, but an approver of group 1 never waits for another group.
    FirstGroupPasses,
    /// Also under a rule by group, the approver before must have approved.
    AlwaysByUser,
};

/// UserMustApproveFirst or GroupMustApproveFirst unless it is this row's turn.
Outcome checkApprovalOrder(db::Database& db, const Document& document, const ApprovalRow& row,
                           OrderCheck check = OrderCheck::AsRuled);
/// UserMustUnapproveFirst or GroupMustUnapproveFirst while a later approval rests on this row.
Outcome checkUnapprovalOrder(db::Database& db, const Document& document, const ApprovalRow& row);

/// Approves the login's own row as of today, and lets the header's Approved follow. Refuses with NotApprover
/// and as checkApprovalOrder() does. A row that is approved already stays as it is.
Outcome approveRow(db::Database& db, const Document& document, const QString& login,
                   OrderCheck check = OrderCheck::AsRuled);

/// Withdraws the approval of that row, lets the header follow, and enters it in the exception log under the
/// document's `number`. Refuses with NotApprover and as checkUnapprovalOrder() does. A pending row stays as
/// it is.
Outcome unapproveRow(db::Database& db, const Document& document, int approverNo, const Actor& actor,
                     const QString& number);

// The same rules for work on many documents at once

/// A condition on the header `h` and its row `a`: KX_AllowedToApprove() holds for the row's group.
db::Sql groupMayApprove(const DocumentKind& kind);
/// A condition on the same: the rule is not sequential, or the approver before has approved.
db::Sql userMayApprove(const DocumentKind& kind);
/// Sets Approved on the headers `h` that meet the condition: when all their rows are approved, or under a
/// partial rule its minimum, and never when void. A document without rows keeps its flag.
void recomputeApproved(db::Database& db, const DocumentKind& kind, const db::Sql& headers);

} // namespace books
