#pragma once

#include "db/database.h"

namespace bench {

/// One pass over a family of figures, on one engine.
struct Run {
    db::Engine engine = db::Engine::SQLite;
    double scale = 1;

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

/// Ends the benchmark when the measured work did not do what it should: its time would mean nothing.
void require(bool condition, const QString& otherwise);

} // namespace bench
