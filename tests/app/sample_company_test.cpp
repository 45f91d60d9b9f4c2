/*
 * Builds the sample company in a scratch database, once on the first day of a year and once on the
 * last, and checks the result as a whole. The clock is pinned before the company is created, and
 * the audit, sign-on, statement and period checks then run on the same database in turn. The later
 * steps write to it, which is why the audit is repeated at the end.
 */
#include "app/sample/sample_company.h"
#include "books/periods/transfer.h"
#include "books/rates/rates.h"
#include "books/records/accounts.h"
#include "books/records/cost_centers.h"
#include "books/records/periods.h"
#include "books/records/statements.h"
#include "books/records/vouchers.h"
#include "books/schema/schema.h"
#include "books/statements/figures.h"
#include "core/clock.h"
#include "suite/sign_on.h"
#include "suite/users.h"
#include "support/audit.h"
#include "support/scratch_database.h"

namespace {

using namespace books;

class SampleCompany : public support::OnBothEngines {
    // Also runs when an ASSERT has ended the test early, so the pinned day does not leak into
    // later tests.
    void TearDown() override { core::setClock(std::nullopt); }
};
ON_BOTH_ENGINES(SampleCompany);

TEST_P(SampleCompany, IsSoundAndBalancesOnAnyDay)
{
    // The supervisor may also choose a login that the sample's staff has.
    for (const auto& [today, login] : {std::pair{QDate(2025, 1, 1), "ANI"}, {QDate(2028, 12, 31), "BOSS"}}) {
        core::setClock(today.startOfDay());
        const support::ScratchDatabase scratch(engine(), schema());
        db::Database& db = *scratch;
        app::createSampleCompany(db, {.LoginID = login, .SecurityLevel = KXUser::supervisorLevel}, "secret");

        EXPECT_THAT(support::audit(db), testing::IsEmpty());
        EXPECT_TRUE(suite::verify(db, "CLERK", "secret"));
        EXPECT_EQ(db.value<int>("SELECT count(DISTINCT DocType) FROM CATRHdr"), 9);

        Create_GLRptFig(db, "BS", login, suite::signOn(db, login).CurrentPeriod);
        const auto total = [&](int row) { return db.get<GLRptFig>("BS", login, row, 1).Amount; };
        // Keeps the comparison below from passing merely because both rows are zero.
        EXPECT_GT(total(70), 0);
        EXPECT_EQ(total(70), total(170));

        // The present month can be left, in December too: its year closes into the next one.
        const int present = suite::signOn(db, login).CurrentPeriod;
        const auto next = db.find<KXPeriod>(present + 1);
        // Must be an ASSERT, since the lines below dereference next.
        ASSERT_TRUE(next);
        EXPECT_EQ(next->GLStatus, PeriodStatus::Open);
        EXPECT_EQ(next->CAStatus, PeriodStatus::Open);
        EXPECT_GT(ratePeriodFor(db, "STD", next->StartDate), 0);
        if (db.get<KXPeriod>(present).YearEnd_)
            GL_YearEndClosing(db, present);
        // Comes after the year-end closing, so that what is carried forward includes it.
        GLCreate_TransferBalance(db, present);
        EXPECT_THAT(support::audit(db), testing::IsEmpty());

        // Each group of cost centers, and the code history, has something to show.
        for (int group = 1; group <= 12; ++group)
            EXPECT_TRUE(db.any<GLCostCenter>(db::is(&GLCostCenter::CC_No, group))) << group;
        EXPECT_TRUE(db.any<GLCOAHist>());
    }
}

} // namespace
