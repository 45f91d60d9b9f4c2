#include "books/approval/journal_approval.h"
#include "books/forex/forex.h"
#include "books/journals/header.h"
#include "books/journals/lines.h"
#include "books/periods/close.h"
#include "books/posting/batch.h"
#include "books/posting/post.h"
#include "books/records/balances.h"
#include "support/company_test.h"
#include "support/trial.h"
#include "trials/routines.h"
#include "trials/worker.h"

#include <QElapsedTimer>
#include <QThread>

#include <poll.h>

// Clerks, each a process, enter journals in March and April and approve, post and unpost each other's, while
// one more process closes and reopens March. A worker tells "name count" for what it was told had been done,
// and "! sentence" for what must not happen. In the end the books must agree with those counts.

namespace trials {
namespace {

using namespace books;
using db::Database;
using db::Sql;

constexpr int march = 3;
constexpr int april = 4;

/// A worker's dice and counts.
class Desk {
public:
    Desk(Database& database, int seed) : db(database), random_(seed) {}
    ~Desk()
    {
        for (const auto& [name, count] : counts)
            tell(QString("%1 %2").arg(name).arg(count));
    }

    int below(int limit) { return static_cast<int>(random_() % limit); }

    /// One action of a user. Being refused is part of a race, and so is finding that the journal has gone; no
    /// other failure of the database is.
    template <class Action>
    bool act(const QString& name, Action action)
    {
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        try {
            orThrow(action);
            done = true;
        } catch (const db::Error& error) {
            if (error.kind() != db::Error::Kind::Gone)
                tell("! " + name + ": " + error.message() + ' ' + error.detail());
        } catch (const core::Error&) {
        }
        ++counts[done ? name : "refusals"];
        counts["longest_wait_ms"] = std::max(counts["longest_wait_ms"], static_cast<int>(clock.elapsed()));
        return done;
    }

    Database& db;
    std::map<QString, int> counts;

private:
    std::mt19937 random_;
};

/// The same accounts in either order, so that rivals meet on the balances from both ends.
bool enterJournal(Desk& desk)
{
    Database& db = desk.db;
    const int amount = (desk.below(2) ? 1 : -1) * (1 + desk.below(900));
    std::pair<QString, int> lines[] = {{desk.below(3) ? "Rent" : "Rent 02", amount * 10'000},
                                       {"Bank USD", -amount}};
    if (desk.below(2))
        std::swap(lines[0], lines[1]);

    GLTRHdr header = newHeader(db, desk.below(3) ? march : april);
    if (!desk.act("headers", [&] { header = beginJournal(db, header, "CLERK"); }))
        return false;
    const auto enterLine = [&](const auto& entered) {
        GLTRDtl line = newLine(db, header, entered.first, entered.second);
        return desk.act("lines", [&] { return addLine(db, line, "CLERK"); });
    };
    if (std::ranges::all_of(lines, enterLine) && desk.act("journals", [&] {
            return completeJournal(db, header, header, Completing::NewJournal, "CLERK");
        }))
        return true;
    desk.act("discards", [&] { return discardJournal(db, header); });
    return false;
}

void workOnARecentJournal(Desk& desk)
{
    Database& db = desk.db;
    const auto recent = db.select<GLTRHdr>({"SiteID = 'HQ' AND JournalNo LIKE 'GJ%'", "GLTRSys DESC", 4});
    const GLTRHdr& journal = recent.at(desk.below(static_cast<int>(recent.size())));
    const int transferFrom = desk.below(20) ? 0 : journal.PeriodID;
    desk.act("approvals", [&] { return approveJournal(db, journal, "SUPER"); });
    desk.act("posts",
             [&] { return postAndTransfer(db, journal, Direction::Post, transferFrom, "SUPER").outcome; });
    if (desk.below(3) == 0)
        desk.act("unposts", [&] { return GL_UnPostJournal(db, journal); });
    if (desk.below(6) == 0)
        desk.act("unapprovals", [&] { return unapproveJournal(db, journal, 1, {"SUPER"}); });
}

const QString clerk = addRole("clerk", [](Database& db, const std::vector<int>& arguments) {
    Desk desk(db, arguments.at(0));
    const int journals = arguments.at(1);
    for (int tries = 0; desk.counts["journals"] < journals && tries < 20 * journals; ++tries) {
        if (enterJournal(desk))
            workOnARecentJournal(desk);
    }
});

/// Leaves nothing unposted in March, for a moment. Returns how many journals it posted.
int clearMarch(Database& db)
{
    return db.transact([&] {
        lockPeriods(db, march, april, db::Lock::Exclusive);
        for (const GLTRHdr& unfinished : db.all<GLTRHdr>(Sql("PeriodID = ? AND JournalNo = ''", march)))
            std::ignore = voidJournal(db, unfinished, "SUPER");
        GL_ApproveAll(db, {"HQ", "HQ", "01", "03", march, "SUPER"});
        return GL_BatchPostJournal(db, proposedRange(db, march, "01", "03", "SUPER"), false).done;
    });
}

/// Closes March, and returns its balances as the close left them.
std::vector<GLBalance> closeMarch(Database& db)
{
    return db.transact([&] {
        GLCreate_ClosePeriod(db, march, PeriodStatus::Closed);
        return db.all<GLBalance>(db::is(&GLBalance::PeriodID, march));
    });
}

/// A close on its own races the clerks, who mostly get in first. One that clears in its own transaction wins.
void closeAndReopen(Desk& desk)
{
    Database& db = desk.db;
    int posted = 0;
    std::vector<GLBalance> balances;
    const auto clearAndClose = [&] { return std::pair{clearMarch(db), closeMarch(db)}; };
    const bool atOnce = desk.below(2);
    if (!atOnce)
        desk.act("batches", [&] { posted = clearMarch(db); });
    const bool closed = desk.act("closes", [&] {
        std::tie(posted, balances) = atOnce ? db.transact(clearAndClose) : std::pair{posted, closeMarch(db)};
    });
    desk.counts["posts"] += posted;
    if (!closed)
        return;

    QThread::msleep(50 + desk.below(100));
    if (hasUnpostedJournals(db, march) || db.all<GLBalance>(db::is(&GLBalance::PeriodID, march)) != balances)
        tell("! March changed while it was closed.");
    desk.act("reopenings", [&] { GLCreate_ReopenPeriod(db, march); });
}

/// It works until its input is closed.
const QString closer = addRole("closer", [](Database& db, const std::vector<int>& arguments) {
    Desk desk(db, arguments.at(0));
    pollfd input{.fd = 0, .events = POLLIN};
    for (int round = 0; round < 100'000 && poll(&input, 1, desk.below(400)) == 0; ++round) {
        closeAndReopen(desk);
        if (round % 10 == 1)
            desk.act("forex_runs", [&] { Create_UFXAllEntity(db, "HQ", march, "SUPER"); });
    }
});

class Race : public support::CompanyTest {
protected:
    void collect(Worker& worker)
    {
        for (const QString& line : worker.finish(support::Trial::sized(600, 3600))) {
            if (!trial.require(!line.startsWith('!'), line))
                continue;
            int& figure = trial["race_" + line.section(' ', 0, 0)];
            const int count = line.section(' ', 1).toInt();
            figure = line.startsWith("longest") ? std::max(figure, count) : figure + count;
        }
        trial.require(worker.endedWell(), "A worker failed.");
        ++trial["race_processes"];
    }

    void requireStored(const QString& what, int stored, int told)
    {
        trial.require(stored == told,
                      QString("%1: %2 are stored, but %3 were confirmed.").arg(what).arg(stored).arg(told));
    }

    support::Trial trial{engine(), "race_violations"};
};
ON_BOTH_ENGINES(Race);

TEST_P(Race, NoNumberTwiceNoDoublePostingNothingIntoAClosedPeriodAndNoDeadlock)
{
    using support::Trial;
    const int clerks = (engine() == db::Engine::SQLite ? Trial::sized(4, 8) : Trial::sized(8, 32)) - 1;
    const int journalsEach = (Trial::sized(300, 20'000) + clerks - 1) / clerks;
    company.setRate(24, "USD", 10'500);
    company.change(company.period(march), [](KXPeriod& period) { period.ClosingRateID = 24; });

    Worker closing(closer, scratch.location(), {trial.between(0, 1 << 30)});
    std::list<Worker> office;
    for (int started = 0; started < clerks; ++started)
        office.emplace_back(clerk, scratch.location(), std::vector{trial.between(0, 1 << 30), journalsEach});
    for (Worker& worker : office)
        collect(worker);
    closing.closeWriteChannel();
    collect(closing);

    requireStored("Journals", db.count<GLTRHdr>("JournalNo LIKE 'GJ%'"), trial["race_journals"]);
    requireStored("Numbers used up",
                  db.value<int>("SELECT sum(NextNo - 1) FROM GLNumbering WHERE JournalType = 'GJ'"),
                  trial["race_journals"]);
    requireStored("Postings", db.count<GLTRHdr>("JournalType = 'GJ' AND Posted = 1"),
                  trial["race_posts"] - trial["race_unposts"]);
    clearMarch(db);
    closeMarch(db);
    trial.audit(db, "After the race");

    EXPECT_EQ(trial["race_journals"], clerks * journalsEach);
    EXPECT_GT(trial["race_closes"], 0);
    EXPECT_GT(trial["race_unposts"], 0);
}

} // namespace
} // namespace trials
