#pragma once

#include "db/database.h"

#include <map>
#include <random>

namespace support {

/// What the seeded trials share: the length of the run, its dice, and its figures. A run is short unless
/// TARNE_SOAK is set, and TARNE_TRIAL_SEED gives it another seed than 0.
class Trial {
public:
    /// `violations` names the figure that must stay 0.
    Trial(db::Engine engine, QString violations);
    /// Prints a "name value" line for each figure, prefixed pg_ for PostgreSQL.
    ~Trial();

    static int sized(int shortRun, int longRun);
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }

    int& operator[](const QString& figure) { return figures_[figure]; }

    /// Unless it holds, counts a violation and fails the test. Returns whether it holds.
    bool require(bool holds, const QString& otherwise);
    /// Each breach that audit() finds is a violation.
    void audit(db::Database& db, const QString& when);

private:
    QString prefix_;
    QString violations_;
    std::mt19937 random_;
    std::map<QString, int> figures_;
};

/// Every row of every table of the books as a line of text, sorted. Of a stamp it tells only whether there is
/// one.
QStringList allRows(db::Database& db);
/// A few of the rows that only one of the two has.
QString differenceOf(const QStringList& expected, const QStringList& found);

} // namespace support
