#include "generated_books.h"
#include "period_work.h"
#include "run.h"

#include "books/posting/batch.h"
#include "books/records/journals.h"

#include <algorithm>

// Posting and closing the last month of books that hold twelve, the eleven before it posted, against the
// same month in books made with it alone, as a company's that only ever had that month. Month-end work should
// cost what the month holds.

namespace bench {
namespace {

using namespace books;
using db::Sql;

constexpr int months = 12;
constexpr int month = months;
// A month posts in about a second, and with nine postings and five closes of each book the least of each
// still moved by a tenth from one run to the next.
constexpr int postingRounds = 15;
constexpr int closingRounds = 9;

void postEarlierMonths(const GeneratedBooks& books)
{
    PostingRange range = books.range(1);
    range.lastDate = books.range(month - 1).lastDate;
    const BatchResult result = GL_BatchPostJournal(books.db(), range, false);
    require(result.failed == 0 && result.done > 0, "The earlier months were not posted.");
    books.settle();
}

struct Month {
    double post = 0;
    double close = 0;
};

/// The least time of each book over its turns. The two books take turns in each round, and whatever else the
/// machine is doing can only add time: on a shared machine it added half as much again to whole runs of
/// turns, more than a median of a few turns can leave out.
std::array<Month, 2> measureMonth(std::array<GeneratedBooks*, 2> both)
{
    const int journals = both[1]->db().count<GLTRHdr>(Sql("PeriodID = ?", month));
    std::array<std::vector<double>, 2> posts;
    for (int round = 0; round < postingRounds; ++round) {
        for (std::size_t index = 0; index < both.size(); ++index) {
            const GeneratedBooks& books = *both[round % 2 == 0 ? index : 1 - index];
            const PostingRange range = books.range(month);
            if (round > 0)
                GL_BatchUnPostJournal(books.db(), range, false);
            posts[round % 2 == 0 ? index : 1 - index].push_back(secondsOf([&] {
                require(GL_BatchPostJournal(books.db(), range, false) == BatchResult{journals, 0},
                        "Not every journal of the month was posted.");
            }));
        }
    }

    for (const GeneratedBooks* books : both)
        books->settle();
    // Each close needs books of its own, since forex books its journal only once. Each copy is made just
    // before its close, so that neither book has lain longer, and gone colder in memory, than the other.
    std::array<std::vector<double>, 2> closes;
    for (int round = 0; round < closingRounds; ++round) {
        for (std::size_t turn = 0; turn < both.size(); ++turn) {
            const std::size_t index = round % 2 == 0 ? turn : 1 - turn;
            const GeneratedBooks copy(*both[index]);
            closes[index].push_back(secondsOf([&] { checkAndClose(copy.db(), month); }));
        }
    }
    return {Month{std::ranges::min(posts[0]), std::ranges::min(closes[0])},
            Month{std::ranges::min(posts[1]), std::ranges::min(closes[1])}};
}

void measureMonths(const Run& run)
{
    GeneratedBooks year(run.engine, run.scaled(1'200'000), months);
    GeneratedBooks alone(run.engine, run.scaled(1'200'000), months, month);
    postEarlierMonths(year);

    const auto [inYear, byItself] = measureMonth({&year, &alone});
    run.report("post_month_seconds", inYear.post);
    run.report("post_month_alone_seconds", byItself.post);
    run.report("post_month_growth", inYear.post / byItself.post);
    run.report("close_month_seconds", inYear.close);
    run.report("close_month_alone_seconds", byItself.close);
    run.report("close_month_growth", inYear.close / byItself.close);
}

const Family year("year", measureMonths);

} // namespace
} // namespace bench
