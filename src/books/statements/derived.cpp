/*
 * Works out the order in which derived rows and columns can be computed, and computes the cells of
 * such columns. Both ordering functions map a derived part's position to those of its operands and
 * hand the map to one depth-first sort. The same two operand tests decide the order of columns and
 * later the arithmetic in computeCell, so the two must stay in step. Total rows are only ordered
 * here; the caller sums them.
 */
#include "books/statements/derived.h"

#include <map>

namespace books {
namespace {

/// The operands of each derived part, by its position.
using Needs = std::map<std::size_t, std::vector<std::size_t>>;

/// `word` is "Row" or "Column".
template <class Part>
std::vector<DerivedPart> inOrder(Needs waiting, const std::vector<Part>& parts, int Part::*id,
                                 const QString& word)
{
    std::vector<DerivedPart> order;
    std::vector<std::size_t> path;
    // Places a part behind its operands. A position that is not in `waiting` is either not derived
    // or already placed. `path` is the chain being followed, so meeting one of its members again
    // is a cycle. The ids are taken from that member onward, which leaves out the parts that
    // merely led into the cycle.
    const std::function<void(std::size_t)> visit = [&](std::size_t position) {
        if (!waiting.contains(position))
            return;
        if (auto step = std::ranges::find(path, position); step != path.end()) {
            QStringList ids;
            for (; step != path.end(); ++step)
                ids << QString::number(parts[*step].*id);
            throw core::Error(
                ids.size() == 1 ? QString("%1 %2 is computed from itself.").arg(word, ids.first())
                                : QString("%1s %2 are computed from each other.").arg(word, ids.join(", ")));
        }
        path.push_back(position);
        // The recursion may extract other entries from the map, but this one stays until the loop
        // ends, so the vector being walked remains valid.
        for (const std::size_t operand : waiting.at(position))
            visit(operand);
        path.pop_back();
        order.push_back({position, std::move(waiting.extract(position).mapped())});
    };
    while (!waiting.empty())
        visit(waiting.begin()->first);
    return order;
}

template <class Part, class Predicate>
std::vector<std::size_t> positionsWhere(const std::vector<Part>& parts, Predicate holds)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (holds(parts[i]))
            positions.push_back(i);
    }
    return positions;
}

bool takesRange(const GLRptCols& column)
{
    return column.RANGE_ && canTakeRange(column);
}

// A CS column with the range 2 to 5 has column 2 as its first operand and 3, 4 and 5 together as
// its second, which gives 2 - (3 + 4 + 5).
bool isSecondOperand(const GLRptCols& column, int id)
{
    if (takesRange(column))
        return column.FROMCOL < id && id <= column.TOCOL;
    return !column.CONSTANT_ && id == std::round(column.TOCOL);
}

// A range that ends before it starts has no operands at all, so its cells become 0.
bool isFirstOperand(const GLRptCols& column, int id)
{
    return id == column.FROMCOL && !(takesRange(column) && column.TOCOL < column.FROMCOL);
}

Cell combine(const GLRptCols& column, Decimal a, Decimal b)
{
    if (column.ColType == "CM")
        return column.IN_PCT ? a.percent(b) : a * b;
    if (column.ColType == "CD")
        return column.IN_PCT ? percentage(a, b) : b.isZero() ? Cell() : a / b;
    const Decimal result = column.ColType == "CT" ? a + b : a - b;
    // In percent, the result is set against the size of the second operand: for CS, 120 and 100
    // give 20. With b.abs(), -80 against -100 also gives 20, so a rise stays positive.
    return column.IN_PCT && !takesRange(column) ? percentage(result, b.abs()) : result;
}

/// A factor keeps all its decimals, which are more than an amount has.
Cell combineWithConstant(const GLRptCols& column, Decimal a)
{
    if (column.ColType == "CM" && !column.IN_PCT)
        return a.timesRate(column.TOCOL);
    // A zero divisor is left to combine, which returns an empty cell for it.
    if (column.ColType == "CD" && !column.IN_PCT && column.TOCOL != 0)
        return a.dividedByRate(column.TOCOL);
    return combine(column, a, Decimal::fromRate(column.TOCOL));
}

} // namespace

std::vector<DerivedPart> totalRowsInOrder(const StatementDefinition& definition)
{
    const auto& rows = definition.rows;
    Needs needs;
    for (const auto total : positionsWhere(rows, [](const GLRptRows& row) { return row.RowType == "RT"; })) {
        // A row that lies in several ranges of the total still counts once. A total with
        // USEINCALC_ whose own id falls into its range needs itself, which inOrder rejects.
        needs[total] = positionsWhere(rows, [&](const GLRptRows& row) {
            return row.USEINCALC_ && std::ranges::any_of(definition.rowRanges, [&](const auto& range) {
                       return range.RowID == rows[total].RowID && range.FromRow <= row.RowID &&
                              row.RowID <= range.ToRow;
                   });
        });
    }
    return inOrder(std::move(needs), rows, &GLRptRows::RowID, "Row");
}

std::vector<DerivedPart> computedColumnsInOrder(const StatementDefinition& definition)
{
    const auto& columns = definition.columns;
    Needs needs;
    for (const auto computed : positionsWhere(columns, isComputedColumn)) {
        needs[computed] = positionsWhere(columns, [&](const GLRptCols& other) {
            return isFirstOperand(columns[computed], other.ColID) ||
                   isSecondOperand(columns[computed], other.ColID);
        });
    }
    return inOrder(std::move(needs), columns, &GLRptCols::ColID, "Column");
}

Cell computeCell(const std::vector<GLRptCols>& columns, const DerivedPart& column,
                 const std::vector<Cell>& row)
{
    const GLRptCols& computed = columns[column.target];
    Decimal first;
    Decimal others;
    for (const std::size_t operand : column.operands) {
        if (isFirstOperand(computed, columns[operand].ColID))
            first = row[operand].value_or(0);
        // Not an alternative to the test above, since one column can fill both roles: without a
        // range, a CT column with FROMCOL and TOCOL both 3 doubles column 3.
        if (isSecondOperand(computed, columns[operand].ColID))
            others += row[operand].value_or(0);
    }
    return computed.CONSTANT_ ? combineWithConstant(computed, first) : combine(computed, first, others);
}

Cell percentage(Decimal part, Decimal whole)
{
    return whole.isZero() ? Cell() : part.scaled(100, whole);
}

} // namespace books
