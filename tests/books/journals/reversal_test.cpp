/*
 * Reverses journals one at a time and in a period's run, and checks the resulting lines, the
 * refusals and the reversal marks. Sources lie in period 3 and are mostly reversed on 1 April, in
 * period 4. The fixture builds an approved journal, flags it as posted and passes it to
 * GL_RevJournal, while refusalOf also compares the books before and after a refused call. The
 * period's run works from marks set beforehand by markForReversal.
 */
#include "books/journals/header.h"
#include "books/journals/reversal.h"
#include "books/records/logs.h"
#include "books/records/rates.h"
#include "support/company_test.h"

using namespace books;

namespace {

const QDate firstOfApril(2017, 4, 1);

class Reversal : public support::CompanyTest {
protected:
    // Only the flag is set and no ledger balance is written, which is enough for code that looks
    // at the journal alone.
    GLTRHdr markPosted(const GLTRHdr& journal)
    {
        return company.change(journal, [](GLTRHdr& header) { header.Posted = true; });
    }

    // The two lines cancel at 12,500 to the euro: 8 × 12,500 = 100,000.
    GLTRHdr accrual(const support::Entry& entry = {})
    {
        return markPosted(company.approved({{"Rent", "8", "EUR"}, {"Payable", "-100000"}}, entry));
    }

    GLTRHdr reverse(const GLTRHdr& source, bool keepApproved = false)
    {
        return GL_RevJournal(db, source, firstOfApril, {"RV", keepApproved}, "ANI");
    }

    /// The message with which the work is refused. The books must not have changed.
    QString refusalOf(const std::function<void()>& work)
    {
        const QString before = company.snapshot();
        const QString message = support::errorOf(work);
        EXPECT_EQ(company.snapshot(), before);
        return message;
    }
};
ON_BOTH_ENGINES(Reversal);

TEST_P(Reversal, CancelsInAllThreeCurrenciesWhateverTheNewRates)
{
    // These rates hold for period 3 only. The reversal falls in period 4 and must still carry the
    // source's figures: 100 × 14,321.5 = 1,432,150, and that divided by 13,333 is 107.4139.
    company.setRate(3, "EUR", 14'321.5);
    company.setRate(3, "USD", 13'333);
    const GLTRHdr source = markPosted(company.approved(
        {
            {"Travel", "100", "EUR", {{1, "OPS", "33.333"}, {1, "SLS", "66.667"}}, "B", "4", "Fair"},
            {"Payable 02", "-1432150"},
            {.account = "Rent", .amount = "3", .side = "2"},
            {.account = "Bank", .amount = "-3", .side = "2"},
        },
        {.site = "BR", .batch = "AUX", .remarks = "Accrued"}));
    // An inter-entity line is added by hand as the fifth. The reversal does not copy it, hence the
    // four lines expected below.
    db.insert(GLTRDtl{.SiteID = "BR",
                      .GLTRSys = source.GLTRSys,
                      .GLDetSys = 5,
                      .COAID = company.account("Due To").COAID,
                      .CurrencyID = "IDR",
                      .InterEntity_ = true});

    const GLTRHdr reversal = reverse(source);
    EXPECT_EQ(
        std::tie(reversal.JournalNo, reversal.ManualRef, reversal.SiteID, reversal.BatchID, reversal.Remarks),
        std::tuple("RV170400001", "GJ170300001", "BR", "AUX", "Accrued"));
    // The reversal belongs to period 4 but keeps rate period 3 and its standard rate, which is
    // what lets the amounts cancel exactly.
    EXPECT_EQ(std::tie(reversal.PeriodID, reversal.XRPeriod, reversal.XRStdRate), std::tuple(4, 3, 13'333.0));
    // Approval and posting are not inherited from the source; the reversal starts with an approval
    // record of its own.
    EXPECT_FALSE(reversal.Approved || reversal.Posted);
    EXPECT_EQ(company.approvals(reversal).size(), 1u);

    const auto lines = company.lines(reversal);
    ASSERT_EQ(lines.size(), 4u);
    // The side flips from debit to credit while amounts and the statistical quantity stay
    // positive.
    EXPECT_EQ(std::tie(lines[0].DC, lines[0].Amount, lines[0].Amount1, lines[0].Amount2, lines[0].STAT),
              std::tuple("C", 100, 1'432'150, Decimal::of("107.4139"), 4));
    // Debits count as plus and the other side as minus, over source and reversal together. Travel
    // gives 100 - 100 = 0, and a row comes back only for an account that does not net to zero.
    for (const QString column : {"Amount", "Amount1", "Amount2"}) {
        const QString net =
            "HAVING sum(CASE l.DC WHEN 'D' THEN x." + column + " ELSE -x." + column + " END) <> 0";
        // The text ends inside the GROUP BY list, so the cost centre query can append its own
        // column before the HAVING clause.
        const QString joined = " x JOIN GLTRDtl l USING (SiteID, GLTRSys, GLDetSys) GROUP BY l.COAID";
        EXPECT_FALSE(db.exists("SELECT 1 FROM GLTRDtl" + joined + " " + net));
        EXPECT_FALSE(db.exists("SELECT 1 FROM GLTRCCDtl" + joined + ", x.CC_ID " + net));
    }
}

TEST_P(Reversal, ASecondOneOverwritesTheFirstUnlessThatIsKeptOrPosted)
{
    const GLTRHdr source = accrual();
    const GLTRHdr first = reverse(source);
    // Keeping applies to approved reversals only. This one is not approved yet, so it is rewritten
    // under the same key.
    EXPECT_EQ(reverse(source, true).GLTRSys, first.GLTRSys);
    EXPECT_FALSE(hasApprovedReversal(db, source, firstOfApril));

    company.approve(first);
    EXPECT_TRUE(hasApprovedReversal(db, source, firstOfApril));
    // The lookup goes by the exact reversal date, so a day later finds nothing.
    EXPECT_FALSE(hasApprovedReversal(db, source, firstOfApril.addDays(1)));
    EXPECT_EQ(refusalOf([&] { reverse(source, true); }),
              "The reversing journal RV170400001 has been approved and is kept.");

    // Without the keep option the approved reversal is rewritten in place: same key and number,
    // approval withdrawn and logged, and two lines rather than four because the old ones are
    // replaced.
    const GLTRHdr again = reverse(source);
    EXPECT_EQ(std::tie(again.GLTRSys, again.JournalNo, again.Approved),
              std::tuple(first.GLTRSys, first.JournalNo, false));
    EXPECT_FALSE(company.approvals(again).at(0).Approved);
    EXPECT_EQ(company.lines(again).size(), 2u);
    EXPECT_EQ(db.all<KXExceptionLog>().at(0).EventStr, "User ANI unapprove journalno: RV170400001    ");

    // A voided reversal is not reused, so the next one draws a new number.
    ASSERT_TRUE(voidJournal(db, again, "ANI"));
    const GLTRHdr replacement = reverse(source);
    EXPECT_EQ(replacement.JournalNo, "RV170400002");

    // Once posted, the reversal blocks another even when keeping was not asked for.
    markPosted(company.approve(replacement));
    EXPECT_EQ(refusalOf([&] { reverse(source); }), "Journal RV170400002 is posted. Unpost it first.");
}

TEST_P(Reversal, NeedsAPostedSourceAndATypeMeantForIt)
{
    const GLTRHdr unposted = company.approved({{"Rent", "5"}, {"Bank", "-5"}});
    const GLTRHdr opening = accrual({.type = "OB"});
    const GLTRHdr source = accrual();
    EXPECT_EQ(refusalOf([&] { reverse(unposted); }), "The journal is not posted.");
    EXPECT_EQ(refusalOf([&] { reverse(opening); }), "An opening balance journal cannot be reversed.");
    // The source is a valid one here, so the refusal can only come from the journal type.
    EXPECT_EQ(refusalOf([&] { GL_RevJournal(db, source, firstOfApril, {"GJ"}, "ANI"); }),
              "Journal type GJ is not meant for reversals.");
}

TEST_P(Reversal, TheMarkNeedsAnOpenPeriodWithRates)
{
    // Each change breaks one condition for one date below. Period 3 is closed, 1 May loses its
    // rate period, June its standard rate and July the rate of the journal's own currency.
    const GLTRHdr source = accrual();
    company.setPeriodStatus(3, 1);
    company.change(db.get<KXXRPeriod>(5), [](KXXRPeriod& period) { period.Date1 = QDate(2017, 5, 2); });
    company.removeRate(6, "USD");
    company.removeRate(7, "EUR");
    const std::pair<QDate, Refusal> cases[] = {
        {QDate(2030, 1, 1), Refusal::NoPeriod},     {QDate(2017, 3, 31), Refusal::PeriodClosed},
        {QDate(2017, 5, 1), Refusal::NoRatePeriod}, {QDate(2017, 6, 1), Refusal::NoStandardRate},
        {QDate(2017, 7, 1), Refusal::NoRate},       {firstOfApril, Refusal::None},
    };
    // The successful date comes last, so its mark is the one examined afterwards. It also shows
    // that the source's own period may be closed.
    for (const auto& [date, refusal] : cases)
        EXPECT_EQ(attempt([&] { return markForReversal(db, source, date); }), refusal);
    EXPECT_TRUE(journalState(db, source).canReverse());

    // Clearing removes the flag but leaves the date on the journal.
    clearReversalMark(db, source);
    EXPECT_FALSE(company.reread(source).Rev_);
    EXPECT_EQ(company.reread(source).REVDATE, firstOfApril);
}

TEST_P(Reversal, ThePeriodsRunCountsWhatItSkips)
{
    const GLTRHdr blocked = accrual();
    const GLTRHdr april = accrual({.site = "BR"});
    const GLTRHdr june = accrual();
    // Posted but never marked, so the run must pass it by.
    accrual();
    ASSERT_TRUE(markForReversal(db, blocked, QDate(2017, 5, 1)));
    ASSERT_TRUE(markForReversal(db, april, firstOfApril));
    ASSERT_TRUE(markForReversal(db, june, QDate(2017, 6, 1)));
    // Marking accepts an unposted journal, but neither the count nor the run takes it up.
    ASSERT_TRUE(markForReversal(db, company.journal({{"Rent", "5"}, {"Bank", "-5"}}), firstOfApril));
    // The period is closed only after the marking, which would otherwise have been refused.
    company.setPeriodStatus(5, 1);

    EXPECT_EQ(countMarkedForReversal(db, 3), 3);
    // The result is the number skipped, here the journal meant for May. The other two are reversed
    // and lose their marks, while the skipped one keeps its mark for a later run.
    EXPECT_EQ(GL_BatchRevJournal(db, 3, {.journalType = "RV", .clearMark = true}, "ANI"), 1);
    EXPECT_THAT(db.values<QString>("SELECT JournalNo FROM GLTRHdr WHERE JournalType = 'RV' ORDER BY 1"),
                testing::ElementsAre("RV170400001", "RV170600001"));
    EXPECT_EQ(countMarkedForReversal(db, 3), 1);
    EXPECT_TRUE(company.reread(blocked).Rev_);
}

TEST_P(Reversal, ThePeriodsRunReadsEveryMarkedKeyBeforeItWritesAny)
{
    for (int journal = 0; journal < 3; ++journal)
        ASSERT_TRUE(markForReversal(db, accrual(), firstOfApril));
    // The read that lists the marked journals, as against the re-reading of one of them by its key.
    const auto listsMarked = [](const db::Sql& statement) {
        return statement.text().contains("Rev_ = 1") && !statement.text().contains("GLTRSys = ?");
    };
    const auto failListing = [&](bool onlyAfterAWrite) {
        // The flag is copied because the observer outlives this call. Each installation starts
        // with written at false, so earlier writes do not count.
        db.observe([&, onlyAfterAWrite, written = false](const db::Sql& statement) mutable {
            written =
                written || statement.text().startsWith("INSERT") || statement.text().startsWith("UPDATE");
            if (listsMarked(statement) && (written || !onlyAfterAWrite))
                throw db::Error(db::Error::Kind::Full, "The disk is full.");
        });
    };

    // When that read fails, nothing has been reversed yet.
    failListing(false);
    EXPECT_EQ(refusalOf([&] { GL_BatchRevJournal(db, 3, {.journalType = "RV"}, "ANI"); }),
              "The disk is full.");
    // Nor is it read again once the reversals are being written.
    failListing(true);
    EXPECT_EQ(GL_BatchRevJournal(db, 3, {.journalType = "RV", .clearMark = true}, "ANI"), 0);
    // The observer refers to locals of this test, while db belongs to the fixture, so it is
    // removed before they go.
    db.observe({});
    EXPECT_EQ(db.count<GLTRHdr>("JournalType = 'RV'"), 3);
}

} // namespace
