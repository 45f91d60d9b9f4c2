/*
 * Tests the approval of stored journals: who may approve and in what order, how many approvals are
 * enough, and how they are withdrawn, listed as pending or given in bulk. A journal gets its
 * numbered approver rows when it is created, so a test sets the approvers of a type first and
 * creates its journals afterwards. Approving fills in the date on a row, and the header counts as
 * approved once the rule is met. The pending list and GL_ApproveAll take the same scope, which
 * lets the tests compare what is listed with what is accepted. Two tests go beyond single calls,
 * one with a long list and one with two connections at once.
 */
#include "books/approval/journal_approval.h"
#include "books/journals/header.h"
#include "books/journals/lines.h"
#include "books/logs/logs.h"
#include "books/records/approval.h"
#include "books/records/logs.h"
#include "core/clock.h"
#include "support/company_test.h"

#include <future>

using namespace books;
using testing::ElementsAre;

namespace {

class Approval : public support::CompanyTest {
protected:
    GLTRHdr rent(const support::Entry& entry = {})
    {
        return company.journal({{"Rent", "500"}, {"Bank", "-500"}}, entry);
    }

    Outcome approve(const GLTRHdr& journal, const QString& login, OrderCheck check = OrderCheck::AsRuled)
    {
        return attempt([&] { return approveJournal(db, journal, login, check); });
    }

    Outcome unapprove(const GLTRHdr& journal, int approverNo, const Actor& actor)
    {
        return attempt([&] { return unapproveJournal(db, journal, approverNo, actor); });
    }

    // Reads the header again, since the journal that a test holds is a copy from before the
    // approval.
    bool isApproved(const GLTRHdr& journal) { return company.reread(journal).Approved; }

    // Covers site HQ, the entities 01 to 02 and period 3. Tests that need a journal out of scope
    // use site BR, entity 03 or period 4.
    static PendingScope scopeOf(const QString& login) { return {"HQ", "HQ", "01", "02", 3, login}; }

    std::vector<int> pendingFor(const QString& login)
    {
        std::vector<int> ids;
        for (const PendingApproval& row : db.all<PendingApproval>(scopeOf(login).condition()))
            ids.push_back(row.GLTRSys);
        return ids;
    }
};
ON_BOTH_ENGINES(Approval);

TEST_P(Approval, ASequenceIsApprovedForwardsAndWithdrawnBackwards)
{
    const GLTRHdr journal = rent({.type = "GS"});
    EXPECT_EQ(approve(journal, "SUPER"), Refusal::NotApprover);
    EXPECT_EQ(approve(journal, "BUDI"), Refusal::UserMustApproveFirst);
    // The login is matched regardless of case.
    ASSERT_TRUE(approve(journal, "ani"));
    EXPECT_EQ(company.approvals(journal)[0].ApprovedDate, core::today());
    EXPECT_FALSE(isApproved(journal));

    // Creating the approval rows a second time must keep what ANI has approved, or BUDI would have
    // to wait again.
    GLCreate_GLTRHdr_Approval(db, journal);
    ASSERT_TRUE(approve(journal, "BUDI"));
    EXPECT_TRUE(isApproved(journal));

    EXPECT_EQ(unapprove(journal, 1, {"ANI"}), Refusal::UserMustUnapproveFirst);
    EXPECT_EQ(unapprove(journal, 2, {"ANI"}), Refusal::NotApprover);
    // Row 2 belongs to BUDI, so ANI was refused. The supervisor flag lets SUPER withdraw it
    // without being an approver of this journal.
    ASSERT_TRUE(unapprove(journal, 2, {"SUPER", true}));
    EXPECT_FALSE(isApproved(journal));
    ASSERT_TRUE(unapprove(journal, 1, {"ANI"}));
    EXPECT_EQ(company.approvals(journal)[0].ApprovedDate, QDate());
    EXPECT_TRUE(journalState(db, journal).editable());
    // Holds just the two withdrawals that went through; the refused attempts leave no entry.
    EXPECT_THAT(db.values<QString>("SELECT UserID || ': ' || EventStr FROM KXExceptionLog ORDER BY Sys"),
                ElementsAre("SUPER: Supervisor (SUPER) unapprove journalno: GS170300001    ",
                            "ANI: User ANI unapprove journalno: GS170300001    "));
}

TEST_P(Approval, ThePendingListTellsOfTheBalanceOnlyAfterTheCostCentersAndTheOrder)
{
    // The third line is on side 2 alone, so the journal balances in one currency and is off by
    // 0.0001 in the other.
    const std::vector<support::Line> unbalanced{
        {"Rent", "5"}, {"Bank", "-5"}, {.account = "Rent", .amount = "0.0001", .side = "2"}};
    const GLTRHdr early = company.journal(unbalanced, {.type = "GS"});
    // BUDI is second in line, yet hears of the balance first. With AlwaysByUser the order is
    // checked before the balance.
    EXPECT_EQ(approve(early, "BUDI"), Refusal::Unbalanced);
    EXPECT_EQ(approve(early, "BUDI", OrderCheck::AlwaysByUser), Refusal::UserMustApproveFirst);
    EXPECT_EQ(approve(early, "ANI", OrderCheck::AlwaysByUser), Refusal::Unbalanced);

    const GLTRHdr open = company.journal(
        {{"Travel", "5"}, {"Bank", "-5"}, {.account = "Rent", .amount = "0.0001", .side = "2"}},
        {.type = "GS", .defaultSplits = false});
    // This journal lacks its splits and its balance, and the splits are reported first.
    EXPECT_EQ(approve(open, "ANI", OrderCheck::AlwaysByUser), Refusal::SplitsIncomplete);
    EXPECT_TRUE(company.approvals(early)[0].ApprovedDate.isNull());
}

TEST_P(Approval, GroupsWaitForEachOtherButTheirMembersDoNot)
{
    company.setApprovers("GJ", {{"SUPER", 2}, {"BUDI", 1}, {"ANI", 1}, {"CLERK", 0}},
                         {.sequential = true, .byGroup = true});
    const GLTRHdr journal = rent();
    // The numbers follow the groups from 0 to 2 and not the order of the list; within group 1 BUDI
    // and ANI keep the order they were given in.
    EXPECT_THAT(db.values<QString>("SELECT ApproverNo || ApproverID FROM GLTrHdrApproval ORDER BY 1"),
                ElementsAre("1CLERK", "2BUDI", "3ANI", "4SUPER"));

    EXPECT_EQ(approve(journal, "ANI"), Refusal::GroupMustApproveFirst);
    ASSERT_TRUE(approve(journal, "CLERK"));
    // AlwaysByUser goes by the single numbers: ANI is 3 and has to wait for BUDI, who is 2, though
    // both are in group 1. The rule itself lets ANI go ahead.
    EXPECT_EQ(approve(journal, "ANI", OrderCheck::AlwaysByUser), Refusal::UserMustApproveFirst);
    ASSERT_TRUE(approve(journal, "ANI"));
    EXPECT_EQ(approve(journal, "SUPER", OrderCheck::FirstGroupPasses), Refusal::GroupMustApproveFirst);
    // Group 1 still lacks BUDI, so the journal is not listed for SUPER until that approval is in.
    EXPECT_THAT(pendingFor("SUPER"), ElementsAre());
    ASSERT_TRUE(approve(journal, "BUDI"));
    EXPECT_THAT(pendingFor("SUPER"), ElementsAre(journal.GLTRSys));
    EXPECT_EQ(unapprove(journal, 1, {"CLERK"}), Refusal::GroupMustUnapproveFirst);
    // ANI's approval stands, but belongs to the same group and does not block BUDI. CLERK was
    // blocked by the later group.
    EXPECT_TRUE(unapprove(journal, 2, {"BUDI"}));

    // CLERK in group 0 has not approved this new journal. Under the default check the same step
    // was refused above.
    EXPECT_TRUE(approve(rent(), "ANI", OrderCheck::FirstGroupPasses));
}

TEST_P(Approval, APartialRuleNeedsItsMinimumAndOneOfEachLowerGroup)
{
    company.setApprovers("GJ", {{"ANI", 1}, {"BUDI", 1}, {"SUPER", 2}},
                         {.sequential = true, .byGroup = true, .minimal = 2});
    const GLTRHdr journal = rent();
    EXPECT_EQ(approve(journal, "SUPER"), Refusal::GroupMustApproveFirst);
    EXPECT_FALSE(company.approve(journal, "BUDI").Approved);
    // BUDI and SUPER make the two that are needed, with one of them from the lower group. ANI's
    // approval is not missed, and the journal leaves ANI's list.
    EXPECT_TRUE(company.approve(journal, "SUPER").Approved);
    EXPECT_THAT(pendingFor("ANI"), ElementsAre());
    ASSERT_TRUE(unapprove(journal, 3, {"SUPER"}));
    EXPECT_FALSE(isApproved(journal));

    // A minimum of 5 with two approvers must not keep the journal from being approved.
    company.setApprovers("GJ", {{"ANI"}, {"BUDI"}}, {.minimal = 5});
    EXPECT_TRUE(company.approve(rent()).Approved);
}

TEST_P(Approval, TheStoredJournalMustBeFitForIt)
{
    const GLTRHdr unbalanced = company.journal(
        {{"Rent", "5"}, {"Bank", "-5"}, {.account = "Rent", .amount = "0.0001", .side = "2"}});
    EXPECT_EQ(approve(unbalanced, "SUPER"), Refusal::Unbalanced);
    EXPECT_EQ(approve(company.journal({{"Travel", "5"}, {"Bank", "-5"}}, {.defaultSplits = false}), "SUPER"),
              Refusal::SplitsIncomplete);
    // The splits were filled in by default here, so they are not incomplete; the refusal is for
    // the default cost center itself.
    EXPECT_EQ(approve(company.journal({{"Salaries", "5"}, {"Bank", "-5"}}), "SUPER"),
              Refusal::DefaultCostCenter);

    const GLTRHdr voided = rent();
    ASSERT_TRUE(voidJournal(db, voided, "ANI"));
    EXPECT_EQ(approve(voided, "SUPER"), Refusal::Void);

    // Sets the flag on the header without a posting run, as the flag is what the withdrawal looks
    // at. Not even a supervisor gets past it.
    const GLTRHdr posted =
        company.change(company.approve(rent()), [](GLTRHdr& header) { header.Posted = true; });
    EXPECT_EQ(unapprove(posted, 1, {"SUPER", true}), Refusal::Posted);

    const GLTRHdr late = rent();
    // Closed after the journal was entered, so the approval has to go by the state of the period
    // now.
    company.setPeriodStatus(3, 1);
    EXPECT_EQ(approve(late, "SUPER"), Refusal::PeriodClosed);
    EXPECT_EQ(GL_ApproveAll(db, scopeOf("SUPER")), 0);
}

TEST_P(Approval, ApproveAllTakesWhatTheListShowsAndApproveWouldAccept)
{
    company.setApprovers("GJ", {{"BUDI"}}, {});
    const GLTRHdr plain = rent({.manualRef = "A1"});
    const GLTRHdr inTurn = company.approve(rent({.type = "GS", .manualRef = "A2"}), "ANI");
    const GLTRHdr early = rent({.type = "GS", .manualRef = "A3"});
    const GLTRHdr onZero = company.journal({{"Salaries", "5"}, {"Bank", "-5"}}, {.manualRef = "A4"});
    const GLTRHdr unsplit =
        company.journal({{"Travel", "5"}, {"Bank", "-5"}}, {.manualRef = "A5", .defaultSplits = false});
    const GLTRHdr notSought = rent({.manualRef = "B1"});
    company.journal({{"Rent", "5"}}, {.manualRef = "A6"});
    rent({.site = "BR", .manualRef = "A7"});
    rent({.entity = "03", .manualRef = "A8"});
    rent({.period = 4, .manualRef = "A9"});
    // The list is wider than what can be approved: early still waits for ANI, onZero stands on a
    // default cost center and unsplit has no splits. The unbalanced A6 and the three journals out
    // of scope are not in it.
    EXPECT_THAT(pendingFor("BUDI"), ElementsAre(plain.GLTRSys, inTurn.GLTRSys, early.GLTRSys, onZero.GLTRSys,
                                                unsplit.GLTRSys, notSought.GLTRSys));

    // The small a also matches A1 to A5 and leaves out B1. Three of those five are refused, each
    // for its own reason, and are passed over without stopping the run.
    EXPECT_EQ(GL_ApproveAll(db, scopeOf("BUDI"), db::startsWith(db::col(&GLTRHdr::ManualRef), "a")), 2);
    EXPECT_THAT(db.values<QString>("SELECT ManualRef FROM GLTRHdr WHERE Approved = 1 ORDER BY 1"),
                ElementsAre("A1", "A2"));
    EXPECT_EQ(company.approvals(plain)[0].ApprovedDate, core::today());
}

TEST_P(Approval, ApproveAllCoversALongListOfSeveralSites)
{
    constexpr int journals = 1'200;
    // Numbers 1 to 99 go to site BR and the rest to HQ. Written directly, the journals have no
    // approver rows, so the next statement adds one for each.
    db.execute(db::Sql("WITH RECURSIVE n (id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < ?) "
                       "INSERT INTO GLTRHdr (SiteID, GLTRSys, EntityID, PeriodID, JournalType) "
                       "SELECT CASE WHEN id < 100 THEN 'BR' ELSE 'HQ' END, id, '01', 3, 'GJ' FROM n",
                       journals));
    db.execute("INSERT INTO GLTrHdrApproval (SiteID, GLTRsys, ApproverNo, ApproverID) "
               "SELECT SiteID, GLTRSys, 1, 'SUPER' FROM GLTRHdr");
    EXPECT_EQ(GL_ApproveAll(db, {"BR", "HQ", "01", "01", 3, "SUPER"}), journals);
    EXPECT_EQ(db.count<GLTRHdr>("Approved = 1"), journals);
}

TEST_P(Approval, AnEditAndAnApprovalAtOnceNeverLeaveAnApprovedJournalUnbalanced)
{
    for (int round = 0; round < 10; ++round) {
        const GLTRHdr journal = rent();
        const GLTRDtl line = company.lines(journal)[0];
        std::promise<void> connected;
        auto deleted = std::async(std::launch::async, [&] {
            // The other thread works on a connection of its own, so that two transactions really
            // meet.
            const auto own = db::connectAgain(db);
            connected.set_value();
            return bool(deleteLine(*own, line));
        });
        // Waits until the second connection is open; otherwise the time it takes to connect would
        // let the approval win every round.
        connected.get_future().wait();
        const bool approved = bool(approveJournal(db, journal, "SUPER"));
        // Exactly one of the two may succeed: an approved journal refuses the deletion, and a
        // journal that has lost a line is out of balance and refuses the approval.
        EXPECT_NE(approved, deleted.get());
    }
}

TEST_P(Approval, ARuleIsChosenByAmountButAJournalTakesTheFirst)
{
    const int first = GetPK_Approval(db, documentOf(rent()));
    db.insert(KXApprovalSetDtl{"ONE", 90, 100});
    db.insert(KXApprovalSetDtl{"ONE", 91, 1'000});
    // The journal's rule stays the first one even though two more now exist; the amount matters in
    // approvalRuleForAmount alone.
    EXPECT_EQ(GetPK_Approval(db, documentOf(rent())), first);
    EXPECT_EQ(approvalRuleForAmount(db, "ONE", 99), first);
    // The limit itself belongs to the higher rule: 99 still gives the first rule, 100 gives rule
    // 90. Below, -5'000 is taken by its size, passes 1'000 and gives rule 91.
    EXPECT_EQ(approvalRuleForAmount(db, "ONE", 100), 90);
    EXPECT_EQ(approvalRuleForAmount(db, "ONE", -5'000), 91);
    EXPECT_EQ(approvalRuleForAmount(db, "NONE", 5), 0);
}

TEST_P(Approval, TheExceptionLogIsListedByWholeDaysAndModule)
{
    const QDate day(2017, 3, 15);
    // The last millisecond before the day, its first and last moments, and the first moment after
    // it, numbered 1 to 4 in the loop. A listing of this day has to hold 2 and 3.
    const QDateTime stamps[] = {day.startOfDay().addMSecs(-1), day.startOfDay(), day.endOfDay(),
                                day.addDays(1).startOfDay()};
    int id = 0;
    for (const QDateTime& stamp : stamps)
        db.insert(KXExceptionLog{.Sys = ++id, .EventDate = stamp, .Module = "GL"});
    db.insert(KXExceptionLog{.Sys = ++id, .EventDate = day.startOfDay(), .Module = "CA"});

    const int vouchers = KX_InsertTempExceptionLog(db, day, day, "SUPER", "CA");
    const int journals = KX_InsertTempExceptionLog(db, day, day, "SUPER", "GL");
    // Both listings are in the table at this point, so this also shows that removing one session
    // leaves the other in place.
    removeTempExceptionLog(db, vouchers);
    EXPECT_THAT(db.values<int>("SELECT Sys FROM KXTempExceptionLog ORDER BY 1"), ElementsAre(2, 3));
    EXPECT_EQ(db.all<KXTempExceptionLog>().at(0).SessionID, journals);

    // The last day that can be typed has no day after it to bound the range.
    const QDate last(9999, 12, 31);
    db.insert(KXExceptionLog{.Sys = ++id, .EventDate = last.endOfDay(), .Module = "GL"});
    const int toTheEnd = KX_InsertTempExceptionLog(db, day.addDays(1), last, "SUPER", "GL");
    // Entry 4 is the first moment of the starting day, and 6 the last moment of the final day.
    EXPECT_THAT(db.values<int>(
                    db::Sql("SELECT Sys FROM KXTempExceptionLog WHERE SessionID = ? ORDER BY 1", toTheEnd)),
                ElementsAre(4, 6));
}

} // namespace
