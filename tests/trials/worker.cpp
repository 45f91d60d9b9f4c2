/*
 * Starts this program again as a worker process and, inside that process, looks up the role and
 * runs it on the books. Arguments travel on the command line as role, address and numbers; results
 * come back as lines on standard output, which finish collects.
 */
#include "trials/worker.h"

#include "books/journals/header.h"
#include "books/records/accounts.h"
#include "books/schema/schema.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>

namespace trials {

using namespace books;

namespace {

// Roles are added while constants in other source files are initialised, in an order the language
// leaves open. A static inside the function exists from its first use, whichever comes first.
std::map<QString, Role>& roles()
{
    static std::map<QString, Role> known;
    return known;
}

} // namespace

QString addRole(const QString& name, Role role)
{
    roles()[name] = role;
    return name;
}

int playRole(const QStringList& arguments)
{
    // Linux kills the worker when the parent thread that started it ends, so an aborted trial
    // leaves no process working on the books.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<int> numbers;
    for (const QString& number : arguments.mid(2))
        numbers.push_back(number.toInt());
    try {
        roles().at(arguments.at(0))(*books::open({arguments.at(1)}), numbers);
        return 0;
    } catch (const core::Error& error) {
        std::cerr << error.what() << ' ' << error.detail().toStdString() << '\n';
        return 1;
    }
}

void tell(const QString& line)
{
    // simplified() turns line breaks inside a message into spaces, keeping to one line per
    // message.
    std::cout << (line.simplified() + '\n').toStdString() << std::flush;
}

Worker::Worker(const QString& role, const db::Location& books, const std::vector<int>& arguments)
{
    QStringList all{"--worker", role, books.address};
    for (const int number : arguments)
        all << QString::number(number);
    setProcessChannelMode(ForwardedErrorChannel);
    start(QCoreApplication::applicationFilePath(), all);
    if (!waitForStarted())
        throw std::runtime_error("A worker cannot be started.");
}

QStringList Worker::finish(int seconds)
{
    // waitForFinished also returns false for a process that has already ended, which would be
    // mistaken for a hang without the check of the state.
    if (state() != NotRunning && !waitForFinished(seconds * 1000))
        throw std::runtime_error("A worker hangs.");
    return QString(readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

GLTRHdr newHeader(db::Database& db, int period)
{
    return withRatesOfDate(db, {.SiteID = "HQ",
                                .EntityID = "01",
                                .PeriodID = period,
                                .TRDate = db.get<KXPeriod>(period).StartDate,
                                .BatchID = "MAIN",
                                .JournalType = "GJ"});
}

GLTRDtl newLine(db::Database& db, const JournalKey& journal, const QString& account, int amount)
{
    const GLCOA booked = db.first<GLCOA>(db::is(&GLCOA::LongDesc, account)).value();
    // The sign moves into DC: -900 becomes "C" with 900, and zero counts as a debit.
    return {.SiteID = journal.SiteID,
            .GLTRSys = journal.GLTRSys,
            .COAID = booked.COAID,
            .CurrencyID = booked.CurrencyID,
            .DC = amount < 0 ? "C" : "D",
            .Amount = std::abs(amount)};
}

} // namespace trials
