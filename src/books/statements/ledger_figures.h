#pragma once

#include "books/statements/span.h"
#include "db/database.h"

#include <unordered_map>

namespace books {

/// Where debits and credits are read. Balances are used only where they can answer: for whole periods of
/// actual figures, with neither a batch nor cost centers.
enum class MovementsFrom { Lines, Balances };

/// The beginning and the ending are debit-positive.
struct AccountFigures {
    Decimal beginning;
    Decimal debits;
    Decimal credits;
    Decimal ending;
};

/// By COAID. An account without figures may be missing.
using LedgerFigures = std::unordered_map<int, AccountFigures>;

/// Every account's figures in the column's currency, under its budget, batch and cost-center filters. They
/// are read by one query, so a journal that is posted meanwhile is in them whole or not at all.
LedgerFigures readLedgerFigures(db::Database& db, const GLRptCols& column, const ColumnSpan& span,
                                MovementsFrom source);

} // namespace books
