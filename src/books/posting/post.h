#pragma once

#include "books/journals/gate.h"

// Posting and unposting one journal. Each routine is one transaction, and a refusal changes nothing.

namespace books {

/// Adds the journal's lines and splits to the balances of its period, after adding the lines that make each
/// entity balance by itself. It stamps POSTDATE and marks the forex of the entities concerned as out of date.
/// Beginnings are left to a transfer.
///
/// Refuses with the first of Posted, Void, NotApproved, Budget, PeriodClosed, NoBatch, DateOutsidePeriod,
/// NoLines, Unbalanced, SplitsIncomplete, DefaultCostCenter and NoInterEntityAccounts that holds.
Outcome GL_PostJournal(db::Database& db, const JournalKey& journal, const QString& login);

/// The exact inverse; the approvals stay. Refuses with NotPosted or PeriodClosed.
Outcome GL_UnPostJournal(db::Database& db, const JournalKey& journal);

enum class Direction { Post, Unpost };

struct PostingResult {
    Outcome outcome;
    /// The journal's state afterwards.
    bool posted = false;
    /// A transfer was due, but there is no period to transfer to. The posting stands.
    bool nextPeriodMissing = false;
};

/// The Post / Unpost button, as one transaction. If the journal is posted afterwards, whether by this call
/// or because it was refused, the balances of `transferFrom` are transferred, provided that period allows it.
/// `transferFrom` is the login's current period while the transfer-after-post switch is on, and otherwise 0.
/// A transfer that fails throws, and takes the posting back with it.
PostingResult postAndTransfer(db::Database& db, const JournalKey& journal, Direction direction,
                              int transferFrom, const QString& login);

} // namespace books
