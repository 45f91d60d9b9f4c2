/*
 * Checks the life of a journal from the first line entered to its number, approval, renumbering,
 * voiding and deletion. A journal begins as a stored header without a number; lines are added one
 * by one and move its balances, and completeJournal checks the whole and gives the number last.
 * Edits pass the header as it was read together with the edited one, while permission is judged by
 * the stored journal. Expected refusals are compared as Refusal values, and snapshots of the
 * database show that a refused or cancelled action left nothing behind.
 */
#include "books/approval/journal_approval.h"
#include "books/journals/generated.h"
#include "books/journals/header.h"
#include "books/journals/line_splits.h"
#include "books/journals/lines.h"
#include "books/periods/close.h"
#include "books/posting/post.h"
#include "books/records/company.h"
#include "books/records/logs.h"
#include "books/records/templates.h"
#include "support/company_test.h"

using namespace books;

namespace {

// Takes decimal text, so that expected values such as 143216.4322 are exact and do not pass
// through a binary double. The order is the line's own currency, the first working currency, the
// second.
Amounts amounts(const char* own, const char* first, const char* second)
{
    return {Decimal::of(own), Decimal::of(first), Decimal::of(second)};
}

class JournalEntry : public support::CompanyTest {
protected:
    GLTRHdr begin(const support::Entry& entry = {})
    {
        return beginJournal(db, company.header(entry), "CLERK");
    }

    // Fills in only what a user would enter, in the account's own currency. Fields such as Code,
    // EntityID and GLDetSys are left to addLine.
    GLTRDtl line(const GLTRHdr& header, const QString& account, const QString& side, Decimal amount)
    {
        const GLCOA booked = company.account(account);
        return {.SiteID = header.SiteID,
                .GLTRSys = header.GLTRSys,
                .COAID = booked.COAID,
                .CurrencyID = booked.CurrencyID,
                .DC = side,
                .Amount = amount};
    }

    // addLine writes the derived fields and amounts into its argument, so the copy returned here
    // is the line as completed and can be used for later changes.
    GLTRDtl add(GLTRDtl added)
    {
        addLine(db, added, "CLERK").orThrow();
        return added;
    }

    // Passes the same header as read and as edited, so the call checks, numbers and stamps without
    // changing a field the user entered.
    Outcome complete(const GLTRHdr& header, Completing what = Completing::NewJournal)
    {
        return attempt([&] { return completeJournal(db, header, header, what, "ANI"); });
    }

    GLTRHdr rent(const support::Entry& entry = {})
    {
        return company.journal({{"Rent", "500"}, {"Bank", "-500"}}, entry);
    }
};
ON_BOTH_ENGINES(JournalEntry);

TEST_P(JournalEntry, BalancesFollowEveryLineAndTheNumberComesLast)
{
    company.setRate(3, "EUR", 14'321.5);
    const GLTRHdr header = begin();
    const GLTRDtl euros = add(line(header, "Bank EUR 02", "D", Decimal::of("10.0001")));
    // 10.0001 × 14,321.5 = 143,216.43215, rounded to four decimals. Divided by the dollar rate of
    // 10,000 this gives 14.3216.
    EXPECT_EQ(amountsOf(euros), amounts("10.0001", "143216.4322", "14.3216"));
    EXPECT_EQ(std::tie(euros.GLDetSys, euros.Code, euros.EntityID, euros.PeriodID),
              std::tuple(1, "02.1120", "02", 3));

    const GLTRDtl sales = add(line(header, "Sales", "C", 100'000));
    // Debits count as positive and credits as negative: 143,216.4322 − 100,000 = 43,216.4322, and
    // 14.3216 − 10 = 4.3216.
    EXPECT_EQ(company.reread(header).Balance1, Decimal::of("43216.4322"));
    EXPECT_EQ(company.reread(header).Balance2, Decimal::of("4.3216"));

    GLTRDtl changed = sales;
    // Side 2 books in the second currency alone, so the other two amounts drop to 0 and the
    // balance becomes 14.3216 − 4 = 10.3216.
    changed.Side_ = "2";
    changed.Amount2 = 4;
    ASSERT_TRUE(changeLine(db, sales, changed, "ANI"));
    EXPECT_EQ(amountsOf(changed), amounts("0", "0", "4"));
    EXPECT_EQ(company.reread(header).Balance2, Decimal::of("10.3216"));

    ASSERT_TRUE(deleteLine(db, euros));
    EXPECT_EQ(company.reread(header).Balance1, 0);
    EXPECT_EQ(company.reread(header).Balance2, -4);
    EXPECT_EQ(company.reread(header).JournalNo, "");

    ASSERT_TRUE(complete(header));
    EXPECT_EQ(company.reread(header).JournalNo, "GJ170300001");
    // The journal is 4 out of balance in the second currency and is completed all the same; being
    // balanced is no condition for a number.
    EXPECT_EQ(company.reread(header).Balance2, -4);
    EXPECT_EQ(company.approvals(header).size(), 1u);
}

TEST_P(JournalEntry, ACancelledJournalLeavesNothingAndAnInterruptedOneIsNumberedLater)
{
    const QString before = company.snapshot();
    const GLTRHdr cancelled = begin();
    add(line(cancelled, "Rent", "D", 5));
    // The journal has no number yet, so discarding it removes the header and its line.
    ASSERT_TRUE(discardJournal(db, cancelled));
    EXPECT_EQ(company.snapshot(), before);

    const GLTRHdr interrupted = begin();
    add(line(interrupted, "Rent", "D", 5));
    for (int time = 0; time < 2; ++time) {
        // The first pass gives the number that was still missing, the second keeps it. Completing
        // a journal again must not use up another number.
        ASSERT_TRUE(complete(company.reread(interrupted), Completing::ChangedJournal));
        EXPECT_EQ(company.reread(interrupted).JournalNo, "GJ170300001");
    }
    // Once numbered, a journal outlives discardJournal: the call succeeds, and the checks below
    // still find the header and its line.
    ASSERT_TRUE(discardJournal(db, interrupted));
    EXPECT_EQ(company.reread(interrupted).CHANGED_BY, "ANI");
    EXPECT_EQ(company.lines(interrupted)[0].Changed_by, "ANI");
}

TEST_P(JournalEntry, AnUnfinishedJournalIsRefusedAndUsesNoNumber)
{
    EXPECT_EQ(complete(begin({.type = ""})), Refusal::NoType);
    EXPECT_EQ(complete(begin({.date = QDate(2030, 1, 1)})), Refusal::NoRatePeriod);
    EXPECT_EQ(complete(begin({.batch = ""})), Refusal::NoBatch);
    EXPECT_EQ(complete(begin({.date = QDate(2017, 4, 1)})), Refusal::DateOutsidePeriod);
    EXPECT_EQ(complete(begin()), Refusal::NoLines);
    // A budget journal may be completed without lines, which the GJ journal above may not.
    EXPECT_TRUE(complete(begin({.type = "BJ"})));

    const GLTRHdr unsplit = begin();
    add(line(unsplit, "Travel", "D", 5));
    // Travel has to be divided over cost centres and this line has no splits. The outcome also
    // carries the account code, so the message can say which line is meant.
    EXPECT_EQ(complete(unsplit), Refusal::SplitsIncomplete);
    EXPECT_EQ(complete(unsplit).subject, "01.5100");

    const GLTRHdr unnumbered = begin();
    add(line(unnumbered, "Rent", "D", 5));
    company.change(db.get<GLJournalType>("GJ"), [](GLJournalType& type) { type.CL = 12; });
    EXPECT_EQ(complete(unnumbered), Refusal::NumberTooLong);
}

TEST_P(JournalEntry, OnlyAJournalThatACloseRemovedIsSaidToBeRemovedByIt)
{
    const auto gone = [](const JournalKey& key) {
        return QString("Journal HQ, %1 no longer exists.").arg(key.GLTRSys);
    };
    const auto removed = [](const JournalKey& key) {
        return QString("Journal HQ, %1 was removed when period 3 was closed.").arg(key.GLTRSys);
    };
    // The journal's row is gone by then, so the wording depends on what the key itself carries:
    // period, number and whether there were lines.
    const auto errorFor = [&](const JournalKey& key) {
        return support::errorOf([&] { journalState(db, key); });
    };
    // Deleted by a user while the period is open.
    const GLTRHdr dropped = begin();
    ASSERT_TRUE(deleteJournal(db, dropped, "ANI"));
    EXPECT_EQ(errorFor(dropped), gone(dropped));

    const GLTRHdr abandoned = begin();
    const GLTRHdr numbered = rent();
    const GLTRHdr unnumbered = begin();
    // The new variable hides the fixture's line() from its own name onward, hence the this-> here
    // and below.
    const GLTRDtl line = add(this->line(unnumbered, "Rent", "D", 5));
    const GLTRHdr withLine = company.reread(unnumbered);
    ASSERT_TRUE(deleteJournal(db, numbered, "ANI"));
    ASSERT_TRUE(deleteJournal(db, unnumbered, "ANI"));
    // The close removes the abandoned journal, which has neither a number nor lines. The two
    // journals before it were already deleted by the user.
    GLCreate_ClosePeriod(db, 3, PeriodStatus::Closed);

    GLTRDtl added = this->line(abandoned, "Rent", "D", Decimal(5));
    // line() leaves PeriodID empty, and without a period the key made from this line could not be
    // linked to the close.
    added.PeriodID = abandoned.PeriodID;
    EXPECT_EQ(support::errorOf([&] { addLine(db, added, "CLERK").orThrow(); }), removed(abandoned));
    // The false says that the journal had no lines, which together with the missing number makes
    // it one that a close removes.
    EXPECT_EQ(errorFor(JournalKey(abandoned, false)), removed(abandoned));

    // What the user deleted was numbered or had lines, as the one who held the key saw.
    for (const JournalKey& deleted :
         {JournalKey(numbered, true), JournalKey(unnumbered, true), JournalKey(line)})
        EXPECT_EQ(errorFor(deleted), gone(deleted));
    // A header row alone does not show whether its journal had lines, so its key claims no close.
    for (const GLTRHdr& header : {abandoned, withLine})
        EXPECT_EQ(errorFor(header), gone(header));
    // Without its period the key tells no more than that the journal has gone.
    EXPECT_EQ(errorFor({abandoned.SiteID, abandoned.GLTRSys}), gone(abandoned));
}

TEST_P(JournalEntry, ALineNeedsAnOpenAccountAndARate)
{
    const GLTRHdr header = begin();
    company.change(company.account("Rent"), [](GLCOA& account) { account.Blocked = true; });
    company.removeRate(3, "EUR");
    company.removeRate(3, "IDR");
    // The Bank account is in IDR and fails as well, because the first currency needs its row
    // against itself. USD still has its rate, so Bank USD goes through.
    const std::pair<QString, Refusal> cases[] = {{"Rent", Refusal::NoAccount},
                                                 {"Bank EUR", Refusal::NoRate},
                                                 {"Bank", Refusal::NoRate},
                                                 {"Bank USD", Refusal::None}};
    for (const auto& [account, refusal] : cases) {
        // addLine fills in its argument, so each case starts from a fresh line.
        GLTRDtl added = line(header, account, "D", 5);
        EXPECT_EQ(attempt([&] { return addLine(db, added, "CLERK"); }), refusal);
    }
}

TEST_P(JournalEntry, WithoutAStandardRateAGeneralJournalTakesNoLineThatNeedsOne)
{
    company.removeRate(3, "USD");
    const GLTRHdr header = begin();
    GLTRDtl rent = line(header, "Rent", "D", 5);
    EXPECT_EQ(attempt([&] { return addLine(db, rent, "CLERK"); }), Refusal::NoStandardRate);
    // A line in the first currency alone is not divided by the standard rate, so it can do without
    // one. Turning it into side B brings the need back.
    rent.Side_ = "1";
    ASSERT_TRUE(addLine(db, rent, "CLERK"));
    GLTRDtl converted = rent;
    converted.Side_ = "B";
    EXPECT_EQ(attempt([&] { return changeLine(db, rent, converted, "CLERK"); }), Refusal::NoStandardRate);

    // replaceLines takes the line although the standard rate is missing, so completing the journal
    // has to check for it again.
    ASSERT_TRUE(replaceLines(db, header, {draftLine(rent.COAID, "IDR", 5, RateTable(db, 3))}, "CLERK"));
    EXPECT_EQ(attempt([&] { return completeJournal(db, header, header, Completing::NewJournal, "CLERK"); }),
              Refusal::NoStandardRate);
}

TEST_P(JournalEntry, EveryWriteIsRefusedOnceTheStoredJournalIsReadOnly)
{
    using Closer = std::function<void(const GLTRHdr&)>;
    // Each entry brings a new journal into one read-only state. The closed period has to come
    // last, because it stays closed and the loop creates its journals in period 3. Approval by ANI
    // alone leaves the journal under approval, while approve() without a name finishes it.
    const std::pair<Refusal, Closer> states[] = {
        {Refusal::UnderApproval, [&](const GLTRHdr& header) { company.approve(header, "ANI"); }},
        {Refusal::Approved, [&](const GLTRHdr& header) { company.approve(header); }},
        {Refusal::Posted,
         [&](const GLTRHdr& header) {
             company.change(company.approve(header), [](auto& h) { h.Posted = true; });
         }},
        {Refusal::Void, [&](const GLTRHdr& header) { voidJournal(db, header, "ANI").orThrow(); }},
        {Refusal::PeriodClosed, [&](const GLTRHdr&) { company.setPeriodStatus(3, 1); }},
    };
    for (const auto& [refusal, close] : states) {
        const GLTRHdr asRead = company.journal({{"Travel", "500"}, {"Bank", "-500"}}, {.type = "GS"});
        const GLTRDtl first = company.lines(asRead)[0];
        close(asRead);

        GLTRHdr edited = asRead;
        edited.Remarks = "Too late";
        GLTRDtl editedLine = first;
        editedLine.Amount = 1;
        // All of these work from copies read before the state changed, so a check of the copy
        // would let them through. Only the stored row shows that the journal is now read-only.
        const std::function<Outcome()> writes[] = {
            [&] { return saveHeader(db, asRead, edited); },
            [&] { return completeJournal(db, asRead, edited, Completing::ChangedJournal, "BUDI"); },
            [&] { return voidJournal(db, asRead, "BUDI"); },
            [&] { return GL_ChangeTRNo(db, asRead, "NEW", "BUDI"); },
            [&] { return addLine(db, editedLine, "BUDI"); },
            [&] { return changeLine(db, first, editedLine, "BUDI"); },
            [&] { return deleteLine(db, first); },
            [&] { return replaceLines(db, asRead, {}, "BUDI"); },
            [&] { return JournalSplits(db, first).remove(1, "ADM"); },
        };
        for (const auto& write : writes)
            EXPECT_EQ(attempt(write), refusal);

        // OK stamps the journal and its lines, also when nothing was changed and also in a closed period, and
        // writes nothing else.
        const QString before = company.snapshot();
        const GLTRHdr unstamped = company.reread(asRead);
        EXPECT_TRUE(complete(asRead, Completing::ChangedJournal));
        EXPECT_EQ(company.reread(asRead).CHANGED_BY, "ANI");
        for (const GLTRDtl& stamped : company.lines(asRead))
            EXPECT_EQ(stamped.Changed_by, "ANI");
        // Puts the old stamps back on the header and, below, on the lines. If the snapshots then
        // agree, the stamps were all that completing had changed.
        company.change(company.reread(asRead),
                       [&](GLTRHdr& header) { header.CHANGED_BY = unstamped.CHANGED_BY; });
        db.execute(db::Sql("UPDATE GLTRDtl SET Changed_by = ? WHERE ?", first.Changed_by,
                           JournalKey(asRead).rows()));
        EXPECT_EQ(company.snapshot(), before);

        // The description and the printed mark can still be written in each of these states.
        // Trailing spaces are dropped on the way.
        changeLineDescription(db, first, "Taxi  ");
        markPrinted(db, asRead);
        EXPECT_EQ(company.lines(asRead)[0].Description, "Taxi");
        EXPECT_TRUE(company.reread(asRead).Printed);

        // Only a posted journal and one in a closed period keep their entity.
        GLTRHdr elsewhere = asRead;
        elsewhere.EntityID = "02";
        const bool keepsEntity = refusal == Refusal::Posted || refusal == Refusal::PeriodClosed;
        // The entity is the one field that still changes here, and it does so for a journal under
        // approval, approved or void.
        EXPECT_EQ(attempt([&] { return saveHeader(db, asRead, elsewhere); }),
                  keepsEntity ? refusal : Refusal::None);
        EXPECT_EQ(company.reread(asRead).EntityID, keepsEntity ? "01" : "02");

        // A void journal can be deleted, whereas the other four states refuse with their own
        // reason.
        EXPECT_EQ(attempt([&] { return deleteJournal(db, asRead, "BUDI"); }),
                  refusal == Refusal::Void ? Refusal::None : refusal);
    }
}

TEST_P(JournalEntry, AnApprovedJournalTakesAnotherEntityAndABudgetOrSystemOneOtherRatesButKeepsItsLines)
{
    for (const char* type : {"BJ", "SJ", "GJ"}) {
        const bool isGeneral = QString(type) == "GJ";
        const GLTRHdr asRead = company.approved({{"Rent", "500"}, {"Bank", "-500"}}, {.type = type});
        const auto lines = company.lines(asRead);
        GLTRHdr edited = asRead;
        edited.XRStdRate = 4000;
        // The extra remark makes the whole save fail, even for types that may change their rates.
        // An approved journal takes the permitted fields or nothing.
        GLTRHdr more = edited;
        more.Remarks = "Too late";
        GLTRHdr elsewhere = asRead;
        elsewhere.EntityID = "02";
        const auto save = [&](const GLTRHdr& header) {
            return attempt(
                [&] { return completeJournal(db, asRead, header, Completing::ChangedJournal, "ANI"); });
        };
        EXPECT_EQ(save(more), Refusal::Approved) << type;
        EXPECT_EQ(save(edited), isGeneral ? Refusal::Approved : Refusal::None) << type;
        EXPECT_EQ(company.reread(asRead).XRStdRate, isGeneral ? asRead.XRStdRate : 4000) << type;
        EXPECT_EQ(save(elsewhere), Refusal::None) << type;
        const GLTRHdr saved = company.reread(asRead);
        EXPECT_EQ(saved.EntityID, "02") << type;
        EXPECT_TRUE(saved.Approved) << type;
        EXPECT_EQ(saved.CHANGED_BY, "ANI") << type;
        EXPECT_EQ(company.lines(asRead).size(), lines.size());
        // The header's new entity and rate are not passed on to the lines, which keep the entity
        // and amounts that were approved.
        EXPECT_EQ(company.lines(asRead)[0].EntityID, lines[0].EntityID) << type;
        EXPECT_EQ(amountsOf(company.lines(asRead)[0]), amountsOf(lines[0])) << type;
    }
    const GLTRHdr posted = company.approved({{"Rent", "500"}, {"Bank", "-500"}}, {.type = "SJ"});
    GL_PostJournal(db, posted, "ANI").orThrow();
    GLTRHdr edited = company.reread(posted);
    edited.XRStdRate = 4000;
    // Posting ends the exception: the same change of rate that an approved SJ journal took is
    // refused now.
    EXPECT_EQ(attempt([&] { return saveHeader(db, company.reread(posted), edited); }), Refusal::Posted);
}

TEST_P(JournalEntry, ABudgetIgnoresThePeriodsStatus)
{
    // The status would close period 3 to other journals, but a budget journal still gets its
    // lines, number and approval in it.
    company.setPeriodStatus(3, 2);
    const GLTRHdr blank = begin({.type = ""});
    GLTRHdr typed = blank;
    typed.JournalType = "BJ";
    // The type is chosen only now, on a journal begun without one, and from here on the budget
    // rule applies.
    ASSERT_TRUE(saveHeader(db, blank, withRatesOfDate(db, typed)));
    add(line(blank, "Rent", "D", 5));
    add(line(blank, "Bank", "C", 5));
    ASSERT_TRUE(complete(company.reread(blank)));
    EXPECT_TRUE(company.approve(blank).Approved);
    // An ordinary journal can be begun in the closed period too, and it can be discarded there, so
    // opening and cancelling the form works.
    EXPECT_TRUE(discardJournal(db, begin()));
}

TEST_P(JournalEntry, TwoFormsKeepEachOthersEditsAndCannotWriteTheState)
{
    const GLTRHdr asRead = rent();
    GLTRHdr first = asRead;
    first.Remarks = "March";
    GLTRHdr second = asRead;
    second.ManualRef = "INV-7";
    second.Approved = second.Posted = true;
    ASSERT_TRUE(saveHeader(db, asRead, first));
    // The second form still holds the old Remarks. Only fields that differ from asRead are
    // written, so "March" survives, and the Approved and Posted flags are left out even though
    // they differ.
    ASSERT_TRUE(saveHeader(db, asRead, second));

    first.ManualRef = "INV-7";
    EXPECT_EQ(company.reread(asRead), first);
}

TEST_P(JournalEntry, AnotherRatePeriodReratesLinesAndSplitsOrRefuses)
{
    const GLTRHdr header = company.journal({
        {"Travel", "1", "EUR", {{1, "ADM", "33.333"}, {1, "OPS", "33.333"}, {1, "SLS", "33.334"}}},
        {"Bank", "-12500"},
        {.account = "Rent", .amount = "7", .side = "1"},
    });
    company.setRate(4, "USD", 7'000);
    company.removeRate(4, "EUR");
    company.removeRate(5, "USD");
    const auto moveTo = [&](int ratePeriod) {
        return attempt([&] { return saveHeader(db, header, withRatePeriod(db, header, ratePeriod)); });
    };
    // Rate period 4 lacks EUR for the Travel line, 5 lacks the dollar as standard rate, and 0 is
    // no rate period. All three moves start from the same header, as a refused one changes
    // nothing.
    EXPECT_EQ(moveTo(4), Refusal::NoRate);
    EXPECT_EQ(moveTo(5), Refusal::NoStandardRate);
    EXPECT_EQ(moveTo(0), Refusal::NoRatePeriod);

    company.setRate(4, "EUR", 13'000);
    ASSERT_TRUE(moveTo(4));
    const auto lines = company.lines(header);
    // 1 × 13,000 ÷ 7,000 = 1.8571 and 12,500 ÷ 7,000 = 1.7857. The third line is booked in the
    // first currency only and keeps its 7.
    EXPECT_EQ(amountsOf(lines[0]), amounts("1", "13000", "1.8571"));
    EXPECT_EQ(amountsOf(lines[1]), amounts("12500", "12500", "1.7857"));
    EXPECT_EQ(amountsOf(lines[2]), amounts("0", "7", "0"));
    // 13,000 − 12,500 + 7 = 507.
    EXPECT_EQ(company.reread(header).Balance1, 507);
    // Derived by itself the last share would be 0.6192, and the group 0.0001 more than the line.
    const auto splits = company.splits(header);
    EXPECT_EQ(amountsOf(splits[0]), amounts("0.3333", "4332.9", "0.619"));
    // The last share takes what remains of the line: 1.8571 − 2 × 0.6190 = 0.6191.
    EXPECT_EQ(amountsOf(splits[2]), amounts("0.3334", "4334.2", "0.6191"));
}

TEST_P(JournalEntry, AnEntityHasOneOpeningJournalThatIsNotVoid)
{
    const GLTRHdr opening = rent({.type = "OB"});
    EXPECT_TRUE(db.get<KXEntity>("01").OPENING_JOURNAL);
    EXPECT_FALSE(db.get<KXEntity>("02").OPENING_JOURNAL);
    // The journal passed in is left out of the search, so an opening journal does not stand in its
    // own way when it is saved again.
    EXPECT_FALSE(hasOpeningJournal(db, "01", opening));

    const GLTRHdr second = begin();
    GLTRHdr retyped = second;
    retyped.JournalType = "OB";
    EXPECT_EQ(attempt([&] { return saveHeader(db, second, retyped); }), Refusal::OpeningJournalExists);

    // Voiding clears the entity's mark and makes room for another opening journal; discarding the
    // second one clears the mark in the same way.
    ASSERT_TRUE(voidJournal(db, opening, "ANI"));
    EXPECT_FALSE(db.get<KXEntity>("01").OPENING_JOURNAL);
    ASSERT_TRUE(saveHeader(db, second, retyped));
    EXPECT_TRUE(db.get<KXEntity>("01").OPENING_JOURNAL);
    ASSERT_TRUE(discardJournal(db, second));
    EXPECT_FALSE(db.get<KXEntity>("01").OPENING_JOURNAL);
}

TEST_P(JournalEntry, RenumberingGoesByKeyAndIsCarriedAlong)
{
    // Two journals share the number M-1 at different sites, so a change that searched by number
    // alone would hit both.
    const GLTRHdr twin = rent({.type = "GM", .number = "M-1"});
    const GLTRHdr journal = rent({.type = "GM", .site = "BR", .number = "M-1"});
    const GLTRHdr reversal =
        company.change(rent({.site = "BR"}), [&](GLTRHdr& h) { h.ReversalOf = journal.GLTRSys; });
    const GLJournalToRecur recurring{.ID = 1, .JournalNo = "M-1"};
    db.insert(recurring);
    const auto renumber = [&](const GLTRHdr& header, const QString& number) {
        return attempt([&] { return GL_ChangeTRNo(db, header, number, "ANI"); });
    };
    EXPECT_EQ(renumber(journal, "  "), Refusal::EmptyNumber);
    // Trailing spaces are ignored in the comparison, so this equals the number that the reversal
    // already has.
    EXPECT_EQ(renumber(journal, "GJ170300001 "), Refusal::DuplicateNumber);

    ASSERT_TRUE(renumber(journal, " M-2 "));
    // The trailing space is cut off but the leading one is kept. The reversal, which points to
    // this journal through ReversalOf, gets the new number as its ManualRef.
    EXPECT_EQ(company.reread(journal).JournalNo, " M-2");
    EXPECT_EQ(company.reread(reversal).ManualRef, " M-2");
    EXPECT_EQ(company.reread(twin), twin);
    // The recurring entry holds the same old number but belongs to the journal at HQ, so it
    // changes only when that one is renumbered.
    EXPECT_EQ(company.reread(recurring).JournalNo, "M-1");

    ASSERT_TRUE(renumber(twin, "M-3"));
    EXPECT_EQ(company.reread(recurring).JournalNo, "M-3");
}

TEST_P(JournalEntry, ADeletionTakesEverythingAndIsLogged)
{
    const GLTRHdr journal = company.journal({{"Travel", "500"}, {"Bank", "-500"}});
    ASSERT_TRUE(deleteJournal(db, journal, "ANI"));
    // Travel brings cost centre splits with it, so the sum covers header, lines, splits and
    // approvals at once.
    EXPECT_EQ(db.count<GLTRHdr>() + db.count<GLTRDtl>() + db.count<GLTRCCDtl>() + db.count<GLTrHdrApproval>(),
              0);
    const auto log = db.all<KXDeleteLog>();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(std::tie(log[0].Module, log[0].TrType, log[0].TrNo, log[0].UserID),
              std::tuple("GL", "GJ", "GJ170300001", "ANI"));
    // A deleted journal's GLTRSys is not given out again, so an old key cannot lead to a newer
    // journal.
    EXPECT_GT(rent().GLTRSys, journal.GLTRSys);
}

TEST_P(JournalEntry, AGeneratedJournalGetsDefaultSplitsOrNothingAtAll)
{
    const GLTRHdr journal = company.journal({{"Salaries", "30000"}, {"Bank", "-30000"}});
    const auto splits = company.splits(journal);
    ASSERT_EQ(splits.size(), 2u);
    // Without splits in the draft, Salaries gets its default cost centre ADM at 100 percent: the
    // full 30,000, which is 3 at the rate of 10,000.
    EXPECT_EQ(shareOf(splits[0]), (Share{1, "ADM", true, 100, amounts("30000", "30000", "3")}));
    EXPECT_EQ(splits[1].CC_ID, "0");

    company.setPeriodStatus(2, 1);
    const QString before = company.snapshot();
    EXPECT_EQ(support::errorOf([&] { rent({.period = 2}); }), "The accounting period is closed.");
    EXPECT_THROW(rent({.date = QDate(2017, 4, 1)}), core::Error);
    // The fault is in the second line, so the header and the first line must be taken back with
    // it; the snapshot below shows that they were.
    EXPECT_THROW(company.journal({{"Rent", "5"}, {"Bank", "-5", "XXX"}}), db::Error);
    EXPECT_EQ(company.snapshot(), before);
}

TEST_P(JournalEntry, ConversionGoesThroughTheFirstWorkingCurrency)
{
    company.setRate(3, "USD", 3);
    company.setRate(3, "EUR", 0.33335);
    // 1 × 0.33335 rounds up to 0.3334, and 2 ÷ 3 gives 0.6667.
    EXPECT_EQ(GETCONVCURR(db, 3, "EUR", "IDR", 1), Decimal::of("0.3334"));
    EXPECT_EQ(GETCONVCURR(db, 3, "IDR", "USD", 2), Decimal::of("0.6667"));
    // 3 ÷ 0.33335 = 8.99955, rounded once at the end. Using the rounded 0.3334 on the way would
    // give 8.9982.
    EXPECT_EQ(Curr_Conv(db, 3, "USD", "EUR", 1), Decimal::of("8.9996"));
    // A currency without a rate gives 0 in either direction and raises no error, so a caller has
    // to tell this apart from a real amount of 0.
    EXPECT_EQ(GETCONVCURR(db, 3, "USD", "JPY", 1), 0);
    EXPECT_EQ(GETCONVCURR(db, 3, "JPY", "USD", 1), 0);
}

} // namespace
