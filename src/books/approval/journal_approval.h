#pragma once

#include "books/approval/approval.h"
#include "books/journals/gate.h"

namespace books {

/// A journal is governed by the first rule of its type's approval set.
const DocumentKind& journalDocuments();
/// For GETDETAILAPPROVED(), GetPK_Approval() and the other readers of approval.h.
Document documentOf(const JournalKey& journal);

/// Makes the journal's pending rows anew, unless it or one of its rows is approved or its period is closed.
void GLCreate_GLTRHdr_Approval(db::Database& db, const JournalKey& journal);

/// Approves the login's row. Refuses with JournalState::whyNotApprovable(); while the journal is not approved
/// yet, with SplitsIncomplete or DefaultCostCenter; and then as approveRow() does.
///
/// The forms and the budget list check the order AsRuled, the general list FirstGroupPasses, and the pending
/// list AlwaysByUser; for the pending list an unbalanced journal is refused only once the cost centers and
/// the order have passed.
Outcome approveJournal(db::Database& db, const JournalKey& journal, const QString& login,
                       OrderCheck check = OrderCheck::AsRuled);

/// Refuses with JournalState::whyNotApprovable(), and then as unapproveRow() does. The general form sets
/// "GL_UnapprovedTransaction" in a transaction around this call.
Outcome unapproveJournal(db::Database& db, const JournalKey& journal, int approverNo, const Actor& actor);

/// A journal that waits for one approver, whose turn it is as far as groups go. It is balanced, and
/// neither approved nor void.
struct PendingApproval : GLTRHdr {
    int ApproverNo = 0;
    QString ApproverID;
    int GroupNo = 0;

    static const db::Table& table();
};

struct PendingScope {
    QString firstSite;
    QString lastSite;
    QString firstEntity;
    QString lastEntity;
    int period = 0;
    QString login;

    /// Selects the rows of PendingApproval that the login's list shows.
    db::Sql condition() const;
};

/// Approves the pending rows of the scope that also meet `locator`, the list's own search condition, and
/// skips those that approveJournal() would refuse. In a closed period it does nothing. Returns how many it
/// approved.
int GL_ApproveAll(db::Database& db, const PendingScope& scope, const db::Sql& locator = {});

} // namespace books
