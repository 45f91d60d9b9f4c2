/*
 * Gives the benchmarks their shared tools: a table of families that fills during static
 * initialization, printed figures, measures of time and peak memory, and a check that throws.
 * StepTimer observes a database and charges the time between two statements to the earlier one.
 */
#include "run.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <malloc.h>

namespace bench {

int Run::scaled(int count) const
{
    // Small scales never yield zero: 100 at 0.001 rounds to 0 and becomes 1.
    return std::max(1, qRound(count * scale));
}

void Run::report(const QString& name, double value) const
{
    std::printf("%s%s %.4g\n", engine == db::Engine::PostgreSQL ? "pg_" : "", qPrintable(name), value);
    std::fflush(stdout);
}

Family::Family(const QString& name, Measure measure)
{
    all()[name] = measure;
}

std::map<QString, Family::Measure>& Family::all()
{
    // Being built on first use, the map is ready for Family objects in other source files,
    // whatever order they are initialized in.
    static std::map<QString, Measure> families;
    return families;
}

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double medianOf(std::vector<double> seconds)
{
    std::ranges::sort(seconds);
    // Needs at least one value; of an even number it takes the upper of the middle two.
    return seconds[seconds.size() / 2];
}

double peakMegabytesOf(const std::function<void()>& work)
{
    // What earlier work has freed is not this work's.
    malloc_trim(0);
    // Linux sets its high-water mark back to the present size when it is told "5".
    QFile reset("/proc/self/clear_refs");
    if (!reset.open(QFile::WriteOnly | QFile::Unbuffered) || reset.write("5") != 1)
        qWarning("The peak memory includes all that ran before.");
    work();

    QFile status("/proc/self/status");
    require(status.open(QFile::ReadOnly), "The peak memory cannot be read.");
    const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toInt() / 1024.0;
}

StepTimer::StepTimer(db::Database& database, bool on) : database_(database), on_(on)
{
    if (!on_)
        return;
    clock_.start();
    database_.observe([this](const db::Sql& statement) {
        const qint64 now = clock_.nsecsElapsed();
        // Time before the first statement belongs to no step and shows only in the total.
        if (!steps_.empty())
            std::get<2>(steps_[last_]) += now - since_;
        since_ = now;
        // Statements alike in their first 72 characters share one step.
        const QString opening = statement.text().simplified().left(72);
        const auto found =
            std::ranges::find(steps_, opening, [](const auto& step) { return std::get<0>(step); });
        // An index stays valid when emplace_back moves the vector's storage; for a new opening it
        // is already that of the element about to be added.
        last_ = std::size_t(found - steps_.begin());
        if (found == steps_.end())
            steps_.emplace_back(opening, 0, 0);
        ++std::get<1>(steps_[last_]);
    });
}

StepTimer::~StepTimer()
{
    if (!on_)
        return;
    // The observer holds this object's address, so it must be replaced before the object goes.
    database_.observe({});
    const qint64 end = clock_.nsecsElapsed();
    if (!steps_.empty())
        std::get<2>(steps_[last_]) += end - since_;
    for (const auto& [opening, statements, nanoseconds] : steps_)
        std::fprintf(stderr, "step %8.3f s %5d x %s\n", nanoseconds / 1e9, statements, qPrintable(opening));
    std::fprintf(stderr, "step %8.3f s in all\n", end / 1e9);
}

void require(bool condition, const QString& otherwise)
{
    if (!condition)
        throw core::Error(otherwise);
}

} // namespace bench
