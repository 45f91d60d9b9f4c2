#include "books/schema/schema.h"
#include "support/scratch_database.h"
#include "support/trial.h"
#include "trials/routines.h"

#include <QProcess>
#include <QScopeGuard>
#include <QUrl>

#include <sys/syscall.h>
#include <unistd.h>

// Each writing routine is called with a fault at its first step, then at its second, and so on, until it gets
// through before the fault is due. Each time it must throw the failure and leave every row as it was, and the
// same connection must serve the next call. A short run takes some of the steps at random.

namespace {

/// While it is set, it is asked before each write to a file whether the disk is full.
std::function<bool()> diskIsFull;

} // namespace

/// SQLite writes through this, and finds it here before it looks in the C library.
extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset)
{
    if (diskIsFull && diskIsFull()) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_pwrite64, file, bytes, count, offset);
}

namespace trials {
namespace {

using db::Database;
using Kind = db::Error::Kind;
using support::allRows;

/// A PostgreSQL server that no other test uses. With a small disk, the books are made in its tablespace
/// "small", which order("fill") fills up and order("free") empties again.
class OwnServer {
public:
    explicit OwnServer(bool withSmallDisk = false) : smallDisk_(withSmallDisk)
    {
        script_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script_.start(TARNE_WITH_POSTGRES, QStringList{"--durable"} +
                                               (withSmallDisk ? QStringList{"--small-disk"} : QStringList()) +
                                               QStringList{"--obey"});
        address = answer();
    }
    ~OwnServer()
    {
        script_.closeWriteChannel();
        script_.waitForFinished();
    }

    void order(const QByteArray& command)
    {
        script_.write(command + '\n');
        answer();
    }

    /// Where the machine does not allow a disk of its own, there is no server either.
    bool isThere() const { return address != "no small disk"; }

    /// Empty books on the small disk, in place of the last ones, which must be closed.
    std::unique_ptr<db::Database> freshBooks()
    {
        db::Database server({address});
        server.execute(QString("DROP DATABASE IF EXISTS books%1").arg(made_));
        const QString name = QString("books%1").arg(++made_);
        server.execute("CREATE DATABASE " + name + (smallDisk_ ? " TABLESPACE small" : ""));
        QUrl url(address);
        url.setPath('/' + name);
        return books::open({url.toString()});
    }

    QString address;

private:
    QString answer()
    {
        if (!script_.waitForReadyRead(120'000))
            throw std::runtime_error("The private server does not answer.");
        return script_.readLine().trimmed();
    }

    QProcess script_;
    bool smallDisk_;
    int made_ = 0;
};

struct Fault {
    QString figure;
    /// What the user must be told.
    Kind kind;
    /// The most steps from one fault to the next.
    int stride = 1;
    /// Runs before the statement that is to fail. Without it the steps are writes to the disk.
    std::function<void(Database&)> strike;
    std::function<void()> mend = [] {};
    /// A real disk is needed only where a file grows, so a routine may get through while it is full.
    bool mayGoThrough = false;
};

class Faults : public support::OnBothEngines {
protected:
    /// Each story begins with empty books, from `freshBooks` if it is given.
    void attackEveryRoutine(const Fault& fault,
                            const std::function<std::unique_ptr<Database>()>& freshBooks = {})
    {
        for (const auto story : {foundCompany, keepAccounts, keepLedger, keepStatements, keepVouchers}) {
            std::optional<support::ScratchDatabase> scratch;
            const std::unique_ptr<Database> own = freshBooks ? freshBooks() : nullptr;
            Database& db = own ? *own : *scratch.emplace(engine(), books::schema());
            story(db, {[&](const QString& routine, const std::function<void()>& call) {
                      attack(db, fault, routine, call);
                  }});
        }
    }

    void attack(Database& db, const Fault& fault, const QString& routine, const std::function<void()>& call)
    {
        const QStringList before = allRows(db);
        for (int step = trial.between(1, fault.stride); step < 10'000;
             step += trial.between(1, fault.stride)) {
            const QString when = QString("%1, fault at step %2").arg(routine).arg(step);
            const auto [struck, failure] = callWithFault(db, fault, step, call);
            const QStringList after = allRows(db);
            if (fault.mayGoThrough)
                trial[fault.figure + "_got_through"] += struck && !failure;
            if (!struck || (fault.mayGoThrough && !failure)) {
                trial.require(after != before, routine + " has written nothing, so it was not tried.");
                trial.audit(db, routine);
                return;
            }
            ++trial[fault.figure];
            const bool told = trial.require(failure == fault.kind, when + ": the failure was not reported.");
            if (!trial.require(after == before, when + support::differenceOf(before, after)) || !told)
                throw std::runtime_error("The books are no longer as the next routine needs them.");
        }
        trial.require(false, routine + " does not end.");
    }

    support::Trial trial{engine(), "fault_violations"};

private:
    struct Result {
        bool struck = false;
        std::optional<Kind> failure;
    };

    Result callWithFault(Database& db, const Fault& fault, int step, const std::function<void()>& call)
    {
        int steps = 0;
        if (fault.strike) {
            db.observe([&](const db::Sql&) {
                if (++steps == step)
                    fault.strike(db);
            });
        } else {
            diskIsFull = [&] { return ++steps >= step; };
        }
        const auto disarm = qScopeGuard([&] {
            db.observe({});
            diskIsFull = {};
            if (steps >= step)
                fault.mend();
        });
        try {
            call();
            return {steps >= step};
        } catch (const db::Error& error) {
            if (!trial.require(steps >= step, "Without a fault: " + error.message() + ' ' + error.detail()))
                throw;
            return {true, error.kind()};
        }
    }
};
ON_BOTH_ENGINES(Faults);

int stride(int ofShortRun)
{
    return support::Trial::sized(ofShortRun, 1);
}

TEST_P(Faults, AStatementFails)
{
    attackEveryRoutine({"fault_points", Kind::Other, stride(12),
                        [](Database& db) { db.execute("SELECT 1 FROM NoSuchTable"); }});
}

/// The disk really refuses the writes: a file's by its writes, a server's from the step on. Where the machine
/// cannot give a server a disk of its own, the server is only made to answer as it does when its disk is
/// full.
TEST_P(Faults, TheDiskIsFull)
{
    Fault fault{"fault_full_disks", Kind::Full, stride(30)};
    // Should the disk never refuse a write, every routine would end at its first step as a success does.
    const auto struckSome =
        qScopeGuard([&] { EXPECT_GT(trial[fault.figure], 0) << "No write met a full disk."; });
    if (engine() == db::Engine::SQLite)
        return attackEveryRoutine(fault);
    OwnServer server(true);
    if (!server.isThere()) {
        fault.figure = "fault_raised_full_disks";
        fault.strike = [](Database& db) { db.execute("DO 'BEGIN RAISE disk_full; END'"); };
        return attackEveryRoutine(fault);
    }
    fault.strike = [&](Database&) { server.order("fill"); };
    fault.mend = [&] { server.order("free"); };
    fault.mayGoThrough = true;
    attackEveryRoutine(fault, [&] { return server.freshBooks(); });
}

class ServerFaults : public Faults {};
INSTANTIATE_TEST_SUITE_P(, ServerFaults, testing::Values(db::Engine::PostgreSQL),
                         testing::PrintToStringParamName());

TEST_P(ServerFaults, TheConnectionIsCut)
{
    attackEveryRoutine({"fault_cut_connections", Kind::Unavailable, stride(80),
                        [](Database& db) { db.execute("SELECT pg_terminate_backend(pg_backend_pid())"); }});
}

/// In good order or as by a power cut. A restart takes some tenths of a second, so a short run takes only a
/// few of the steps.
TEST_P(ServerFaults, TheServerIsStoppedAndStartedAgain)
{
    OwnServer server;
    Database* books = nullptr;
    const Fault fault{"fault_server_restarts", Kind::Unavailable, stride(250),
                      [&](Database&) { server.order(trial.between(0, 1) ? "fast" : "immediate"); },
                      [&] {
                          trial.require(support::errorOf([&] { books->now(); }).contains("cannot be opened"),
                                        "A stopped server is not reported.");
                          server.order("start");
                      }};
    attackEveryRoutine(fault, [&] {
        auto fresh = server.freshBooks();
        books = fresh.get();
        return fresh;
    });
    EXPECT_GT(trial[fault.figure], 0);
}

} // namespace
} // namespace trials
