#pragma once

#include "db/database.h"

#include <QElapsedTimer>

namespace bench {

/// One pass over a family of figures, on one engine.
struct Run {
    db::Engine engine = db::Engine::SQLite;
    double scale = 1;
    /// Whether to print where the time of the main work goes, statement by statement.
    bool steps = false;

    /// A full-size count at this run's scale.
    int scaled(int count) const;
    void report(const QString& name, double value) const;
};

/// Each source file that measures something defines one of these, and is thereby run:
///
///     const Family posting("posting", measurePosting);
struct Family {
    using Measure = void (*)(const Run&);
    Family(const QString& name, Measure measure);

    static std::map<QString, Measure>& all();
};

double secondsOf(const std::function<void()>& work);
/// For work too short to be timed once.
double medianOf(std::vector<double> seconds);
/// The most memory that this process held during the work.
double peakMegabytesOf(const std::function<void()>& work);

/// While it lives, times each statement of the database together with the work that follows it until the
/// next, and when it ends prints to the error output the times summed by the statement's opening words, in
/// the order in which they first ran.
class StepTimer {
public:
    StepTimer(db::Database& database, bool on);
    ~StepTimer();

private:
    db::Database& database_;
    bool on_;
    QElapsedTimer clock_;
    /// Each opening, with its statements' number and nanoseconds.
    std::vector<std::tuple<QString, int, qint64>> steps_;
    std::size_t last_ = 0;
    qint64 since_ = 0;
};

/// Ends the benchmark when the measured work did not do what it should: its time would mean nothing.
void require(bool condition, const QString& otherwise);

} // namespace bench
