#pragma once

#include "books/records/accounts.h"
#include "books/records/statements.h"
#include "db/database.h"

namespace books {

/// The accounts that a login's statements can draw on: those of its range of entities.
///
/// Codes and segments are compared without regard to case, and an upper bound includes all that begins with
/// it: "1999" takes "1999.01".
class StatementChart {
public:
    /// They live as long as the chart.
    using Accounts = std::vector<const GLCOA*>;

    StatementChart(db::Database& db, const QString& login);

    /// The accounts in any of the ranges, each once. A range without an end is its first code alone.
    Accounts inRanges(const std::vector<GLRptRowDtl>& ranges) const;

private:
    /// With their codes in capitals, and in the order of those.
    std::vector<GLCOA> accounts_;
};

/// The accounts that a column's ranges of segment values let through. A blank bound is open.
class SegmentFilter {
public:
    explicit SegmentFilter(const GLRptCols& column);

    bool admits(const GLCOA& account) const;

private:
    struct Range {
        QString GLCOA::*segment;
        QString from;
        QString to;
    };
    std::vector<Range> ranges_;
};

} // namespace books
