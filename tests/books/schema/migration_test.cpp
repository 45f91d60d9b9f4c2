#include "books/accounts/chart.h"
#include "books/posting/post.h"
#include "books/records/balances.h"
#include "books/records/journal_types.h"
#include "books/records/journals.h"
#include "books/schema/schema.h"
#include "support/audit.h"
#include "support/company.h"
#include "support/scratch_database.h"

namespace books {
namespace {

class Migration : public support::OnBothEngines {
protected:
    /// The schema as it stood before the given step.
    static db::Schema before(int version)
    {
        db::Schema older = schema();
        std::erase_if(older.migrations,
                      [version](const db::Migration& step) { return step.version >= version; });
        return older;
    }

    support::ScratchLocation place{engine()};
};
ON_BOTH_ENGINES(Migration);

TEST_P(Migration, AJournalTypesNumberingModeBecomesItsDigit)
{
    db::open(place.location(), before(21))
        ->execute(
            "INSERT INTO GLJournalType (JournalType, Numbering) VALUES ('GJ', 4), ('GM', 1), ('NEW', 0)");

    const auto books = open(place.location());
    const std::pair<QString, QString> cases[] = {{"GJ", "4"}, {"GM", "1"}, {"NEW", ""}};
    for (const auto& [type, digit] : cases)
        EXPECT_EQ(books->get<GLJournalType>(type).Numbering, digit) << type.toStdString();
    EXPECT_EQ(books->get<GLJournalType>("GJ").numbering(), NumberingMode::YYMM);
    EXPECT_THAT(
        support::errorOf([&] { books->insert(GLJournalType{.JournalType = "BAD", .Numbering = "6"}); }),
        testing::Not(testing::Eq("(no error)")));
}

TEST_P(Migration, CurrencyBalancesAreAddedUpFromThePostedLinesAlone)
{
    int bank = 0;
    int capital = 0;
    {
        const auto older = db::open(place.location(), before(23));
        support::Company company(*older);
        bank = company.account("Bank USD").COAID;
        capital = company.account("Capital").COAID;
        const GLTRHdr posted = company.approved({{"Bank USD", "100"}, {"Capital", "-1000000"}});
        company.approved({{"Bank USD", "30"}, {"Bank USD", "-30"}});
        company.approved({{"Bank USD", "50"}, {"Capital", "-500000"}}, {.period = 4});
        older->execute(
            db::Sql("UPDATE GLTRHdr SET Posted = 1 WHERE PeriodID = 4 OR ?", JournalKey(posted).rows()));
    }

    // The second journal of March is unposted, and counts for nothing.
    const auto books = open(place.location());
    EXPECT_THAT(
        books->all<GLCurrencyBalance>(),
        testing::UnorderedElementsAre(GLCurrencyBalance{bank, 3, "USD", 100, 0, 1000000, 0, 100, 0},
                                      GLCurrencyBalance{capital, 3, "IDR", 0, 1000000, 0, 1000000, 0, 100},
                                      GLCurrencyBalance{bank, 4, "USD", 50, 0, 500000, 0, 50, 0},
                                      GLCurrencyBalance{capital, 4, "IDR", 0, 500000, 0, 500000, 0, 50}));
}

TEST_P(Migration, BalancesKeepEveryRowUnderKeysThatBeginWithThePeriod)
{
    QString figures;
    {
        const auto older = db::open(place.location(), before(24));
        support::Company company(*older);
        const GLTRHdr journal = company.approved({{"Travel", "90"}, {"Bank USD", "-0.009"}});
        GL_PostJournal(*older, journal, "SUPER").orThrow();
        figures = support::figuresOfPeriod(*older, 3);
    }

    const auto books = open(place.location());
    EXPECT_EQ(support::figuresOfPeriod(*books, 3), figures);
    EXPECT_THAT(support::audit(*books), testing::IsEmpty());
    EXPECT_EQ(books->count<vGLBalanceSummary>(db::Sql("PeriodID = 3")), 2);
    EXPECT_EQ(books->count<vGLCCAccountSummary>(db::Sql("PeriodID = 3")), 1);
}

TEST_P(Migration, HeadersWrittenBeforeTheirRoomWasLeftGetItToo)
{
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite writes a changed row where it was";
    {
        const auto older = db::open(place.location(), before(22));
        support::Company company(*older);
        company.journal({{"Rent", "500"}, {"Bank", "-500"}});
        older->execute(
            "INSERT INTO GLTRHdr (SiteID, GLTRSys, EntityID, PeriodID, TRDate, BatchID, JournalType, "
            "JournalNo, XRPeriod, XRStdRate, Remarks) "
            "SELECT SiteID, GLTRSys + n, EntityID, PeriodID, TRDate, BatchID, JournalType, JournalNo, "
            "XRPeriod, XRStdRate, Remarks FROM GLTRHdr CROSS JOIN generate_series(1, 5000) AS n");
    }

    // Posting rewrites every header of a period; each new version should find room beside the old.
    const auto books = open(place.location());
    books->execute(
        "CREATE TEMPORARY TABLE Before AS SELECT GLTRSys, (ctid::text::point)[0] AS Page FROM GLTRHdr");
    books->execute("UPDATE GLTRHdr SET Printed = 1");
    EXPECT_EQ(books->value<int>("SELECT count(*) FROM GLTRHdr"), 5001);
    EXPECT_EQ(books->value<int>("SELECT count(*) FROM GLTRHdr h JOIN Before b ON b.GLTRSys = h.GLTRSys "
                                "WHERE (h.ctid::text::point)[0] <> b.Page"),
              0);
}

TEST_P(Migration, AnAccountKeptWithoutACurrencyTakesTheFirstWorkingOneAndNoneIsKeptWithoutAgain)
{
    // Another workstation has the books open while they are upgraded.
    const auto older = db::open(place.location(), before(27));
    support::Company company(*older);
    older->execute("UPDATE GLCOA SET CurrencyID = NULL WHERE Code = '01.5000'");

    const auto books = open(place.location());
    EXPECT_EQ(books->first<GLCOA>(db::is(&GLCOA::Code, "01.5000"))->CurrencyID, "IDR");
    EXPECT_EQ(books->first<GLCOA>(db::is(&GLCOA::Code, "01.1110"))->CurrencyID, "USD");
    for (db::Database* each : {books.get(), older.get()})
        EXPECT_THROW(each->execute("UPDATE GLCOA SET CurrencyID = NULL WHERE Code = '01.1110'"), db::Error);
    EXPECT_EQ(addAccount(*books, {.Code = "01.9000", .EntityID = "01"}).CurrencyID, "IDR");
    EXPECT_THROW(addAccount(*books, {.Code = "01.9001", .EntityID = "01", .CurrencyID = "XXX"}), db::Error);
    if (engine() == db::Engine::SQLite) {
        EXPECT_EQ(books->value<QString>("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(books->value<QString>("PRAGMA foreign_key_check"), "");
    }
}

} // namespace
} // namespace books
