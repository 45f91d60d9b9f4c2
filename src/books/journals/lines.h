#pragma once

#include "books/allocation/allocation.h"
#include "books/journals/gate.h"
#include "books/records/accounts.h"

#include <functional>

// A journal's lines and their splits. Each write is one transaction behind the gate, refuses with
// JournalState::whyReadOnly(), and leaves the header's balances equal to the totals of the lines.

namespace books {

// What a line form needs before it stores anything

/// Whether the account may be entered: it is not blocked, and on an opening-balance journal it is of the
/// journal's entity; on any other it is no system account and of an entity in the login's range.
bool mayEnterAccount(const GLCOA& account, bool openingBalance, const QString& journalEntity,
                     const QString& firstEntity, const QString& lastEntity);
/// "D" for assets and expenses, "C" for the rest.
QString usualSide(const GLCOA& account);
/// The line with the two amounts that follow from its entered one, its XRRateAcc and the standard rate.
GLTRDtl withDerivedAmounts(GLTRDtl line, double standardRate);

// Lines

/// Stores a new line of the journal that its SiteID and GLTRSys name, and leaves it in `line` as stored.
/// Read are COAID, CurrencyID, DC, Side_, the entered amount, STAT and Description; id, code, entity,
/// period, rate and the other two amounts follow. Also refuses with NoAccount and NoRate, and a line of side
/// Both on a general journal with NoStandardRate.
Outcome addLine(db::Database& db, GLTRDtl& line, const QString& login);

/// Writes those of the same fields in which `line` differs from `asRead`, and leaves it as stored. The rate
/// is looked up again with another account, currency or XRRateAcc. The splits follow: groups that a new
/// account lacks are deleted, and after another rate or side their other two columns are derived anew.
Outcome changeLine(db::Database& db, const GLTRDtl& asRead, GLTRDtl& line, const QString& login);

/// With its splits. Also serves to take back a new line that was stored early and then cancelled.
Outcome deleteLine(db::Database& db, const GLTRDtl& line);

/// In any state of the journal, and without stamping the line.
void changeLineDescription(db::Database& db, const GLTRDtl& line, const QString& description);

// Splits

Share shareOf(const GLTRCCDtl& split);

/// The line as it is given, which may be ahead of the stored one, with its account's groups and its stored
/// splits: for totals, room, and the completeness check on OK and on leaving.
Allocation allocationOf(db::Database& db, const GLTRDtl& line);

/// Hands the stored line's allocation to `change` behind the gate, and stores the shares unless it refuses.
///
///     changeSplits(db, line, [&](Allocation& allocation) { return KX_CopyCCID(workSet, allocation); });
Outcome changeSplits(db::Database& db, const GLTRDtl& line,
                     const std::function<Outcome(Allocation&)>& change);

/// SplitsIncomplete, with the account code of the first such line, unless all the journal's splits add up.
Outcome checkSplits(db::Database& db, const JournalKey& journal);

} // namespace books
