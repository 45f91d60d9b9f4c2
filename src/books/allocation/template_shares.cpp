/*
 * Checks, completes and copies the allocations that templates keep. For a copy, newCopySet() gives
 * the key under which GLTplCCCopy rows are gathered, GL_CopyCostCenterTpl() writes them to a range
 * of templates, and dropCopySet() deletes them. Shares of the consolidation account are kept by
 * template, those of a line by template and LineNo. The checks read stored totals by group and
 * compare them with 100 % or with the line's fixed amount.
 */
#include "books/allocation/template_shares.h"

#include "books/allocation/allocation.h"
#include "books/allocation/cost_centers.h"

namespace books {

namespace {

constexpr int consolidationOption = 2;

/// The double nearest to the number.
double asRate(Decimal number)
{
    return double(number.units()) / Decimal::unitsPerOne;
}

std::vector<VCCDTL> groupsOf(db::Database& db, int account)
{
    return db.all<VCCDTL>(db::is(&VCCDTL::coaid, account));
}

/// The set's shares in the groups that the account has.
std::vector<Share> sharesFor(db::Database& db, int account, const std::vector<GLTplCCCopy>& set)
{
    // The Allocation is built only to use its rule for foreign groups. A set with groups 1 and 2,
    // copied to an account that has only group 1, yields the shares of group 1.
    Allocation allocation{.groups = costCenterGroups(db, account)};
    for (const GLTplCCCopy& row : set)
        allocation.shares.push_back({.group = row.CC_No, .costCenter = row.CC_ID, .percent = row.Pct});
    allocation.dropForeignGroups();
    return allocation.shares;
}

// A group with several shares is listed several times, which makes no difference to IN.
db::Sql inGroupsOf(const std::vector<Share>& shares)
{
    std::vector<core::Value> groups;
    groups.reserve(shares.size());
    for (const Share& share : shares)
        groups.emplace_back(share.group);
    return {"CC_No IN (?)", db::Sql::list(groups)};
}

void copyToConsolidation(db::Database& db, const std::vector<GLTplCCCopy>& set, const GLTplHdr& header)
{
    const std::vector<Share> shares = sharesFor(db, header.COAID1, set);
    // Deletes only in the groups that are about to be written, so the template's shares in its
    // other groups survive the copy.
    db.removeAll<GLTplCCHdr>(db::is(&GLTplCCHdr::TemplateID, header.TemplateID) && inGroupsOf(shares));
    for (const Share& share : shares)
        db.insert(GLTplCCHdr{header.TemplateID, share.group, share.costCenter, true, share.percent});
}

void copyToLine(db::Database& db, const std::vector<GLTplCCCopy>& set, const GLTplDtl& line)
{
    // A line without a fixed amount is spread over a whole of 0, as its percentages are what
    // counts.
    const Whole whole{.amounts = {hasFixedAmount(line) ? line.Amount : Decimal()}};
    const std::vector<Share> shares = spread(sharesFor(db, line.COAID, set), whole);
    db.removeAll<GLTplCC>(db::is(&GLTplCC::TemplateID, line.TemplateID) &&
                          db::is(&GLTplCC::LineNo, line.LineNo) && inGroupsOf(shares));
    for (const Share& share : shares) {
        db.insert(GLTplCC{line.TemplateID, line.LineNo, share.group, share.costCenter, true,
                          asRate(share.percent), share.amounts.amount});
    }
}

} // namespace

bool hasFixedAmount(const GLTplDtl& line)
{
    return line.FType == "FX";
}

void deriveAmount(GLTplCC& share, const GLTplDtl& line)
{
    // Pct counts in hundredths of the line: 25 on a line of 200 gives 50.
    if (hasFixedAmount(line))
        share.Amount = line.Amount.percent(Decimal::fromRate(share.Pct));
}

void derivePercent(GLTplCC& share, const GLTplDtl& line)
{
    // Not cut to four places, so that three thirds total 100 %.
    if (hasFixedAmount(line) && !line.Amount.isZero())
        share.Pct = 100 * double(share.Amount.units()) / double(line.Amount.units());
}

std::optional<VCCDTL> firstMisallocatedGroup(db::Database& db, const GLTplDtl& line)
{
    for (const VCCDTL& group : groupsOf(db, line.COAID)) {
        const auto total = db.find<vSumGLTplCC>(line.TemplateID, line.LineNo, group.cc_no);
        // A group without a total has no shares and is passed over, so a line may leave a group
        // unallocated.
        if (total && (hasFixedAmount(line) ? total->TAmount != line.Amount : total->TPct != 100))
            return group;
    }
    return std::nullopt;
}

int GLTplHdr_CheckCC(db::Database& db, const QString& templateId)
{
    for (const GLTplDtl& line : db.all<GLTplDtl>(db::is(&GLTplDtl::TemplateID, templateId))) {
        if (firstMisallocatedGroup(db, line))
            return line.LineNo;
    }
    return 0;
}

Decimal consolidationTotal(db::Database& db, const QString& templateId, int group)
{
    // A group without shares counts as 0, so consolidationIsComplete() fails on it, whereas
    // firstMisallocatedGroup() lets such a group pass.
    return db.find<VSUMGLTPLCCHDR>(templateId, group).value_or(VSUMGLTPLCCHDR{}).TPct;
}

Decimal consolidationRoom(db::Database& db, const GLTplCCHdr& stored)
{
    // The total already contains the stored share, which is therefore added back. With a total of
    // 90, of which this share holds 30, it may take up to 40; a new share, with a Pct of 0, may
    // take 10.
    return 100 - consolidationTotal(db, stored.TemplateID, stored.CC_No) + stored.Pct;
}

bool consolidationIsComplete(db::Database& db, const QString& templateId, int account)
{
    return std::ranges::all_of(costCenterGroups(db, account), [&](int group) {
        // Rounding lets three shares of 33.3333 pass, since 99.9999 becomes 100.00. An account
        // without groups is complete.
        return consolidationTotal(db, templateId, group).rounded(2) == 100;
    });
}

int newCopySet(db::Database& db)
{
    return db.transact([&] { return db.nextId("GLTplCCCopy"); });
}

int copySetTotal(db::Database& db, int set, int group)
{
    return db.find<vSumGLTplCCCopy>(set, group).value_or(vSumGLTplCCCopy{}).TPct;
}

void dropCopySet(db::Database& db, int set)
{
    db.transact([&] { db.removeAll<GLTplCCCopy>(db::is(&GLTplCCCopy::SessionID, set)); });
}

Outcome GL_CopyCostCenterTpl(db::Database& db, int set, const QString& first, const QString& last,
                             CopyTarget target)
{
    return db.transact([&]() -> Outcome {
        const auto rows = db.all<GLTplCCCopy>(db::is(&GLTplCCCopy::SessionID, set));
        // An empty set needs its own test: it has no total that could differ from 100.
        if (rows.empty() || db.any<vSumGLTplCCCopy>(db::Sql("SessionID = ? AND TPct <> 100", set)))
            return Refusal::SplitsIncomplete;
        // Both ends belong to the range. If `first` sorts after `last`, no template matches and
        // the copy succeeds without a change.
        const db::Sql inRange("TemplateID BETWEEN ? AND ?", first, last);
        // The headers are selected for CopyTarget::Lines too, because this select takes the lock
        // under which the lines are rewritten.
        for (const GLTplHdr& header : db.select<GLTplHdr>({.where = inRange, .lock = db::Lock::Exclusive})) {
            if (target != CopyTarget::Lines && header.Option_ == consolidationOption)
                copyToConsolidation(db, rows, header);
        }
        if (target != CopyTarget::Consolidation) {
            for (const GLTplDtl& line : db.all<GLTplDtl>(inRange && "COAID IN (SELECT COAID FROM GLCOACC)"))
                copyToLine(db, rows, line);
        }
        return {};
    });
}

std::optional<TemplateFault> firstFaultyCostCenterTemplate(db::Database& db, int account)
{
    const std::vector<VCCDTL> groups = groupsOf(db, account);
    for (const KXCCTpl& header : db.all<KXCCTpl>(db::is(&KXCCTpl::COAID, account))) {
        // Tested before the groups, since a template without lines has no totals and would pass
        // the loop below.
        if (!db.any<KXCCTplDtl>(db::Sql("TemplateID = ? AND COAID = ?", header.TemplateID, account)))
            return TemplateFault{header};
        for (const VCCDTL& group : groups) {
            const auto total = db.find<VSUMKXCCTPLDTL>(header.TemplateID, account, group.cc_no);
            if (total && total->TPct != 100)
                return TemplateFault{header, group};
        }
    }
    return std::nullopt;
}

} // namespace books
