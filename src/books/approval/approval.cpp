/*
 * Keeps approval in one row per approver and derives the header's Approved from those rows. The
 * statements are shared by all kinds of document: sql() fills in the tables, columns and
 * conditions that a DocumentKind names. approveRow() and unapproveRow() find the row, test whether
 * it is its turn, write it and have the header recomputed. The order conditions take the group or
 * approver number as SQL, so the same text serves one document with a bound value and many
 * documents with a column of the row `a`.
 */
#include "books/approval/approval.h"

#include "books/logs/logs.h"
#include "books/records/approval.h"
#include "core/clock.h"

namespace books {

namespace {

using db::Sql;

/// The statement with {headers}, {rows}, {id}, {rule} and {void} spelt for this kind of document.
template <class... Values>
Sql sql(const DocumentKind& kind, QString text, const Values&... values)
{
    // Names cannot be bound as values, so they are put into the text. The rule and void conditions
    // go in last; a {headers}, {rows} or {id} inside them would stay unreplaced.
    text.replace("{headers}", kind.headers).replace("{rows}", kind.rows).replace("{id}", kind.id);
    return Sql(text.replace("{rule}", kind.rule).replace("{void}", kind.isVoid), values...);
}

Sql isHeader(const Document& document)
{
    return sql(document.kind, "h.SiteID = ? AND h.{id} = ?", document.site, document.id);
}

// Has no table alias, unlike isHeader(), so it fits statements that name the rows table alone,
// DELETE and UPDATE among them.
Sql isRow(const Document& document)
{
    return sql(document.kind, "SiteID = ? AND {id} = ?", document.site, document.id);
}

bool headerMeets(db::Database& db, const Document& document, const Sql& condition)
{
    return db.exists(
        sql(document.kind, "SELECT 1 FROM {headers} h WHERE ?", isHeader(document) && condition));
}

// Looks for a pending row in a lower group that still holds this one back. If group 1 has one
// approved and one pending row, group 2 must wait, but under a partial rule the approved row is
// enough. Where {rule} is NULL no rule row matches, so the condition holds.
Sql groupMayApprove(const DocumentKind& kind, const Sql& group)
{
    return sql(
        kind,
        "NOT EXISTS (SELECT 1 FROM KXApprovalSetDtl r, {rows} waiting "
        "WHERE r.AppSetDtlID = {rule} AND r.Sequential_ = 1 AND r.ByGroup_ = 1 "
        "AND waiting.SiteID = h.SiteID AND waiting.{id} = h.{id} AND waiting.Approved = 0 AND waiting.GroupNo < ? "
        "AND (r.Partial_ = 0 OR NOT EXISTS (SELECT 1 FROM {rows} given WHERE given.SiteID = h.SiteID "
        "AND given.{id} = h.{id} AND given.GroupNo = waiting.GroupNo AND given.Approved = 1)))",
        group);
}

// Tests only the approver directly before: number 3 waits for 2, whatever the state of 1. Number 1
// has nobody before it and passes. This relies on the gapless numbers that createApprovalRows()
// gives.
Sql userMayApprove(const DocumentKind& kind, const Sql& approverNo)
{
    return sql(kind,
               "NOT EXISTS (SELECT 1 FROM KXApprovalSetDtl r, {rows} waiting "
               "WHERE r.AppSetDtlID = {rule} AND r.Sequential_ = 1 AND waiting.SiteID = h.SiteID "
               "AND waiting.{id} = h.{id} AND waiting.Approved = 0 AND waiting.ApproverNo + 1 = ?)",
               approverNo);
}

bool hasApprovedRow(db::Database& db, const Document& document, const Sql& condition)
{
    return db.exists(
        sql(document.kind, "SELECT 1 FROM {rows} WHERE Approved = 1 AND ?", isRow(document) && condition));
}

/// A document without a rule is approved in any order.
KXApprovalSetDtl ruleOf(db::Database& db, const Document& document)
{
    return db.find<KXApprovalSetDtl>(GetPK_Approval(db, document)).value_or(KXApprovalSetDtl{});
}

bool belongsTo(const ApprovalRow& row, const QString& login)
{
    return row.ApproverID.compare(login, Qt::CaseInsensitive) == 0;
}

void writeRow(db::Database& db, const Document& document, int approverNo, bool approved)
{
    // Withdrawing an approval also clears its date, as a null QDate is written.
    db.execute(sql(document.kind,
                   "UPDATE {rows} SET Approved = ?, ApprovedDate = ? WHERE ? AND ApproverNo = ?",
                   int(approved), approved ? core::today() : QDate(), isRow(document), approverNo));
    // Must follow the update, because the header's flag is worked out from the rows as they now
    // stand.
    recomputeApproved(db, document.kind, isHeader(document));
}

} // namespace

std::vector<ApprovalRow> approvalRows(db::Database& db, const Document& document)
{
    const Sql select = sql(
        document.kind,
        "SELECT ApproverNo, ApproverID, GroupNo, Approved, ApprovedDate FROM {rows} WHERE ? ORDER BY ApproverNo",
        isRow(document));
    std::vector<ApprovalRow> result;
    for (db::Cursor rows = db.query(select); rows.next();)
        result.push_back({rows.get<int>(0), rows.get<QString>(1), rows.get<int>(2), rows.get<bool>(3),
                          rows.get<QDate>(4)});
    return result;
}

std::optional<ApprovalRow> approvalRowOf(db::Database& db, const Document& document, const QString& login)
{
    for (const ApprovalRow& row : approvalRows(db, document)) {
        if (belongsTo(row, login))
            return row;
    }
    return std::nullopt;
}

bool GETDETAILAPPROVED(db::Database& db, const Document& document)
{
    return hasApprovedRow(db, document, {});
}

int GetPK_Approval(db::Database& db, const Document& document)
{
    return db.value<int>(sql(document.kind, "SELECT {rule} FROM {headers} h WHERE ?", isHeader(document)));
}

int approvalRuleForAmount(db::Database& db, const QString& approvalSet, core::Decimal amount)
{
    // With bounds of 0, 1000 and 5000, an amount of -1200 counts as 1200, reaches the first two
    // and gets the rule from 1000. Of rules with the same bound, the lowest AppSetDtlID wins.
    const auto rule = db.first<KXApprovalSetDtl>(
        Sql("AppSetID = ? AND FromAmount <= ?", approvalSet, amount.abs()), "FromAmount DESC, AppSetDtlID");
    return rule ? rule->AppSetDtlID : 0;
}

bool KX_AllowedToApprove(db::Database& db, const Document& document, int group)
{
    return headerMeets(db, document, groupMayApprove(document.kind, Sql("?", group)));
}

bool KX_AllowedToUnapprove(db::Database& db, const Document& document, int group)
{
    // Does not look at the rule itself; checkUnapprovalOrder() asks only under a sequential rule
    // by group.
    return !hasApprovedRow(db, document, Sql("GroupNo > ?", group));
}

void createApprovalRows(db::Database& db, const Document& document)
{
    // The rows are deleted and built anew below, which would lose any approval already given.
    if (headerMeets(db, document, "h.Approved = 1") || GETDETAILAPPROVED(db, document))
        return;
    db.execute(sql(document.kind, "DELETE FROM {rows} WHERE ?", isRow(document)));
    // Numbers the approvers from 1 across all groups: two in group 1 and one in group 2 become 1,
    // 2 and 3. The tests by user add 1 to find a neighbor, so they need this unbroken sequence.
    // Without a rule nobody is selected and the document is left with no rows.
    db.execute(sql(
        document.kind,
        "INSERT INTO {rows} (SiteID, {id}, ApproverNo, ApproverID, GroupNo) "
        "SELECT h.SiteID, h.{id}, row_number() OVER (ORDER BY u.GroupNo, u.SeqNo, u.LoginID), u.LoginID, u.GroupNo "
        "FROM {headers} h, KXApprovalSetUsers u WHERE u.AppSetDtlID = {rule} AND ?",
        isHeader(document)));
}

Outcome checkApprovalOrder(db::Database& db, const Document& document, const ApprovalRow& row,
                           OrderCheck check)
{
    // Neither test below holds anyone back unless the rule is sequential. Under a rule by user the
    // group test passes as well, so only AlwaysByUser under a rule by group can meet both.
    const bool byUser = !ruleOf(db, document).ByGroup_ || check == OrderCheck::AlwaysByUser;
    if (byUser && !headerMeets(db, document, userMayApprove(document.kind, Sql("?", row.ApproverNo))))
        return Refusal::UserMustApproveFirst;
    // This matters only if some group has a number below 1, as otherwise group 1 has no lower
    // group to wait for.
    const bool exempt = check == OrderCheck::FirstGroupPasses && row.GroupNo == 1;
    if (!exempt && !KX_AllowedToApprove(db, document, row.GroupNo))
        return Refusal::GroupMustApproveFirst;
    return {};
}

Outcome checkUnapprovalOrder(db::Database& db, const Document& document, const ApprovalRow& row)
{
    const KXApprovalSetDtl rule = ruleOf(db, document);
    if (!rule.Sequential_)
        return {};
    if (rule.ByGroup_)
        return KX_AllowedToUnapprove(db, document, row.GroupNo) ? Refusal::None
                                                                : Refusal::GroupMustUnapproveFirst;
    // Looks only at the next approver: 2 cannot withdraw while 3 is approved, and the last one is
    // free to. Approvals are thus withdrawn in reverse order.
    const bool nextHasApproved = hasApprovedRow(db, document, Sql("ApproverNo = ?", row.ApproverNo + 1));
    return nextHasApproved ? Refusal::UserMustUnapproveFirst : Refusal::None;
}

Outcome approveRow(db::Database& db, const Document& document, const QString& login, OrderCheck check)
{
    const auto row = approvalRowOf(db, document, login);
    if (!row)
        return Refusal::NotApprover;
    // Comes before the order test, so approving again succeeds without a turn and keeps the first
    // date.
    if (row->Approved)
        return {};
    Outcome inTurn = checkApprovalOrder(db, document, *row, check);
    if (inTurn)
        writeRow(db, document, row->ApproverNo, true);
    return inTurn;
}

void logUnapproval(db::Database& db, const DocumentKind& kind, const QString& number, const QString& login,
                   bool ownRow)
{
    const QString who = ownRow ? "User " + login : "Supervisor (" + login + ")";
    // The padding does not shorten a number that is longer than the width.
    KXInsert_KXExceptionLog(
        db, 0, who + " unapprove " + kind.numberLabel + ": " + number.leftJustified(kind.numberWidth),
        kind.module, "Transactions", "Approve", login);
}

Outcome unapproveRow(db::Database& db, const Document& document, int approverNo, const Actor& actor,
                     const QString& number)
{
    const std::vector<ApprovalRow> rows = approvalRows(db, document);
    const auto row = std::ranges::find(rows, approverNo, &ApprovalRow::ApproverNo);
    // A supervisor may act on another's row, but the row must exist: an unknown approver number is
    // refused for a supervisor too.
    if (row == rows.end() || !(belongsTo(*row, actor.login) || actor.isSupervisor))
        return Refusal::NotApprover;
    if (!row->Approved)
        return {};
    if (Outcome inTurn = checkUnapprovalOrder(db, document, *row); !inTurn)
        return inTurn;

    writeRow(db, document, approverNo, false);
    // Reached only after the row was written, so refused attempts and rows that were pending leave
    // no entry in the log.
    logUnapproval(db, document.kind, number, actor.login, belongsTo(*row, actor.login));
    return {};
}

Sql groupMayApprove(const DocumentKind& kind)
{
    return groupMayApprove(kind, "a.GroupNo");
}

Sql userMayApprove(const DocumentKind& kind)
{
    return userMayApprove(kind, "a.ApproverNo");
}

void recomputeApproved(db::Database& db, const DocumentKind& kind, const Sql& headers)
{
    const Sql ownRows = sql(kind, "FROM {rows} a WHERE a.SiteID = h.SiteID AND a.{id} = h.{id}");
    // The order of the cases matters. Void, or no approval at all, comes first, so a partial rule
    // with a Minimal of 0 cannot approve an untouched document. With three rows and a Minimal of
    // 2, one approval gives 0 and two give 1. The parentheses around the caller's condition keep
    // an OR in it from bypassing the last EXISTS, which spares headers that have no rows.
    db.execute(
        sql(kind,
            "UPDATE {headers} AS h SET Approved = CASE "
            "WHEN {void} OR NOT EXISTS (SELECT 1 ? AND a.Approved = 1) THEN 0 "
            "WHEN NOT EXISTS (SELECT 1 ? AND a.Approved = 0) THEN 1 "
            "WHEN EXISTS (SELECT 1 FROM KXApprovalSetDtl r WHERE r.AppSetDtlID = {rule} AND r.Partial_ = 1 "
            "AND r.Minimal <= (SELECT count(*) ? AND a.Approved = 1)) THEN 1 "
            "ELSE 0 END WHERE (?) AND EXISTS (SELECT 1 ?)",
            ownRows, ownRows, ownRows, headers, ownRows));
}

} // namespace books
