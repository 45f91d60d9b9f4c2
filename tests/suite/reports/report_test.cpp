/*
 * Checks reports from their definition to the finished page and PDF. The first fixture runs a
 * small built-in report on both engines and covers where parameter values come from and which
 * reports count as installed. The second needs no company: it fills a report directly, takes its
 * content and reads the laid-out pages back as text. That text is compared line by line, so page
 * breaks, repeated heads and totals are checked without looking at a drawing.
 */
#include "books/company/new_company.h"
#include "books/records/periods.h"
#include "books/records/rates.h"
#include "books/records/suite.h"
#include "books/schema/schema.h"
#include "suite/reports/output.h"
#include "suite/reports/print_button.h"
#include "support/matchers.h"
#include "support/scratch_database.h"

#include <QDir>
#include <QTemporaryDir>

namespace suite {
namespace {

using books::KXXRate;
using books::KXXRPeriod;
using core::Decimal;
using support::errorOf;
using support::Says;
using testing::ElementsAre;

// Lists the rate periods that end by EndDate, newest first. For each period the children callback
// adds a table of its own, narrowed to that period and to the requested currency.
void listRates(Report& report)
{
    report.subtitle("Up to " + reportText(report.parameter<QDate>("EndDate")));
    report.list<KXXRPeriod>({
        .columns = {{"Rate ID", &KXXRPeriod::XRPeriod}, {"From", &KXXRPeriod::Date1}},
        .where = db::Sql("Date2 <= ?", report.parameter<QDate>("EndDate")),
        .order = "Date1 DESC",
        .children =
            [&](const KXXRPeriod& period, ReportTable& table) {
                table.list<KXXRate>(
                    {.columns = {{"Currency", &KXXRate::Ccy2}, {"Rate", &KXXRate::Rate, "@n15.2"}},
                     .where = db::is(&KXXRate::XRPeriod, period.XRPeriod) &&
                              db::is(&KXXRate::Ccy2, report.parameter<QString>("Currency"))});
            },
    });
}

// EndDate is worked out from the login's period, while Currency is taken from a name the caller
// supplies. The test passes that name as LOC:CURRENCY, so its case must not matter.
const BuiltInReport
    rates({.id = "9900001",
           .title = "Rates",
           .parameters = {systemParameter("EndDate"), boundParameter("Currency", "Loc:Currency")},
           .fill = listRates});

class Reports : public support::OnBothEngines {
protected:
    Reports() { books::createCompany(db, {"PT Contoh", "IDR", "USD", 15'500, QDate(2017, 1, 1), "ANI"}); }

    support::ScratchDatabase scratch{engine(), books::schema()};
    db::Database& db = *scratch;
    // The books start in January 2017, so period 2 is February and its EndDate is 28-02-2017.
    Login login{.CurrentLogin = "ANI", .CurrentSiteID = "HQ", .CurrentEntityID = "01", .CurrentPeriod = 2};
};
ON_BOTH_ENGINES(Reports);

TEST_P(Reports, ADefinitionGetsItsParametersAndPrintsItsChildren)
{
    const ReportPages pages(
        runReport(db, login, {.reportId = "9900001", .names = {{"LOC:CURRENCY", "USD"}}}));
    // Compares the beginning alone, because the footer goes on with the moment of printing.
    EXPECT_THAT(pages.text(0).toStdString(),
                testing::StartsWith("PT Contoh\nRates\nUp to 28-02-2017\n"
                                    "Rate ID | From\n"
                                    "2 | 01-02-2017\nCurrency | Rate\nUSD | 15,500.00\n"
                                    "1 | 01-01-2017\nCurrency | Rate\nUSD | 15,500.00\n"
                                    "Printed by ANI on "));
}

TEST_P(Reports, TheParameterRowsDecideWhatAReportGets)
{
    installReports(db);
    // Clears the rows just installed, so that the one row written in each round decides the
    // result.
    db.removeAll<books::KX_PrintButtonParameter>({});
    // Each row is one way to obtain a value: S names a system value, U holds a literal and E an
    // expression. An unknown name, an unknown kind or an expression that reaches for a table gives
    // an empty value instead of an error. The same 2457814 becomes a date or stays text, depending
    // on the type.
    const struct {
        const char *type, *kind, *source;
        Value expected;
    } rows[] = {
        {"String", "S", "CurrentSite", "HQ"},
        {"String", "S", "CurrentPeriod", "2"},
        {"Date", "S", "StartDate", QDate(2017, 2, 1)},
        {"String", "S", "Yesterday", {}},
        {"String", "X", "CurrentSite", {}},
        {"Date", "U", "2457814", QDate(2017, 3, 1)},
        {"String", "U", "2457814", "2457814"},
        {"Date", "E", "'2017-03-01'", QDate(2017, 3, 1)},
        {"String", "E", "'it''s'", "it's"},
        {"Number", "E", "glo:currentperiod", "2"},
        {"String", "E", "(SELECT PasswordHash FROM KXUser)", {}},
    };
    for (const auto& row : rows) {
        // Report and parameter name are the same in every round, so this row takes the place of
        // the one before.
        db.put(books::KX_PrintButtonParameter{"9900001", "P", row.type, row.kind, row.source});
        auto parameters = reportParameters(db, login, {.reportId = "9900001"});
        EXPECT_EQ(parameters["P"].type(), row.expected.type()) << row.source;
        EXPECT_EQ(parameters["P"], row.expected) << row.source;
    }

    // No period 999 exists, so EndDate has no value and parameter A is left out altogether. The
    // document in the request adds no parameter either, which leaves P alone.
    login.CurrentPeriod = 999;
    db.put(books::KX_PrintButtonParameter{"9900001", "A", "Date", "S", "EndDate"});
    db.put(books::KX_PrintButtonParameter{"9900001", "P", "Number", "E", "1.5"});
    EXPECT_THAT(reportParameters(db, login, {.reportId = "9900001", .document = {"GL", "HQ", 7}}),
                ElementsAre(testing::Pair(QString("P"), testing::Property(&Value::type, core::Type::Rate))));
}

TEST_P(Reports, AFileNameIsNeverOpenedAsAPath)
{
    // Without such a row 9900001 runs as a built-in report, as the first test shows. With it the
    // stored name decides, and a name that matches no report is refused, not looked up on disk.
    db.put(books::KX_PrintButtonReportFile{"9900001", "/etc/passwd", "Print"});
    EXPECT_EQ(errorOf([&] { runReport(db, login, {"9900001"}); }), "Report 9900001 is not installed.");
    EXPECT_EQ(errorOf([&] { runReport(db, login, {"9900002"}); }), "Report 9900002 is not installed.");
}

class Pages : public testing::Test {
protected:
    support::ScratchDatabase scratch{db::Engine::SQLite, books::schema()};
    const Login login{.CurrentLogin = "ANI"};
    std::vector<int> progress;
    // Declared last because it is built from the database and the login, and its callback writes
    // to progress.
    Report report{*scratch, login, "Ledger", {}, {}, [this](int done, int) { progress.push_back(done); }};
};

TEST_F(Pages, AHundredThousandRowsBreakUnderRepeatedHeadsAndAddUp)
{
    // The numbers 1 to 100,000 fall into blocks of 1,000: (n - 1) / 1000 puts 1 to 1000 in Block 0
    // and 1001 to 2000 in Block 1.
    std::vector<int> numbers(100'000);
    std::iota(numbers.begin(), numbers.end(), 1);
    report.list<int>(numbers,
                     {.columns = {{"Line", [](int n) { return "L" + QString::number(n); }},
                                  {"Text", [](int) { return "x"; }},
                                  {"Amount", [](int n) { return Decimal(n) / 100; }, "@n-25.2", Total::Sum}},
                      .group = [](int n) { return "Block " + QString::number((n - 1) / 1000); }});
    const ReportPages pages(report.takeContent());
    EXPECT_GT(progress.size(), 10u);

    // The number the next detail line must carry. It runs on across pages, so a lost, repeated or
    // misplaced row fails at once.
    int next = 1;
    QStringList totals;
    for (int page = 0; page < pages.count(); ++page) {
        const QStringList lines = pages.text(page).trimmed().split('\n');
        ASSERT_EQ(lines[1], "Line | Text | Amount");
        // A page that starts with 1001 opens Block 1 afresh; one that starts with 1040 must say
        // "Block 1 (continued)".
        ASSERT_EQ(lines[2],
                  QString("Block %1%2").arg((next - 1) / 1000).arg(next % 1000 == 1 ? "" : " (continued)"));
        ASSERT_TRUE(lines[3].startsWith('L')) << "a total stands alone on page " << page;
        // The last line is the footer, so the one before it is the last line of the table.
        ASSERT_FALSE(lines[lines.size() - 2].startsWith("Block")) << "a heading ends page " << page;
        ASSERT_TRUE(lines.last().endsWith(QString("Page %1 of %2").arg(page + 1).arg(pages.count())));
        ASSERT_LT(lines.size(), 50);
        // Skips what stands above the rows, since the title Ledger also begins with an L and would
        // pass for a detail line.
        for (const QString& line : lines.mid(3)) {
            if (line.startsWith('L'))
                ASSERT_EQ(line.section(' ', 0, 0), "L" + QString::number(next++));
            else if (line.contains("otal"))
                totals << line;
        }
    }
    EXPECT_EQ(next, 100'001);
    // One total for each of the 100 blocks, and the grand total.
    ASSERT_EQ(totals.size(), 101);
    // Block 1 holds 1001 to 2000, which add up to 1,500,500; divided by 100 that is 15,005.00.
    EXPECT_EQ(totals[1], "Total Block 1 | 15,005.00");
    EXPECT_EQ(totals.last(), "Grand total | 50,000,500.00");
}

TEST_F(Pages, AWideTableTurnsThePage)
{
    // Thirteen such columns are too wide for an upright page. Finding all 13 amounts on the first
    // page shows that turning it left no column out.
    report.table(std::vector<ReportColumn>(13, {"Month", "@n(25.2)"}))
        .row(std::vector<Value>(13, Decimal(-123'456'789)));
    const ReportPages pages(report.takeContent());
    EXPECT_TRUE(pages.isLandscape());
    EXPECT_EQ(pages.text(0).count("(123,456,789.00)"), 13);
}

TEST_F(Pages, APdfIsWrittenWholeOrNotAtAll)
{
    report.note("Nothing to declare.");
    const ReportPages pages(report.takeContent());
    QTemporaryDir folder;
    // The first path lies in a folder that does not exist, the second is itself a folder.
    for (const QString& path : {folder.filePath("missing/report.pdf"), folder.path()})
        EXPECT_THAT(errorOf([&] { savePdf(pages, path); }), Says("cannot be written"));
    // The progress callback throws while the pages are being written. The message does not matter
    // here; the empty folder below shows that no partial file stays behind.
    errorOf([&] {
        savePdf(pages, folder.filePath("report.pdf"), [](int, int) { throw core::Error("Stopped."); });
    });
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    savePdf(pages, folder.filePath("report.pdf"));
    QFile file(folder.filePath("report.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A PDF begins with its version mark and ends with its end mark, so a file cut short would
    // fail.
    EXPECT_TRUE(bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF"));
}

} // namespace
} // namespace suite
