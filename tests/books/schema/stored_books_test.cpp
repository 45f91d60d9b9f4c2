/*
 * Puts rows straight into a scratch database and checks what the schema itself does with them:
 * what its views add up, what it refuses to delete, and what follows a delete or a rename. The
 * fixture's constructor stores the rows that others name; addJournal and addVoucher then store a
 * header ahead of its lines. The tests read views and tables back and compare them with figures
 * worked out by hand.
 */
#include "books/records/accounts.h"
#include "books/records/balances.h"
#include "books/records/cash_masters.h"
#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_views.h"
#include "books/records/journals.h"
#include "books/records/other_modules.h"
#include "books/records/periods.h"
#include "books/records/rates.h"
#include "books/records/statements.h"
#include "books/records/templates.h"
#include "books/records/voucher_views.h"
#include "books/records/vouchers.h"
#include "books/schema/schema.h"
#include "support/scratch_database.h"

namespace books {
namespace {

constexpr int cash = 1;
constexpr int sales = 2;
constexpr int advances = 3;

/// Rows are written directly, without the routines, so that only the schema is under test.
class StoredBooks : public support::OnBothEngines {
protected:
    StoredBooks()
    {
        // Rows go in ahead of those that name them, currency and entity before the accounts, so
        // that a foreign key finds its target. BU is the one journal type marked as a budget.
        db->insert(KXCurrency{.CurrencyID = "IDR"});
        db->insert(KXSite{.SiteID = "HO"});
        db->insert(KXPeriod{.PeriodID = 1});
        db->insert(KXEntity{.EntityID = "01"});
        db->insert(GLJournalType{.JournalType = "GJ"});
        db->insert(GLJournalType{.JournalType = "BU", .Budget_ = true});
        db->insert(GLCostCenterNames{.No_ = 1});
        db->insert(GLCostCenter{.CC_No = 1, .CC_ID = "A"});
        addAccount(cash, "A");
        addAccount(sales, "R");
        addAccount(advances, "A");
    }

    void addAccount(int id, const QString& type)
    {
        db->insert(GLCOA{.COAID = id,
                         .Code = QString::number(id),
                         .EntityID = "01",
                         .CurrencyID = "IDR",
                         .AccType = type});
    }

    /// Each amount is a line on the cash account, a credit when negative, and is doubled and trebled in the
    /// working currencies.
    void addJournal(GLTRHdr header, const std::vector<int>& amounts)
    {
        header.SiteID = "HO";
        header.EntityID = "01";
        header.PeriodID = 1;
        db->insert(header);
        GLTRDtl line{
            .SiteID = "HO", .GLTRSys = header.GLTRSys, .PeriodID = 1, .COAID = cash, .CurrencyID = "IDR"};
        for (const int amount : amounts) {
            // One row object is reused under a rising line number. An amount of -30 becomes a C
            // line of 30, 60 and 90; a zero would count as a debit.
            ++line.GLDetSys;
            line.DC = amount < 0 ? "C" : "D";
            line.Amount = std::abs(amount);
            line.Amount1 = line.Amount * 2;
            line.Amount2 = line.Amount * 3;
            db->insert(line);
        }
    }

    void addVoucher(CATRHdr header, const std::vector<std::pair<int, int>>& accountsAndAmounts)
    {
        header.SiteID = "HO";
        header.PeriodID = 1;
        db->insert(header);
        int line = 0;
        for (const auto& [account, amount] : accountsAndAmounts)
            db->insert(CATRDtl{.SiteID = "HO",
                               .CATRSys = header.CATRSys,
                               .CA_DetSys = ++line,
                               .COAID = account,
                               .AmountCA = amount});
    }

    vGLSumSubs sums(const db::Table& view)
    {
        vGLSumSubs row;
        db->readByKey(view, {1, cash}, db::Lock::None, &row);
        return row;
    }

    template <class R>
    void expectInUse(const R& record)
    {
        // A delete that succeeds fails the test, and so does one refused for another reason than
        // InUse.
        try {
            db->remove(record);
            ADD_FAILURE() << R::table().name.toStdString() << " was deleted";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.kind(), db::Error::Kind::InUse) << error.what();
        }
    }

    support::ScratchDatabase db{engine(), schema()};
};

TEST_P(StoredBooks, JournalViewsSortAmountsBySideAndState)
{
    // Journal 1 has debits of 100 + 5 = 105 and a credit of 30. Doubled that is 210 and 60,
    // trebled 315 and 90, and the nets are 210 - 60 = 150 and 315 - 90 = 225. The void journal's
    // 1000 must be in none of the three sums, and journal 5, without lines, must still get a row
    // of zeros.
    addJournal({.GLTRSys = 1, .JournalType = "GJ", .Posted = true}, {100, 5, -30});
    addJournal({.GLTRSys = 2, .JournalType = "GJ"}, {-7});
    addJournal({.GLTRSys = 3, .JournalType = "GJ", .Void_ = true}, {1000});
    addJournal({.GLTRSys = 4, .JournalType = "BU"}, {40});
    addJournal({.GLTRSys = 5}, {});
    db->insert(GLTRCCDtl{"HO", 1, 3, 1, "A", true, 100, 30, 60, 90});

    EXPECT_EQ(db->get<vGLTRDtl>("HO", 1, 3), (vGLTRDtl{"HO", 1, 3, 0, 30, 0, 60, 0, 90}));
    EXPECT_EQ(db->get<vGLTRCCDtl>("HO", 1, 3, 1, "A"), (vGLTRCCDtl{"HO", 1, 3, 1, "A", 0, 60, 0, 90}));
    EXPECT_EQ(db->get<VSUMGLTRDTL>("HO", 1), (VSUMGLTRDTL{"HO", 1, 105, 30, 210, 60, 315, 90, 150, 225}));
    EXPECT_EQ(db->get<VSUMGLTRDTL>("HO", 5), (VSUMGLTRDTL{"HO", 5}));
    EXPECT_EQ(db->count<vGLSubsidiary>(), 5);
    EXPECT_EQ(sums(vGLSumSubs::posted()), (vGLSumSubs{1, cash, 105, 30, 210, 60, 315, 90}));
    EXPECT_EQ(sums(vGLSumSubs::unposted()), (vGLSumSubs{1, cash, 0, 7, 0, 14, 0, 21}));
    EXPECT_EQ(sums(vGLSumSubs::budget()), (vGLSumSubs{1, cash, 40, 0, 80, 0, 120, 0}));
}

TEST_P(StoredBooks, SummariesAreDebitPositiveForEveryAccountType)
{
    for (const int account : {cash, sales}) {
        // A beginning is stored in the account's own direction and turned debit-positive by the
        // view. Cash ends at 100 + 20 - 50 = 70, while sales starts at -100 and ends at -100 + 20
        // - 50 = -130.
        db->insert(GLBalance{account, 1, 0, 0, 0, 100, 20, 50, 10, 2, 5});
        db->insert(GLTransCCBalance{account, 1, 1, "A", 0, 0, 0, 100, 20, 50, 10, 2, 5});
    }

    EXPECT_EQ(db->all<vGLBalanceSummary>(),
              (std::vector<vGLBalanceSummary>{{cash, 1, 100, 20, 50, 70, 10, 2, 5, 7},
                                              {sales, 1, -100, 20, 50, -130, -10, 2, 5, -13}}));
    EXPECT_EQ(
        db->all<vGLCCAccountSummary>(),
        (std::vector<vGLCCAccountSummary>{{1, cash, 1, "A", "1", 100, 20, 50, 70, 10, 2, 5, 7},
                                          {1, sales, 1, "A", "2", -100, 20, 50, -130, -10, 2, 5, -13}}));
}

TEST_P(StoredBooks, ThirdsOfATemplateLineTotalExactlyOneHundred)
{
    db->insert(GLTplHdr{.TemplateID = "T"});
    db->insert(GLTplDtl{"T", 1, cash});
    for (const char* center : {"A", "B", "C"}) {
        // Center A is there from the constructor, so put is used where an insert would collide. A
        // third of 100 has no exact binary value, yet the total must compare equal to 100.
        db->put(GLCostCenter{1, center});
        db->insert(GLTplCC{"T", 1, 1, center, false, 100.0 / 3, 5});
    }

    EXPECT_EQ(db->get<vSumGLTplCC>("T", 1, 1), (vSumGLTplCC{"T", 1, 1, 100, 15}));
}

TEST_P(StoredBooks, VoucherViewsShowWhatIsStillOpen)
{
    db->insert(CACashAccounts{cash, 1});
    db->insert(CACashAccounts{advances, 4});
    // Only the line on the advances account counts as the advance, 100, while vSumCATRDtl adds the
    // cash line too and gets 109. Settled is 45 + 15 = 60 from voucher 2, without the void
    // voucher's 30.
    addVoucher({.CATRSys = 1, .TRNo = "ADV", .Approved = true, .Advance_ = true, .DocType = "2"},
               {{advances, 100}, {cash, 9}});
    addVoucher(
        {.CATRSys = 2, .TRNo = "SET", .Approved = true, .Advance_ = true, .AdvanceNo = "ADV", .DocType = "9"},
        {{sales, 45}, {sales, 15}});
    addVoucher({.CATRSys = 3, .Advance_ = true, .AdvanceNo = "ADV", .DocType = "9", .Void_ = true},
               {{sales, 30}});
    addVoucher({.CATRSys = 4, .TRNo = "PENDING", .Advance_ = true, .DocType = "2"}, {});
    db->insert(RPTransHdr{.SiteID = "HO", .Sys = 1, .CurrencyID = "IDR"});
    db->insert(RPSchedule{"HO", 1, 1, {}, 500});
    db->insert(RPSchedule{"HO", 1, 2, {}, 300});
    // Takes 45 off the first schedule, leaving 500 - 45 = 455; the second has no allocation and
    // stays at 300.
    db->insert(RPPmtAllocation{"HO", 2, 1, 1, "HO", 1, 1, 45});

    const auto open = db->all<vCAAdvance_To_Settle>();
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open[0].Amount, Decimal(100));
    EXPECT_EQ(open[0].Settled, Decimal(60));
    EXPECT_EQ(db->get<vSumCATRDtl>("HO", 1).TAmountCA, Decimal(109));
    EXPECT_EQ(db->get<vSumCATRDtl>("HO", 4), (vSumCATRDtl{"HO", 4}));
    EXPECT_EQ(db->get<vInvoiceToPay>("HO", 1, 1).Discrepancy, Decimal(455));
    EXPECT_EQ(db->get<vInvoiceToPay>("HO", 1, 2).Discrepancy, Decimal(300));
}

TEST_P(StoredBooks, WhatIsNamedStaysAndChildrenGoWithTheirParent)
{
    // Accounts name their entity and the entity now names an account, so this link is made once
    // both exist. It is all that holds the sales account, which no line uses.
    db->put(KXEntity{.EntityID = "01", .RE_ACCOUNT = sales});
    addJournal({.GLTRSys = 1, .JournalType = "GJ"}, {100});
    db->insert(GLTRCCDtl{"HO", 1, 1, 1, "A"});
    db->insert(GLTrHdrApproval{"HO", 1, 1, "ANI"});

    expectInUse(KXEntity{.EntityID = "01"});
    expectInUse(GLCOA{.COAID = sales});
    expectInUse(GLCOA{.COAID = cash});
    expectInUse(GLCostCenter{1, "A"});
    expectInUse(GLJournalType{.JournalType = "GJ"});

    // Comes last, because the journal is what holds cash, the cost center and the type above.
    // Counts cannot be negative, so a total of 0 means that lines, shares and approvals are all
    // gone.
    db->remove(GLTRHdr{"HO", 1});
    EXPECT_EQ(db->count<GLTRDtl>() + db->count<GLTRCCDtl>() + db->count<GLTrHdrApproval>(), 0);
}

TEST_P(StoredBooks, RangesFollowARenamedReportAndRow)
{
    db->insert(GLRptList{"OLD"});
    db->insert(GLRptRows{"OLD", 10});
    db->insert(GLRptRowDtl{"OLD", 10, 1, "no such code"});

    // The second update names the row under NEW, so it works only if the first rename reached the
    // rows. The range's code belongs to no account and has to survive both.
    db->update(GLRptList{"OLD"}, GLRptList{"NEW"});
    db->update(GLRptRows{"NEW", 10}, GLRptRows{"NEW", 20});

    EXPECT_EQ(db->all<GLRptRowDtl>(), (std::vector<GLRptRowDtl>{{"NEW", 20, 1, "no such code"}}));
}

ON_BOTH_ENGINES(StoredBooks);

} // namespace
} // namespace books
