#pragma once

#include "books/allocation/allocation.h"
#include "db/database.h"

namespace books {

/// What Show All works on: every cost center of one group, with the share that each is to take of a line.
/// It lives in memory, so it is private to its window and changes nothing until it is copied.
class WorkSet {
public:
    struct Row {
        Share share;
        QString description;
        bool selected = false;
    };

    WorkSet(Whole whole, int group, std::vector<Row> rows);

    const Whole& whole() const { return whole_; }
    int group() const { return group_; }
    /// By cost center.
    const std::vector<Row>& rows() const { return rows_; }
    std::vector<Share> selected() const;
    /// Of the selected rows.
    Portion total() const;
    /// What this percentage is of the line, in the entered column.
    Decimal amountOf(Decimal percent) const { return whole_.entered().percent(percent); }

    /// Selects or deselects, and clears the row's percentage and amounts either way.
    void toggle(const QString& costCenter);
    /// The percentage as it was typed and the amount in the entered column as it was shown, which need not
    /// be the percentage's own. The other amounts follow at the rates of the line, which the rate table may
    /// no longer hold.
    void setShare(const QString& costCenter, Decimal percent, Decimal amount);
    /// Gives the selected rows equal shares that add up to the line.
    void KX_ProrateCCID();

    /// ZeroShare when a selected row has no percentage; SplitsIncomplete when the rows do not make up the
    /// line (Allocation::makesUpLine()).
    Outcome check() const;

private:
    Row& row(const QString& costCenter);

    Whole whole_;
    int group_;
    std::vector<Row> rows_;
};

/// The group's open cost centers and any that the line uses, with its present shares selected.
WorkSet KX_InsCCIDTemp(db::Database& db, const Allocation& allocation, int group);

/// Makes the selected rows the group's shares. Refuses as WorkSet::check() does, measured against the
/// allocation's line, which may have changed since the set was made. The store settles the rounding, as
/// after every edit.
Outcome KX_CopyCCID(const WorkSet& set, Allocation& allocation);

} // namespace books
