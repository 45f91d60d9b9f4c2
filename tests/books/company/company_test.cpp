/*
 * Checks how a new company's books are set up and how their calendar, exchange rates and approval
 * sets may change afterwards. The fixture holds a scratch database and the data of one company; a
 * test calls create() itself, so it can spoil that data first or work without a company. The tests
 * then call the library's functions and read the stored rows back, because a refusal must also
 * leave those rows as they were. Accounting periods and rate periods are separate rows matched by
 * their dates, so several tests follow both.
 */
#include "books/approval/journal_approval.h"
#include "books/company/approval_sets.h"
#include "books/company/calendar.h"
#include "books/company/exchange_rates.h"
#include "books/company/new_company.h"
#include "books/forex/forex.h"
#include "books/journals/generated.h"
#include "books/journals/header.h"
#include "books/journals/lines.h"
#include "books/periods/close.h"
#include "books/periods/transfer.h"
#include "books/posting/post.h"
#include "books/rates/rates.h"
#include "books/records/accounts.h"
#include "books/records/balances.h"
#include "books/records/company.h"
#include "books/schema/schema.h"
#include "support/matchers.h"
#include "support/scratch_database.h"

namespace books {
namespace {

using support::errorOf;
using support::Says;

class CompanyMasters : public support::OnBothEngines {
protected:
    void create() { createCompany(db, company); }

    // Must be declared before db, which refers into it, since members are initialised in the order
    // of declaration.
    support::ScratchDatabase scratch{engine(), schema()};
    db::Database& db = *scratch;
    // The 20th lies inside the month, yet the first period is expected to start on 1 November.
    NewCompany company{"PT Contoh", "IDR", "USD", 15'500, QDate(2023, 11, 20), "BOSS"};
};
ON_BOTH_ENGINES(CompanyMasters);

TEST_P(CompanyMasters, ANewCompanyHasPeriodsAndRatesThroughTheFollowingYear)
{
    create();

    const auto periods = db.all<KXPeriod>();
    // November and December 2023 and the twelve months of 2024 make 14. PeriodID counts from 1, so
    // periods[3] is period 4, February of a leap year.
    ASSERT_EQ(periods.size(), 14u);
    EXPECT_EQ(periods[0].StartDate, QDate(2023, 11, 1));
    EXPECT_EQ(periods[3].EndDate, QDate(2024, 2, 29));
    EXPECT_EQ(periods[3].Description, "February 2024");
    for (const KXPeriod& period : periods) {
        // The year ends are the two Decembers, period 2 for 2023 and period 14 for 2024.
        EXPECT_EQ(period.YearEnd_, period.PeriodID == 2 || period.PeriodID == 14);
        EXPECT_EQ(period.CAStatus, PeriodStatus::ClosedPermanently);
        // Sorting by Ccy2 puts IDR before USD, so the pair reads as 1 for the first currency
        // against itself and 15,500 for the dollar. The join finds a row only where a rate period
        // has exactly the dates of the accounting period.
        EXPECT_EQ(db.values<double>(
                      db::Sql("SELECT Rate FROM KXXRate r JOIN KXXRPeriod p ON p.XRPeriod = r.XRPeriod "
                              "WHERE Date1 = ? AND Date2 = ? ORDER BY Ccy2",
                              period.StartDate, period.EndDate)),
                  (std::vector<double>{1, 15'500}));
    }
    EXPECT_EQ(db.get<GLCOA>(db.get<KXEntity>("01").LYRE_ACCOUNT).AccType, "L");
    EXPECT_THAT(errorOf([&] { create(); }), Says("already"));
}

TEST_P(CompanyMasters, ANewCompanyTakesAJournalThroughToAClosedYear)
{
    create();
    const auto entity = db.get<KXEntity>("01");
    JournalDraft draft{.header = withRatesOfDate(db, {.SiteID = "HQ",
                                                      .EntityID = "01",
                                                      .PeriodID = 1,
                                                      .TRDate = company.firstMonth,
                                                      .BatchID = "MAIN",
                                                      .JournalType = "GJ"})};
    const RateTable rates(db, draft.header.XRPeriod);
    // 31,000 at a rate of 15,500 is 2 in the second currency, the figure looked for at the end of
    // the test.
    draft.lines = {draftLine(entity.SYSERR_ACC, "IDR", 31'000, rates),
                   draftLine(entity.FAGAINLOSS, "IDR", -31'000, rates)};
    const GLTRHdr journal = createJournal(db, draft, "BOSS");
    EXPECT_EQ(journal.JournalNo, "GJ23110001");
    approveJournal(db, journal, "BOSS").orThrow();
    GL_PostJournal(db, journal, "BOSS").orThrow();

    EXPECT_FALSE(anEntityLacksForexSettings(db));
    // The order matters here: period 1 is closed first, the year-end closing then runs for period
    // 2, and period 2 itself is closed last.
    GLCreate_ClosePeriod(db, 1, PeriodStatus::ClosedPermanently);
    GL_YearEndClosing(db, 2);
    GLCreate_ClosePeriod(db, 2, PeriodStatus::Closed);
    const auto earnings = db.first<GLBalance>(db::is(&GLBalance::COAID, entity.LYRE_ACCOUNT) &&
                                              db::is(&GLBalance::PeriodID, 3));
    // Period 3 is January 2024, the first month of the new year. The credit on FAGAINLOSS has been
    // carried to LYRE_ACCOUNT and opens there as a positive 2.
    EXPECT_EQ(earnings.value().Begin2, Decimal(2));
}

TEST_P(CompanyMasters, ARefusedCompanyLeavesTheBooksEmpty)
{
    company.rate = 0;
    EXPECT_EQ(errorOf([&] { create(); }), "A rate must be greater than 0.");
    EXPECT_FALSE(hasCompany(db));
    // Currencies are looked at as well as the company, since rows inserted before a late refusal
    // would stay behind if they were not taken back.
    EXPECT_FALSE(db.any<KXCurrency>());
}

TEST_P(CompanyMasters, PeriodsStayConsecutiveAndApart)
{
    create();
    const auto year = addYearOfPeriods(db);
    // Numbering goes on from the 14 periods that came with the company.
    EXPECT_EQ(year.front().PeriodID, 15);
    EXPECT_EQ(year.front().StartDate, QDate(2025, 1, 1));
    EXPECT_EQ(year.back().EndDate, QDate(2025, 12, 31));

    const auto january = db.get<KXPeriod>(3);
    const auto moveTo = [&](QDate start, QDate end) {
        KXPeriod moved = january;
        moved.StartDate = start;
        moved.EndDate = end;
        return errorOf([&] { changePeriod(db, january, moved); });
    };
    EXPECT_THAT(moveTo({2023, 12, 31}, {2024, 1, 31}), Says("must not overlap: December 2023"));
    EXPECT_THAT(moveTo({2024, 1, 1}, {2024, 2, 1}), Says("must not overlap: February 2024"));
    // No period covers January 2030, but the move would carry period 3 past the periods that
    // follow it, and this is refused in the same words as an overlap.
    EXPECT_THAT(moveTo({2030, 1, 1}, {2030, 1, 31}), Says("must not overlap"));
    EXPECT_THAT(moveTo({2024, 1, 20}, {2024, 1, 10}), Says("not before"));
    EXPECT_EQ(db.reread(january), january);
    // Leaving 26 to 31 January without a period is accepted, so gaps may exist where overlaps may
    // not. errorOf gives "(no error)" when nothing was thrown.
    EXPECT_EQ(moveTo({2024, 1, 1}, {2024, 1, 25}), "(no error)");

    EXPECT_EQ(errorOf([&] { removePeriod(db, january); }), "Only the last period can be deleted.");
    removePeriod(db, year.back());
    // With December 2025 removed, the added periods begin at that month again and take up PeriodID
    // 26 once more, so the whole row compares equal.
    EXPECT_EQ(addYearOfPeriods(db).front(), year.back());
}

TEST_P(CompanyMasters, AYearAddedLaterCarriesTheLastMonthsRatesForward)
{
    create();
    const int december = ratePeriodFor(db, "STD", QDate(2024, 12, 31));
    // Only the last month's dollar rate changes. Finding 16,000 in 2025 therefore shows that it
    // came from December and not from the 15,500 of the months before.
    changeRate(db, db.get<KXXRate>(december, "IDR", "USD"), {december, "IDR", "USD", 16'000});
    // A month that has its rate period already keeps it alone.
    const int march = addRatePeriod(db, {0, {2025, 3, 1}, {2025, 3, 31}, "STD"}).XRPeriod;
    addYearOfPeriods(db);
    for (int month = 1; month <= 12; ++month) {
        const QDate day(2025, month, 1);
        const int ratePeriod = ratePeriodFor(db, "STD", day);
        EXPECT_EQ(ratePeriod == march, month == 3) << month;
        EXPECT_EQ(db.get<KXXRPeriod>(ratePeriod).Date2, day.addMonths(1).addDays(-1)) << month;
        const std::vector<double> carried{1, 16'000};
        // March holds just the 1 of the first currency, as its rate period was there beforehand;
        // the other months hold both rates.
        EXPECT_EQ(db.values<double>(
                      db::Sql("SELECT Rate FROM KXXRate WHERE XRPeriod = ? ORDER BY Ccy2", ratePeriod)),
                  month == 3 ? std::vector<double>{1} : carried)
            << month;
    }
    // Twelve and not thirteen: March was not given a second rate period.
    EXPECT_EQ(db.count<KXXRPeriod>(db::Sql("Date1 >= ?", QDate(2025, 1, 1))), 12);

    // Months added one by one get no rates, and a line there says what it lacks.
    addPeriods(db, {2026, 1, 1}, 1);
    const int suspense = db.get<KXEntity>("01").SYSERR_ACC;
    // Period 26 is December 2025 and 27 is the January added above. beginJournal goes through even
    // without a rate period for the date, so the refusal comes from addLine.
    const auto lineOn = [&](QDate date) {
        const GLTRHdr header = beginJournal(db,
                                            withRatesOfDate(db, {.SiteID = "HQ",
                                                                 .EntityID = "01",
                                                                 .PeriodID = date.year() == 2025 ? 26 : 27,
                                                                 .TRDate = date,
                                                                 .BatchID = "MAIN",
                                                                 .JournalType = "GJ"}),
                                            "BOSS");
        GLTRDtl line{.SiteID = "HQ",
                     .GLTRSys = header.GLTRSys,
                     .COAID = suspense,
                     .CurrencyID = "IDR",
                     .DC = "D",
                     .Amount = 5};
        return addLine(db, line, "BOSS");
    };
    EXPECT_TRUE(lineOn({2025, 12, 31}));
    const Outcome refused = lineOn({2026, 1, 15});
    EXPECT_EQ(refused, Refusal::NoRatePeriod);
    EXPECT_EQ(refused.sentence(), "There is no exchange rate period of type STD for 15-01-2026.");
}

TEST_P(CompanyMasters, RatesArePositiveAndTheFirstCurrencyKeepsItsOwn)
{
    create();
    const auto own = db.get<KXXRate>(1, "IDR", "IDR");
    const auto dollar = db.get<KXXRate>(1, "IDR", "USD");
    for (const double rate : {0.0, -1.0})
        EXPECT_THAT(errorOf([&] {
                        changeRate(db, dollar, {1, "IDR", "USD", rate});
                    }),
                    Says("greater than 0"));
    // A rate of 2 is positive, so what stops it is the rule that a currency's rate against itself
    // stays fixed.
    EXPECT_THAT(errorOf([&] { changeRate(db, own, {1, "IDR", "IDR", 2}); }), Says("against itself"));
    EXPECT_THAT(errorOf([&] { removeRate(db, own); }), Says("against itself"));
    // Both rows are still as read at the start, so none of the four refused calls wrote anything.
    EXPECT_EQ(db.all<KXXRate>(db::is(&KXXRate::XRPeriod, 1)), (std::vector{own, dollar}));
}

TEST_P(CompanyMasters, AnApprovalSetMustBePossibleToMeet)
{
    const KXApprovalSet set{"BIG", "Large amounts"};
    const KXApprovalSetUsers ani{.LoginID = "ANI"};
    const KXApprovalSetUsers budi{.LoginID = "BUDI"};
    // The cases in turn: no rules at all; a good rule beside one without approvers; ANI listed
    // twice; three approvals wanted from two approvers; two rules that both start at the default
    // amount.
    const std::pair<std::vector<RuleWithApprovers>, const char*> refused[] = {
        {{}, "at least one approver"},
        {{{{}, {ani}}, {{.FromAmount = 5}, {}}}, "at least one approver"},
        {{{{}, {ani, ani}}}, "twice"},
        {{{{.Partial_ = true, .Minimal = 3}, {ani, budi}}}, "from 1 to 2"},
        {{{{}, {ani}}, {{}, {budi}}}, "same amount"},
    };
    for (const auto& each : refused)
        EXPECT_THAT(errorOf([&] { addApprovalSet(db, set, each.first); }), Says(each.second));
    EXPECT_FALSE(db.any<KXApprovalSet>());

    addApprovalSet(db, set, {{{}, {ani}}, {{.FromAmount = 1000}, {budi, ani}}});
    // The list given to changeApprovalSet replaces the stored rules, so the one erased here is
    // gone from the set afterwards.
    auto rules = rulesOfSet(db, "BIG");
    rules.erase(rules.begin());
    changeApprovalSet(db, set, set, rules);

    const auto stored = rulesOfSet(db, "BIG");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].rule, rules[0].rule);
    // BUDI was listed before ANI and stays first; sorted by login, ANI would lead.
    EXPECT_EQ(stored[0].approvers.at(0).LoginID, "BUDI");
}

} // namespace
} // namespace books
