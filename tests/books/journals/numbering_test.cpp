/*
 * Draws journal numbers for type GJ and checks their text, their upper limit, the refusals and
 * what happens when several takers compete. The fixture sets mode and digit count on the journal
 * type, and takeJournalNumber builds prefix, series and counter from them. Tests that skip
 * numberBy rely on the company's starting setup, which numbers GJ by year and month with five
 * digits.
 */
#include "books/journals/header.h"
#include "books/numbering/numbering.h"
#include "support/company_test.h"

#include <future>

using namespace books;

namespace {

class Numbering : public support::CompanyTest {
protected:
    void numberBy(NumberingMode mode, int digits)
    {
        company.change(db.get<GLJournalType>("GJ"), [&](GLJournalType& type) {
            type.Numbering = digitOf(mode);
            type.CL = digits;
        });
    }

    QString take(int period) { return takeJournalNumber(db, "GJ", period).number; }
};
ON_BOTH_ENGINES(Numbering);

TEST_P(Numbering, EachModeKeepsItsOwnSeries)
{
    // The periods drawn are 3, 3, 4 and 15, the last being March 2018. Periodic restarts for
    // period 4, while YYYY carries on to 00003 there and restarts only in 2018.
    const std::pair<NumberingMode, QStringList> cases[] = {
        {NumberingMode::Continuous, {"GJ00001", "GJ00002", "GJ00003", "GJ00004"}},
        {NumberingMode::Periodic, {"GJ000300001", "GJ000300002", "GJ000400001", "GJ001500001"}},
        {NumberingMode::YYMM, {"GJ170300001", "GJ170300002", "GJ170400001", "GJ180300001"}},
        {NumberingMode::YYYY, {"GJ201700001", "GJ201700002", "GJ201700003", "GJ201800001"}},
    };
    for (const auto& [mode, numbers] : cases) {
        numberBy(mode, 5);
        // A braced list evaluates from left to right, so the numbers are drawn in the order
        // compared.
        EXPECT_EQ((QStringList{take(3), take(3), take(4), take(15)}), numbers);
    }
}

TEST_P(Numbering, ACounterIsNeverCut)
{
    numberBy(NumberingMode::YYMM, 2);
    // The row holds the next number to hand out. Its nine digits are printed whole despite the
    // width of 2; 1,000,000,000 would follow and is refused.
    db.put(GLNumbering{"GJ", "1703", 999'999'999});
    EXPECT_EQ(take(3), "GJ1703999999999");
    EXPECT_EQ(attempt([&] { return takeJournalNumber(db, "GJ", 3).outcome; }), Refusal::NumberTooLong);

    numberBy(NumberingMode::YYMM, 0);
    EXPECT_EQ(take(4), "GJ17041");
    numberBy(NumberingMode::YYMM, 10);
    EXPECT_EQ(attempt([&] { return takeJournalNumber(db, "GJ", 5).outcome; }), Refusal::NumberTooLong);
}

TEST_P(Numbering, NeedsANumberedTypeAndThePeriodsYear)
{
    EXPECT_EQ(attempt([&] { return takeJournalNumber(db, "GM", 3).outcome; }), Refusal::NotNumbered);
    EXPECT_EQ(attempt([&] { return takeJournalNumber(db, "NONE", 3).outcome; }), Refusal::NotNumbered);
    EXPECT_EQ(attempt([&] { return takeJournalNumber(db, "GJ", 37).outcome; }), Refusal::NoPeriod);
    // Periodic puts the period's own number into the series, so period 37 works here although YYMM
    // found no year for it.
    numberBy(NumberingMode::Periodic, 5);
    EXPECT_EQ(take(37), "GJ003700001");
}

TEST_P(Numbering, ConcurrentTakersOfANewSeriesGetDifferentNumbersWithoutGaps)
{
    constexpr int takers = 4;
    constexpr int each = 25;
    std::vector<std::future<QStringList>> results;
    for (int taker = 0; taker < takers; ++taker) {
        results.push_back(std::async(std::launch::async, [&] {
            // Each taker works on a connection of its own, as separate users would.
            const auto own = db::connectAgain(db);
            QStringList numbers;
            for (int i = 0; i < each; ++i)
                numbers << takeJournalNumber(*own, "GJ", 3).number;
            return numbers;
        }));
    }
    std::set<QString> all;
    for (auto& result : results) {
        for (const QString& number : result.get())
            all.insert(number);
    }
    // A hundred different numbers running from 00001 to 00100 leave no room for a gap.
    EXPECT_EQ(int(all.size()), takers * each);
    EXPECT_EQ(*all.begin(), "GJ170300001");
    EXPECT_EQ(*all.rbegin(), "GJ170300100");
}

TEST_P(Numbering, ASeriesIsInUseWhileAnyJournalHasOneOfItsNumbers)
{
    const GLTRHdr journal = company.journal({{"Rent", "5"}, {"Bank", "-5"}});
    company.journal({{"Rent", "5"}, {"Bank", "-5"}}, {.number = "GJ1704-A"});
    // A voided journal still occupies its number; only deleting it frees the series.
    ASSERT_TRUE(voidJournal(db, journal, "ANI"));
    EXPECT_TRUE(GL_CheckNumbering(db, "GJ", "1703"));
    EXPECT_FALSE(GL_CheckNumbering(db, "GJ", "1704"));
    EXPECT_FALSE(GL_CheckNumbering(db, "GS", "1703"));

    ASSERT_TRUE(deleteJournal(db, journal, "ANI"));
    EXPECT_FALSE(GL_CheckNumbering(db, "GJ", "1703"));
}

} // namespace
