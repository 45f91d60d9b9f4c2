#pragma once

#include "books/records/approval.h"
#include "db/database.h"

namespace books {

/// One rule of an approval set with its approvers, in the order in which they act.
struct RuleWithApprovers {
    KXApprovalSetDtl rule;
    std::vector<KXApprovalSetUsers> approvers;
};

/// From the lowest bound up.
std::vector<RuleWithApprovers> rulesOfSet(db::Database& db, const QString& setId);

/// Throws core::Error unless the rule can be met: it has approvers, each once, and no fewer than it asks for.
void checkRule(const RuleWithApprovers& rule);

/// Store a set and make these its rules. A rule whose id is 0 is new; the others keep theirs, since vouchers
/// remember them. A set without a rule, or with two rules from the same amount, is refused with core::Error.
void addApprovalSet(db::Database& db, const KXApprovalSet& set, const std::vector<RuleWithApprovers>& rules);
void changeApprovalSet(db::Database& db, const KXApprovalSet& before, const KXApprovalSet& after,
                       const std::vector<RuleWithApprovers>& rules);

} // namespace books
