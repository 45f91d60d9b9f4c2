#include "generated_books.h"
#include "run.h"

#include "books/periods/transfer.h"
#include "books/records/suite.h"
#include "books/statements/definition.h"
#include "books/statements/figures.h"

// A statement of 200 rows and 13 columns, the twelve months and the year, over a year of a million lines.

namespace bench {
namespace {

using namespace books;

constexpr int months = 12;
constexpr int rows = 200;
const QString reportId = "YEAR";

/// Every tenth row totals the nine before it. The other rows share out all the accounts, and take each
/// amount type in turn.
void defineStatement(db::Database& db)
{
    constexpr int accountsPerRow = 14;
    db.insert(KXUser{.LoginID = GeneratedBooks::login});
    addDefinition(db, {reportId}, GeneratedBooks::login);
    for (int month = 1; month <= months; ++month)
        db.insert(
            GLRptCols{.ReportID = reportId, .ColID = month, .ColType = "PR", .PeriodNo1 = month - months});
    db.insert(GLRptCols{.ReportID = reportId, .ColID = months + 1, .ColType = "YR"});

    for (int row = 1, account = 0; row <= rows; ++row) {
        if (row % 10 == 0) {
            db.insert(GLRptRows{.ReportID = reportId, .RowID = row, .RowType = "RT"});
            db.insert(GLRptRowTotalDtl{reportId, row, 1, row - 9, row - 1});
            continue;
        }
        db.insert(GLRptRows{
            .ReportID = reportId, .RowID = row, .RowType = "AC", .AmtType = 1 + row % 7, .USEINCALC_ = true});
        for (const int entity : {1, 2}) {
            const auto code = [&](int number) { return QString::asprintf("%02d.%04d", entity, number); };
            db.insert(GLRptRowDtl{reportId, row, entity, code(account), code(account + accountsPerRow - 1)});
        }
        account += accountsPerRow;
    }
}

/// Only the posting is timed. The transfers that follow it give the months their beginnings.
double secondsToPostYear(const GeneratedBooks& books)
{
    double seconds = 0;
    int posted = 0;
    for (int period = 1; period <= months; ++period) {
        const PostingRange range = books.range(period);
        seconds += secondsOf([&] { posted += GL_BatchPostJournal(books.db(), range, false).done; });
        GLCreate_TransferBalance(books.db(), period);
    }
    require(posted == books.journals(), "Not every journal was posted.");
    books.settle();
    return seconds;
}

double secondsToCompute(const GeneratedBooks& books, decltype(&Create_GLRptFig) compute)
{
    return secondsOf([&] { compute(books.db(), reportId, GeneratedBooks::login, months); });
}

void measureStatements(const Run& run)
{
    const GeneratedBooks small(run.engine, run.scaled(100'000), months);
    const GeneratedBooks large(run.engine, run.scaled(1'000'000), months);
    for (const GeneratedBooks* books : {&small, &large})
        books->db().transact([&] { defineStatement(books->db()); });
    secondsToPostYear(small);
    const double post = secondsToPostYear(large);

    const double print = secondsToCompute(large, Create_GLRptFig);
    const auto fromLines = large.db().all<GLRptFig>();
    require(std::ssize(fromLines) == rows * (months + 1) && !fromLines.back().Amount.isZero(),
            "The statement lacks figures.");

    // They take turns, so that whatever else the machine is doing slows both alike.
    std::vector<double> inSmall;
    std::vector<double> inLarge;
    for (int repetition = 0; repetition < 7; ++repetition) {
        inSmall.push_back(secondsToCompute(small, Create_Bal_GLRptFig));
        inLarge.push_back(secondsToCompute(large, Create_Bal_GLRptFig));
    }
    require(large.db().all<GLRptFig>() == fromLines, "Print and Quick Print disagree.");

    run.report("statement_quick_seconds", medianOf(inLarge));
    run.report("statement_quick_tenth_seconds", medianOf(inSmall));
    run.report("statement_growth", medianOf(inLarge) / medianOf(inSmall));
    run.report("statement_seconds", print);
    run.report("statement_post_seconds", post);
    run.report("statement_vs_post", print / post);
}

const Family statements("statements", measureStatements);

} // namespace
} // namespace bench
