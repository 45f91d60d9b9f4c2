/*
 * Tests the cost center shares kept in templates, on consolidation headers and on template lines:
 * when they count as complete, and how a prepared set is copied to a range of templates. A set is
 * a group of GLTplCCCopy rows under one session number, which GL_CopyCostCenterTpl is given
 * together with the range and the target. Results are read back as short texts from the whole
 * table, so a change to a template outside the range shows up too.
 */
#include "books/allocation/template_shares.h"
#include "support/company_test.h"
#include "support/matchers.h"

using namespace books;
using testing::ElementsAre;

namespace {

class TemplateShares : public support::CompanyTest {
protected:
    GLTplDtl addLine(const QString& id, int number, const QString& account, const QString& kind,
                     Decimal amount = {})
    {
        const GLTplDtl line{.TemplateID = id,
                            .LineNo = number,
                            .COAID = company.account(account).COAID,
                            .Amount = amount,
                            .FType = kind};
        db.insert(line);
        return line;
    }

    void addConsolidation(const QString& id, const QString& account)
    {
        db.insert(GLTplHdr{.TemplateID = id, .Option_ = 2, .COAID1 = company.account(account).COAID});
    }

    // Takes the rows by value in order to stamp each with the new number; the 0 given by the tests
    // is overwritten. An empty list still yields a number, one with no rows behind it.
    int copySet(std::vector<GLTplCCCopy> rows)
    {
        const int set = newCopySet(db);
        for (GLTplCCCopy& row : rows) {
            row.SessionID = set;
            db.insert(row);
        }
        return set;
    }

    QStringList consolidations()
    {
        QStringList texts;
        for (const GLTplCCHdr& share : db.all<GLTplCCHdr>())
            texts << QString("%1 %2 %3%").arg(share.TemplateID, share.CC_ID, share.Pct.toString());
        return texts;
    }

    QStringList lineShares()
    {
        QStringList texts;
        for (const GLTplCC& share : db.all<GLTplCC>())
            texts << QString("%1 %2 %3% %4")
                         .arg(share.TemplateID, share.CC_ID)
                         .arg(share.Pct)
                         .arg(share.Amount.toString());
        return texts;
    }
};
ON_BOTH_ENGINES(TemplateShares);

TEST_P(TemplateShares, AFixedLineIsJudgedByItsAmountsAndAnyOtherByItsPercentages)
{
    db.insert(GLTplHdr{.TemplateID = "T"});
    addLine("T", 1, "Travel", "FA");
    const GLTplDtl fixed = addLine("T", 2, "Salaries", "FX", 900);
    for (const char* costCenter : {"ADM", "OPS", "SLS"}) {
        GLTplCC third{.TemplateID = "T", .LineNo = 2, .CC_No = 1, .CC_ID = costCenter, .Amount = 300};
        derivePercent(third, fixed);
        db.insert(third);
        EXPECT_EQ(GLTplHdr_CheckCC(db, "T"), costCenter == QString("SLS") ? 0 : 2);
    }
    // The three shares keep their 300 each, which no longer match a line of 0, whatever their
    // percentages say.
    company.change(fixed, [](GLTplDtl& line) { line.Amount = 0; });
    EXPECT_EQ(GLTplHdr_CheckCC(db, "T"), 2);

    GLTplCC share{.Pct = 25, .Amount = 10};
    derivePercent(share, company.reread(fixed));
    // No percentage can be worked out from 10 on a line of 0, so the 25 is left as it was.
    EXPECT_EQ(share.Pct, 25);

    company.change(fixed, [](GLTplDtl& line) { line.FType = "FA"; });
    // The rows are unchanged. As FA the line goes by percentages, and three shares of a third make
    // it whole.
    EXPECT_EQ(GLTplHdr_CheckCC(db, "T"), 0);
}

TEST_P(TemplateShares, ACopyReplacesOnlyItsOwnGroupsAndOnlyThoseThatTheAccountHas)
{
    addConsolidation("A", "Salaries");
    addConsolidation("B", "Rent");
    addConsolidation("C", "Travel");
    addLine("A", 1, "Rent", "FA");
    addLine("B", 1, "Salaries", "FX", Decimal::of("100.0001"));
    addLine("C", 1, "Travel", "FA");
    db.insert(GLTplCCHdr{"A", 1, "SLS", true, 100});
    db.insert(GLTplCCHdr{"A", 2, "P1", true, 100});
    db.insert(GLTplCC{"B", 1, 1, "SLS", true, 100});
    const int halves = copySet({{0, 1, "ADM", 50}, {0, 1, "OPS", 50}});

    ASSERT_TRUE(GL_CopyCostCenterTpl(db, halves, "A", "B", CopyTarget::Consolidation));
    // SLS gives way to the two halves because the set covers group 1, and P1 stays because it does
    // not cover group 2. B gets nothing, as Rent has no cost center groups.
    EXPECT_THAT(consolidations(), ElementsAre("A ADM 50%", "A OPS 50%", "A P1 100%"));
    EXPECT_THAT(lineShares(), ElementsAre("B SLS 100% 0"));

    ASSERT_TRUE(GL_CopyCostCenterTpl(db, halves, "B", "C", CopyTarget::Lines));
    // Half of 100.0001 rounds to 50.0001, so the last share takes the remaining 50. The line of C
    // has no amount and gets percentages alone.
    EXPECT_THAT(lineShares(), ElementsAre("B ADM 50% 50.0001", "B OPS 50% 50", "C ADM 50% 0", "C OPS 50% 0"));
    EXPECT_EQ(consolidations().size(), 3);
}

TEST_P(TemplateShares, GroupsThatMiss100PercentDoNotCancelOut)
{
    addConsolidation("A", "Salaries");
    // 90 and 110 add up to 200, as two full groups would, so each group has to be judged alone. A
    // set without rows is refused the same way.
    for (const int set : {copySet({}), copySet({{0, 1, "ADM", 90}, {0, 2, "P1", 110}})})
        EXPECT_EQ(GL_CopyCostCenterTpl(db, set, "A", "A", CopyTarget::Both), Refusal::SplitsIncomplete);
    // A refused copy leaves nothing behind.
    EXPECT_TRUE(consolidations().isEmpty());
}

} // namespace
