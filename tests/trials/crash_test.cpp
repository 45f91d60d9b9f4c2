#include "books/approval/journal_approval.h"
#include "books/forex/forex.h"
#include "books/journals/header.h"
#include "books/journals/line_splits.h"
#include "books/journals/lines.h"
#include "books/periods/close.h"
#include "books/periods/transfer.h"
#include "books/posting/batch.h"
#include "books/posting/post.h"
#include "core/clock.h"
#include "support/company_test.h"
#include "support/trial.h"
#include "trials/worker.h"

#include <QThread>

#include <csignal>

// A worker does a few months' bookkeeping, confirms each action, and is killed at a random moment; the next
// one goes on from there. Twin books get the same actions undisturbed. After each kill the books must equal
// their twin row for row: either as of the last confirmed action, or as of the one that was under way.

namespace trials {
namespace {

using namespace books;
using db::Database;
using support::allRows;

constexpr int firstMonth = 11;
constexpr int lastMonth = 14;

/// One transaction. It takes all it needs from the books, since the process before it may be dead.
struct Action {
    QString kind;
    std::function<void(Database&)> run;
};
using Script = std::vector<Action>;

GLTRHdr latest(Database& db)
{
    return db.first<GLTRHdr>({}, "GLTRSys DESC").value();
}

void addEntry(Script& script, int month, int dollars)
{
    const auto enter = [&](auto run) { script.push_back({"entry", run}); };
    const auto enterLine = [&](const QString& account, int amount) {
        enter([=](Database& db) {
            GLTRDtl line = newLine(db, latest(db), account, amount);
            addLine(db, line, "CLERK").orThrow();
        });
    };
    enter([=](Database& db) { beginJournal(db, newHeader(db, month), "CLERK"); });
    enterLine("Travel", 4000 * dollars);
    enter([=](Database& db) {
        const GLTRDtl line = db.first<GLTRDtl>(JournalKey(latest(db)).rows()).value();
        const Whole whole = allocationOf(db, line).whole;
        JournalSplits(db, line, {.currentPeriod = month})
            .save(withPercent({1, "OPS"}, 100, whole, Derivation::ByRates))
            .orThrow();
    });
    enterLine("Rent 02", 6000 * dollars);
    enterLine("Bank USD", -dollars);
    enter([](Database& db) {
        completeJournal(db, latest(db), latest(db), Completing::NewJournal, "CLERK").orThrow();
    });
    enter([](Database& db) { approveJournal(db, latest(db), "SUPER").orThrow(); });
}

Script bookkeeping()
{
    Script script;
    for (int month = firstMonth; month <= lastMonth; ++month) {
        const auto add = [&](const QString& kind, auto run) { script.push_back({kind, run}); };
        addEntry(script, month, month);
        add("posting", [=](Database& db) {
            postAndTransfer(db, latest(db), Direction::Post, month, "SUPER").outcome.orThrow();
        });
        add("posting", [](Database& db) { GL_UnPostJournal(db, latest(db)).orThrow(); });
        addEntry(script, month, 100 + month);
        add("posting", [=](Database& db) {
            GL_BatchPostJournal(db, proposedRange(db, month, "01", "03", "SUPER"), true);
        });
        for (int run = 0; run < 2; ++run)
            add("forex", [=](Database& db) { Create_UFXAllEntity(db, "HQ", month, "SUPER"); });
        add("year_end", [=](Database& db) { GL_YearEndClosing(db, month); });
        add("close", [=](Database& db) { GLCreate_ClosePeriod(db, month, PeriodStatus::Closed); });
        add("close", [=](Database& db) { GLCreate_ReopenPeriod(db, month); });
        add("close", [=](Database& db) { GLCreate_ClosePeriod(db, month, PeriodStatus::Closed); });
    }
    return script;
}

/// Every month ends a year, and closes at a rate of its own.
void writeCompany(Database& db)
{
    support::Company company(db);
    for (int month = firstMonth; month <= lastMonth; ++month) {
        company.setRate(month + 10, "USD", 10'000 + 50 * month);
        company.change(company.period(month), [&](KXPeriod& period) {
            period.YearEnd_ = true;
            period.ClosingRateID = month + 10;
        });
    }
}

/// Journals carry the day of their entry, so midnight must not fall between the books and their twin.
void setClockToNoon()
{
    core::setClock(QDateTime({2018, 3, 1}, {12, 0}));
}

void killMeIn(int microseconds)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec delay{.it_value = {.tv_nsec = 1000L * microseconds}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        throw core::Error("There is no timer.");
}

/// The moment is a statement and a delay after it. So it is spread over the work alike on a fast machine and
/// a slow one, and still falls inside statements and commits.
const QString bookkeeper = addRole("bookkeeper", [](Database& db, const std::vector<int>& arguments) {
    setClockToNoon();
    db.observe([left = arguments.at(1), delay = arguments.at(2)](const db::Sql&) mutable {
        if (--left == 0)
            killMeIn(delay);
    });
    const Script script = bookkeeping();
    for (std::size_t next = arguments.at(0); next < script.size(); ++next) {
        script[next].run(db);
        tell("done");
    }
});

class Crash : public support::OnBothEngines {
protected:
    Crash() { setClockToNoon(); }
    ~Crash() override { core::setClock({}); }

    void keepFreshBooks()
    {
        // No connection stays open, so that a file has to recover from its log.
        const support::ScratchLocation place(engine());
        writeCompany(*books::open(place.location()));
        const support::ScratchDatabase twin(engine(), schema());
        writeCompany(*twin);

        for (int next = 0; next < std::ssize(script_) && goesOn();) {
            Worker worker(bookkeeper, place.location(),
                          {next, trial.between(1, 300), trial.between(1, 2000)});
            for (auto confirmed = worker.finish(120).size(); confirmed > 0; --confirmed)
                script_.at(next++).run(*twin);
            const bool killed = worker.exitStatus() == QProcess::CrashExit && worker.exitCode() == SIGKILL;
            trial.require(killed || worker.endedWell(), QString("Action %1 failed.").arg(next));
            const bool interrupted = killed && next < std::ssize(script_);
            if (interrupted) {
                ++trial["crash_kills"];
                ++trial["crash_kills_in_" + script_[next].kind];
            }
            next += compare(*reopen(place.location()), *twin, next, interrupted);
        }
    }

    bool goesOn() { return trial["crash_kills"] < support::Trial::sized(25, 500) && !HasFailure(); }

    support::Trial trial{engine(), "crash_violations"};

private:
    /// A server may still be carrying out the dead worker's COMMIT.
    std::unique_ptr<Database> reopen(const db::Location& location)
    {
        auto db = books::open(location);
        const db::Sql others("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() "
                             "AND backend_type = 'client backend' AND pid <> pg_backend_pid()");
        for (int waits = 0; engine() == db::Engine::PostgreSQL && db->exists(others); ++waits) {
            if (!trial.require(waits < 3000, "The dead worker's session stays."))
                break;
            QThread::msleep(10);
        }
        return db;
    }

    /// Returns 1 if the interrupted action turns out to be stored, and then the twin has it too.
    int compare(Database& db, Database& twin, int next, bool interrupted)
    {
        const QString when = QString("After a kill in action %1").arg(next);
        const QStringList found = allRows(db);
        const bool stored = interrupted && found != allRows(twin);
        if (stored)
            script_[next].run(twin);
        trial["crash_kills_after_commit"] += stored;
        const QStringList expected = allRows(twin);
        trial.require(found == expected, when + support::differenceOf(expected, found));
        trial.audit(db, when);
        if (engine() == db::Engine::SQLite)
            trial.require(db.value<QString>("PRAGMA integrity_check") == "ok",
                          when + " the file is damaged.");
        return stored;
    }

    const Script script_ = bookkeeping();
};
ON_BOTH_ENGINES(Crash);

TEST_P(Crash, EachActionIsWholeOrAbsentAndWhatWasConfirmedIsThere)
{
    for (int books = 0; books < 500 && goesOn(); ++books)
        keepFreshBooks();
    EXPECT_FALSE(goesOn()) << "The workers are not being killed.";
}

} // namespace
} // namespace trials
