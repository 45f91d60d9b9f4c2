#pragma once

#include "db/work_table.h"

// What the statements of one posting run share.

namespace books {

/// For each journal that an unposting takes, with its period and the header's entity, debits less credits on
/// the accounts of every entity other than the header's: the journals whose inter-entity lines go.
inline const db::WorkTable foreignNets{
    "ForeignNets",
    "SiteID TEXT, GLTRSys INTEGER, PeriodID INTEGER, HomeEntityID TEXT, EntityID TEXT, Net1 NUMERIC, Net2 NUMERIC",
    "SiteID, GLTRSys, EntityID"};

/// The accounts, in each period, whose balances an unposting changed.
inline const db::WorkTable touchedAccounts{"TouchedAccounts", "PeriodID INTEGER, COAID INTEGER",
                                           "PeriodID, COAID"};

} // namespace books
