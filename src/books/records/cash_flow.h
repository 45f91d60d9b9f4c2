/*
 * Holds the rows of a three-level tree in which each lower row names its parent by ID.
 */
#pragma once

// Cash-flow codes, in subgroups, in groups.

#include "books/records/record.h"

namespace books {

struct GLCFGroup1 {
    QString GroupID;
    QString Description;

    static const db::Table& table();
    bool operator==(const GLCFGroup1&) const = default;
};

struct GLCFGroup2 {
    QString GroupID2;
    // The parent in GLCFGroup1; its column is nullable.
    QString GroupID;
    QString Description;

    static const db::Table& table();
    // Compares every member, so rows with equal keys but different descriptions are unequal.
    bool operator==(const GLCFGroup2&) const = default;
};

struct GLCashFlow {
    QString CashFlowID;
    QString GroupID2;
    /// "I" inflow, "O" outflow.
    QString IO;
    QString Description;

    static const db::Table& table();
    bool operator==(const GLCashFlow&) const = default;
};

std::vector<const db::Table*> cashFlowTables();

} // namespace books
