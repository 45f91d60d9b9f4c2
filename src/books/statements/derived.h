#pragma once

// The cells that are made from other cells: total rows and computed columns. Rows and columns are named by
// their positions in the definition.

#include "books/statements/definition.h"

#include <optional>

namespace books {

/// A total row or a computed column, and the rows or columns that it is made from.
struct DerivedPart {
    std::size_t target;
    std::vector<std::size_t> operands;
};

/// Each comes after those that it needs. A cycle throws core::Error, which names its rows or columns.
std::vector<DerivedPart> totalRowsInOrder(const StatementDefinition& definition);
std::vector<DerivedPart> computedColumnsInOrder(const StatementDefinition& definition);

/// An empty cell has no value.
using Cell = std::optional<Decimal>;

/// A computed column's cell, from the other cells of its row. An operand that is missing or empty counts as
/// 0.
Cell computeCell(const std::vector<GLRptCols>& columns, const DerivedPart& column,
                 const std::vector<Cell>& row);

/// Empty when the whole is 0.
Cell percentage(Decimal part, Decimal whole);

} // namespace books
