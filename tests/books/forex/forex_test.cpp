/*
 * Checks the journals that revalue foreign currency balances at a period's closing rates. The
 * fixture books one purchase in March and sets closing rates; the tests run revalue() and compare
 * the journal lines and account movements with amounts worked out by hand. Movements read as own
 * currency / first currency / second currency. A period's result builds on the earlier ones, so
 * the order in which periods are revalued matters, and a later posting or rate change puts a
 * result out of date.
 */
#include "books/posting/ledger_fixture.h"

#include "books/forex/forex.h"
#include "books/periods/close.h"

namespace books {
namespace {

class Forex : public LedgerFixture {
protected:
    /// USD 100 at 15,000 and EUR 40 at 16,500, bought in March.
    Forex()
    {
        company.setRate(3, "USD", 15000);
        company.setRate(3, "EUR", 16500);
        // The purchase costs 100 × 15,000 + 40 × 16,500 = 2,160,000, which the Capital line
        // balances.
        posted({{"Bank USD", "100"}, {"Bank EUR", "40"}, {"Capital", "-2160000"}});
        setClosingRates(3, 15500, 17670);
    }

    /// The rate periods of the next year serve as closing rates.
    void setClosingRates(int period, double usd, double eur)
    {
        // Period 3 takes rate period 15 and period 4 takes 16, so a new closing rate leaves alone
        // the rates at which the month's own journals are booked.
        company.setRate(period + 12, "USD", usd);
        company.setRate(period + 12, "EUR", eur);
        company.change(company.period(period), [&](KXPeriod& row) { row.ClosingRateID = period + 12; });
    }

    int revalue(int period) { return Create_UFXAllEntity(db, "HQ", period, "SUPER"); }

    // The period must have an FX journal, as value() throws on an empty result.
    GLTRHdr forexJournal(int period)
    {
        return db.first<GLTRHdr>(db::Sql("PeriodID = ? AND JournalType = 'FX'", period)).value();
    }
};
ON_BOTH_ENGINES(Forex);

TEST_P(Forex, AForeignCurrencyMonthWithItsGainAndTheNextWithALoss)
{
    // USD: 100 × 500. EUR: 40 × 1,170, and 706,800 ÷ 15,500 = 45.60 where 44 was booked.
    const QStringList gain{"01.1110 D 1 0 / 50000 / 0", "01.4900 C 1 0 / 50000 / 0",
                           "01.1120 D 1 0 / 46800 / 0", "01.4900 C 1 0 / 46800 / 0",
                           "01.1120 D 2 0 / 0 / 1.6",   "01.4900 C 2 0 / 0 / 1.6"};
    EXPECT_EQ(revalue(3), 1);
    const GLTRHdr march = forexJournal(3);
    EXPECT_EQ(linesOf(march), gain);
    EXPECT_EQ(march.TRDate, QDate(2017, 3, 31));

    // A second run replaces the journal under the same number. The movement stays at 50,000 +
    // 46,800 = 96,800 instead of doubling.
    EXPECT_EQ(revalue(3), 1);
    EXPECT_EQ(forexJournal(3).JournalNo, march.JournalNo);
    EXPECT_EQ(movement("Forex"), "0 / -96800 / -1.6");

    // USD: 100 × -300. EUR: 40 × -570, and 684,000 ÷ 15,200 = 45.
    setClosingRates(4, 15200, 17100);
    // April is measured against March's closing rates and not the purchase rates: 15,200 − 15,500
    // = −300 for the dollar, and 45 − 45.60 = −0.60 for the euros in the second currency.
    EXPECT_EQ(revalue(4), 1);
    EXPECT_EQ(movement("Bank USD", 4), "0 / -30000 / 0");
    EXPECT_EQ(movement("Bank EUR", 4), "0 / -22800 / -0.6");

    setClosingRates(4, 15500, 17670);
    // April's rates now equal March's, so there is nothing to book, and the loss of the run before
    // is gone from the movement too.
    EXPECT_EQ(revalue(4), 0);
    EXPECT_EQ(movement("Forex", 4), "0 / 0 / 0");
}

TEST_P(Forex, GoesOutOfDateWithEveryChangeUpToItsPeriod)
{
    setClosingRates(4, 15200, 17100);
    const auto outOfDate = [&] { return std::pair(forexIsOutOfDate(db, 3), forexIsOutOfDate(db, 4)); };
    EXPECT_EQ(outOfDate(), std::pair(true, true));
    revalue(4);
    revalue(3);
    // Revaluing March after April changes what April was computed from, so April is stale again.
    // Going from the earliest period to the latest avoids this.
    EXPECT_EQ(outOfDate(), std::pair(false, true));
    revalue(4);
    EXPECT_EQ(outOfDate(), std::pair(false, false));

    posted({{"Rent 02", "500"}, {"Bank", "-500"}}, {.period = 4});
    EXPECT_EQ(outOfDate(), std::pair(false, true));
    // The journal has a line in entity 02 and one in entity 01, and both are marked for another
    // run.
    EXPECT_THAT(db.values<QString>("SELECT EntityID FROM KXCalculateUFXLog WHERE Reprocess_ = 1 ORDER BY 1"),
                ElementsAre("01", "02"));

    company.change(GLJournalType{"SJ"}, [](GLJournalType& type) { type.SystemType = "GL"; });
    const GLTRHdr system = posted({{"Rent", "500"}, {"Bank", "-500"}}, {.type = "SJ"});
    revalue(3);
    EXPECT_FALSE(forexIsOutOfDate(db, 3));
    // A posting one millisecond later than the forex journal is enough, so the two posting times
    // are compared to the millisecond.
    company.change(system, [&](GLTRHdr& header) { header.POSTDATE = forexJournal(3).POSTDATE.addMSecs(1); });
    EXPECT_TRUE(forexIsOutOfDate(db, 3));
}

TEST_P(Forex, GoesOutOfDateWhenAClosingRateIsCorrected)
{
    revalue(3);
    setClosingRates(3, 15050, 17670);
    EXPECT_TRUE(forexIsOutOfDate(db, 3));
    revalue(3);
    EXPECT_FALSE(forexIsOutOfDate(db, 3));
    // 1,500,000 + 100 × 50 = 1,505,000. The gain of 50,000 from the first run has been replaced
    // and not added to.
    EXPECT_EQ(movement("Bank USD"), "100 / 1505000 / 100");
}

TEST_P(Forex, ReplacesOnlyItsOwnJournalsWhateverTypesAreFlagged)
{
    const GLTRHdr accrual = posted({{"Rent", "500"}, {"Bank", "-500"}}, {.type = "SJ"});
    company.change(GLJournalType{"SJ"}, [](GLJournalType& type) { type.UFX_ = true; });
    revalue(3);
    const GLTRHdr foreign = posted({{"Rent", "70"}, {"Bank", "-70"}}, {.type = "FX", .remarks = "*AP"});
    EXPECT_TRUE(forexIsOutOfDate(db, 3));
    revalue(3);
    // Neither the UFX_ flag on a type nor the FX type itself marks a journal for replacement: the
    // SJ and the FX journal entered here both stay posted.
    EXPECT_TRUE(db.reread(accrual).Posted && db.reread(foreign).Posted);
    EXPECT_EQ(movement("Forex"), "0 / -96800 / -1.6");
}

TEST_P(Forex, AMissingRateOrAccountLeavesTheEarlierJournalStanding)
{
    revalue(3);
    const auto refusal = [&] { return refusalOf([&] { revalue(3); }); };

    company.removeRate(15, "EUR");
    // A rate of 0 counts as missing, just like the removed EUR row.
    company.setRate(15, "USD", 0);
    EXPECT_EQ(fUFX_CurrencyList(db, 3, 15), "EUR, USD");
    // Period 2 lies before the purchase, so EUR is not asked for there, while USD still is.
    EXPECT_EQ(fUFX_CurrencyList(db, 2, 15), "USD");
    EXPECT_EQ(refusal(), "Period 3 has no closing rate for EUR, USD.");
    setClosingRates(3, 15500, 17670);

    company.change(KXEntity{"01"}, [](KXEntity& entity) { entity.GL_UFXType = "GJ"; });
    EXPECT_THAT(refusal(), Says("forex journal type"));
    // The type is filled in though unsuitable, which this check lets pass; the emptied BatchID
    // below is what it reports.
    EXPECT_FALSE(anEntityLacksForexSettings(db));
    company.change(KXEntity{"03"}, [](KXEntity& entity) { entity.BatchID.clear(); });
    EXPECT_TRUE(anEntityLacksForexSettings(db));

    // An account of entity 02 cannot serve as the forex account of entity 01.
    const int borrowed = company.account("Forex 02").COAID;
    company.change(KXEntity{"01"}, [&](KXEntity& entity) { entity.FX_GL_ACCOUNT = borrowed; });
    company.change(company.account("Bank USD"), [&](GLCOA& account) { account.FX_GL_ACCOUNT = borrowed; });
    EXPECT_THAT(refusal(), Says("Forex Gain/Loss Account of entity 01"));
}

TEST_P(Forex, AnAccountsOwnForexAccountComesFirstAndMayBeUnallocated)
{
    company.change(company.account("Bank USD"),
                   [&](GLCOA& account) { account.FX_GL_ACCOUNT = company.account("Salaries").COAID; });
    company.change(company.account("Bank EUR"),
                   [&](GLCOA& account) { account.FX_GL_ACCOUNT = company.account("Forex 02").COAID; });
    revalue(3);
    // Only the dollar gain went to the account's own choice, Salaries. Bank EUR names an account
    // of entity 02, so its 46,800 fell back to the forex account of entity 01.
    EXPECT_EQ(movement("Forex"), "0 / -46800 / -1.6");
    EXPECT_EQ(db.get<GLTransCCBalance>(company.account("Salaries").COAID, 3, 2, "0").Cr1, 50000);
}

TEST_P(Forex, AClosedPeriodIsOnlyNotedAsComputed)
{
    GLCreate_ClosePeriod(db, 3, PeriodStatus::Closed);
    EXPECT_EQ(revalue(3), 0);
    // The one journal is the purchase from the fixture; the run added none, yet the period counts
    // as up to date.
    EXPECT_EQ(db.count<GLTRHdr>(), 1);
    EXPECT_FALSE(forexIsOutOfDate(db, 3));
}

TEST_P(Forex, ListsThePostedForexJournalsOfLaterPeriods)
{
    setClosingRates(4, 15200, 17100);
    revalue(3);
    revalue(4);
    EXPECT_FALSE(GLUFX_InsertPostList(db, 4));
    EXPECT_TRUE(GLUFX_InsertPostList(db, 3));
    // April's journal revalues two currencies but is listed in a single row, which names EUR.
    EXPECT_THAT(db.all<GLUFXPostList>(),
                ElementsAre(GLUFXPostList{3, 1, 4, "GL Unrealized Forex", forexJournal(4).JournalNo, "EUR", 3,
                                          forexJournal(3).JournalNo}));

    ASSERT_TRUE(GL_UnPostJournal(db, forexJournal(4)));
    EXPECT_FALSE(GLUFX_InsertPostList(db, 3));
    // Each call builds the list anew, so the row of the call before is gone once April's journal
    // is no longer posted.
    EXPECT_EQ(db.count<GLUFXPostList>(), 0);
}

} // namespace
} // namespace books
