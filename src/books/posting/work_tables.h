#pragma once

#include "db/work_table.h"

// What the statements of one posting run share.

namespace books {

/// The journals that are still in the run. HeaderRow is the header's address where the engine keeps one
/// (db::rowAddress), by which the headers of the run are marked without a search of their key.
inline const db::WorkTable postingSet{
    "PostingSet",
    "SiteID TEXT, GLTRSys INTEGER, PeriodID INTEGER, EntityID TEXT, Forex INTEGER, HeaderRow INTEGER",
    "SiteID, GLTRSys"};

/// For each of them, debits less credits on the accounts of every entity other than the header's.
inline const db::WorkTable foreignNets{
    "ForeignNets", "SiteID TEXT, GLTRSys INTEGER, EntityID TEXT, Net1 NUMERIC, Net2 NUMERIC",
    "SiteID, GLTRSys, EntityID"};

/// The accounts, in each period, whose balances an unposting changed.
inline const db::WorkTable touchedAccounts{"TouchedAccounts", "PeriodID INTEGER, COAID INTEGER",
                                           "PeriodID, COAID"};

} // namespace books
