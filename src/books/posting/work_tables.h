#pragma once

#include "db/work_table.h"

// What the statements of one posting run share.

namespace books {

/// The journals that are still in the run.
inline const db::WorkTable postingSet{
    "PostingSet", "SiteID TEXT, GLTRSys INTEGER, PeriodID INTEGER, EntityID TEXT, Forex INTEGER",
    "SiteID, GLTRSys"};

/// For each of them, from one pass over its lines in their order: debits less credits, and how many lines
/// lie outside the header's entity. The rules and the foreign nets are read from it.
inline const db::WorkTable journalNets{
    "PostingSums", "SiteID TEXT, GLTRSys INTEGER, Net1 NUMERIC, Net2 NUMERIC, OtherEntityLines INTEGER",
    "SiteID, GLTRSys"};

/// For each of them, debits less credits on the accounts of every entity other than the header's.
inline const db::WorkTable foreignNets{
    "PostingNet", "SiteID TEXT, GLTRSys INTEGER, EntityID TEXT, Net1 NUMERIC, Net2 NUMERIC",
    "SiteID, GLTRSys, EntityID"};

/// The sides of their lines, summed by period, account and currency in one pass. The balances of accounts and
/// those of currencies are both written from it.
inline const db::WorkTable lineSides{
    "PostingSides",
    "PeriodID INTEGER, COAID INTEGER, CurrencyID TEXT, DC TEXT, Amount NUMERIC, "
    "Amount1 NUMERIC, Amount2 NUMERIC, STAT NUMERIC",
    "PeriodID, COAID, CurrencyID, DC"};

/// What follows FROM for the rows of a child table that belong to the journals `j` of the run, up to the end
/// of a WHERE clause. CROSS JOIN keeps SQLite from starting with the child table.
inline QString ofPostingSet(const QString& table, const QString& alias)
{
    return QString("PostingSet j CROSS JOIN %1 %2 WHERE %2.SiteID = j.SiteID AND %2.GLTRSys = j.GLTRSys")
        .arg(table, alias);
}

} // namespace books
