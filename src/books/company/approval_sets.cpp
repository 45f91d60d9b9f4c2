/*
 * Stores an approval set as the set itself, its rules and their approvers. Both writers pass the
 * whole input through check() before they open a transaction, then write the set and let
 * storeRules() bring the stored rules in line with the given list. Rules are matched by id and
 * keep it, while their approvers are deleted and written anew.
 */
#include "books/company/approval_sets.h"

#include <set>

namespace books {
namespace {

void check(const KXApprovalSet& set, const std::vector<RuleWithApprovers>& rules)
{
    if (set.AppSetID.isEmpty())
        throw core::Error("An approval set needs an id.");
    if (rules.empty())
        throw core::Error("An approval set needs a rule with at least one approver.");
    std::set<Decimal> bounds;
    for (const auto& each : rules) {
        checkRule(each);
        // insert() reports false for a bound it already holds, so of rules from 0, 500 and 500 the
        // third is refused.
        if (!bounds.insert(each.rule.FromAmount).second)
            throw core::Error("Two rules start at the same amount.");
    }
}

void storeRules(db::Database& db, const QString& setId, std::vector<RuleWithApprovers> rules)
{
    for (const auto& stored : db.all<KXApprovalSetDtl>(db::is(&KXApprovalSetDtl::AppSetID, setId)))
        if (std::ranges::none_of(
                rules, [&](const auto& each) { return each.rule.AppSetDtlID == stored.AppSetDtlID; }))
            db.remove(stored);

    for (auto& [rule, approvers] : rules) {
        rule.AppSetID = setId;
        // The list is a copy, so the caller's new rule still has id 0 afterwards; rulesOfSet()
        // tells the id it got.
        if (rule.AppSetDtlID == 0)
            rule.AppSetDtlID = db.nextId("KXApprovalSetDtl");
        db.put(rule);
        db.removeAll<KXApprovalSetUsers>(db::is(&KXApprovalSetUsers::AppSetDtlID, rule.AppSetDtlID));
        // Places are counted afresh in list order, so three approvers get 1, 2 and 3 whatever they
        // held before.
        int place = 0;
        for (const auto& approver : approvers)
            db.insert(KXApprovalSetUsers{rule.AppSetDtlID, approver.LoginID, approver.GroupNo, ++place});
    }
}

} // namespace

std::vector<RuleWithApprovers> rulesOfSet(db::Database& db, const QString& setId)
{
    std::vector<RuleWithApprovers> rules;
    for (const auto& rule :
         db.all<KXApprovalSetDtl>(db::is(&KXApprovalSetDtl::AppSetID, setId), "FromAmount, AppSetDtlID"))
        rules.push_back(
            {rule, db.all<KXApprovalSetUsers>(db::is(&KXApprovalSetUsers::AppSetDtlID, rule.AppSetDtlID),
                                              "GroupNo, SeqNo, LoginID")});
    return rules;
}

void checkRule(const RuleWithApprovers& each)
{
    const auto& [rule, approvers] = each;
    if (approvers.empty())
        throw core::Error("A rule needs at least one approver.");
    std::set<QString> logins;
    for (const auto& approver : approvers)
        if (!logins.insert(approver.LoginID).second)
            throw core::Error(approver.LoginID + " is listed twice in one rule.");
    if (rule.FromAmount.isNegative())
        throw core::Error("A rule cannot start at a negative amount.");
    // Minimal counts only when Partial_ is set. With three approvers, 1 to 3 pass, and 0 or 4 is
    // refused.
    if (rule.Partial_ && (rule.Minimal < 1 || rule.Minimal > int(approvers.size())))
        throw core::Error(QString("The approvals needed must be from 1 to %1, the number of approvers.")
                              .arg(approvers.size()));
}

void addApprovalSet(db::Database& db, const KXApprovalSet& set, const std::vector<RuleWithApprovers>& rules)
{
    check(set, rules);
    db.transact([&] {
        db.insert(set);
        storeRules(db, set.AppSetID, rules);
    });
}

void changeApprovalSet(db::Database& db, const KXApprovalSet& before, const KXApprovalSet& after,
                       const std::vector<RuleWithApprovers>& rules)
{
    check(after, rules);
    db.transact([&] {
        // The exclusive lock makes two changes of one set follow each other, so storeRules() does
        // not mix their rules.
        db.reread(before, db::Lock::Exclusive);
        db.update(before, after);
        storeRules(db, after.AppSetID, rules);
    });
}

} // namespace books
