#pragma once

#include "books/allocation/allocation.h"
#include "books/journals/gate.h"
#include "books/rates/rates.h"

// Whole journals written by a routine: forex, reversal, templates, recurrence. Amounts and rates are
// stored as they are given, and every refusal is thrown as core::Error.

namespace books {

struct DraftLine {
    /// Of this only COAID, CurrencyID, DC, Side_, the three amounts, XRRateAcc, STAT and Description are
    /// read. The keys, the period, and the account's code and entity are filled in.
    GLTRDtl line;
    std::vector<Share> splits;

    /// The line as spread() wants it.
    Whole whole(double standardRate) const;
};

/// A line of the entered amount: a debit, or for a negative amount a credit. A missing rate counts as 0.
DraftLine draftLine(int account, const QString& currency, Decimal signedAmount, const RateTable& rates,
                    Side side = Side::Both);

enum class OpenGroups {
    /// A group of the account without splits gets 100 % on its default cost center, or else on "0".
    GetDefault,
    StayOpen,
};

struct JournalDraft {
    /// Read are SiteID, EntityID, PeriodID, TRDate, JournalType, BatchID, XRPeriod, XRStdRate, ManualRef,
    /// Remarks and the links to a source. An empty JournalNo takes the type's next number. Approved means
    /// approved without approval rows; otherwise the journal gets pending ones.
    GLTRHdr header;
    std::vector<DraftLine> lines;
    OpenGroups openGroups = OpenGroups::GetDefault;
};

/// Stores the journal, unposted, and returns its header. The period must be open and hold the date.
GLTRHdr createJournal(db::Database& db, const JournalDraft& draft, const QString& login);

/// Puts the draft in the place of an unposted journal of the same site and period, whose approvals are
/// dropped. The journal keeps its id, and its number too unless the type changes.
GLTRHdr overwriteJournal(db::Database& db, const JournalKey& journal, const JournalDraft& draft,
                         const QString& login);

/// Removes an unposted journal that a routine is about to make anew, approved or not, without a log entry.
void removeGeneratedJournal(db::Database& db, const JournalKey& journal);

/// The journal's own lines with their splits, without those that posting added: the start of a copy.
std::vector<DraftLine> draftLinesOf(db::Database& db, const JournalKey& journal);

/// Makes these the lines of an editable journal, as when a form expands a template.
Outcome replaceLines(db::Database& db, const JournalKey& journal, const std::vector<DraftLine>& lines,
                     const QString& login);

} // namespace books
