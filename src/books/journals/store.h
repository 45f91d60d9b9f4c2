#pragma once

#include "books/allocation/allocation.h"
#include "books/journals/gate.h"

// The writes that the routines of this folder share. They test nothing: the caller has passed the gate.

namespace books::store {

/// `stored` with those of the members in which `edited` differs from `asRead`.
template <class Record, class... Members>
Record withEdits(Record stored, const Record& asRead, const Record& edited, Members... members)
{
    ((edited.*members != asRead.*members ? void(stored.*members = edited.*members) : void()), ...);
    return stored;
}

/// `stored` with the changes to the header fields that a user can edit.
GLTRHdr withHeaderEdits(const GLTRHdr& stored, const GLTRHdr& asRead, const GLTRHdr& edited);

/// Stores the header under a new id, with the fields that a user can edit, its links, and nothing else.
GLTRHdr insertHeader(db::Database& db, const GLTRHdr& proposed, const QString& login);
void updateHeader(db::Database& db, const GLTRHdr& before, const GLTRHdr& after);
void removeHeader(db::Database& db, const GLTRHdr& header);

/// Sets the header's two balances to the totals of its lines.
void refreshBalances(db::Database& db, const JournalKey& journal);

Whole wholeOf(const GLTRDtl& line, double standardRate);
db::Sql rowsOf(const GLTRDtl& line);
std::vector<Share> sharesOf(db::Database& db, const GLTRDtl& line);
void insertShares(db::Database& db, const GLTRDtl& line, const std::vector<Share>& shares);
void replaceShares(db::Database& db, const GLTRDtl& line, const std::vector<Share>& shares);

/// Runs the work in a transaction behind the gate, unless the journal is read-only.
template <class Work>
Outcome whileEditable(db::Database& db, const JournalKey& journal, Work work)
{
    return db.transact([&]() -> Outcome {
        const JournalState state = lockJournal(db, journal);
        return state.editable() ? work(state) : Outcome(state.whyReadOnly());
    });
}

} // namespace books::store
