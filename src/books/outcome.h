#pragma once

#include <QString>

namespace books {

/// Why a routine left a document as it was.
enum class Refusal {
    None,

    // The document's state
    Posted,
    NotPosted,
    Approved,
    UnderApproval,
    Void,
    PeriodClosed,

    // The header
    NoType,
    NoBatch,
    NoLines,
    DateOutsidePeriod,
    Unbalanced,
    OpeningJournalExists, ///< subject: the entity
    OpeningJournal,       ///< an opening balance is not reversed

    // Posting
    NotApproved,
    Budget,
    NoInterEntityAccounts,

    // Periods and rates
    NoPeriod,       ///< subject: its id, or "for" and the date
    NoRatePeriod,   ///< subject: the rate type, when it is known, and " for " and the date where that is too
    NoStandardRate, ///< subject: the second working currency
    NoRate,         ///< subject: the currency

    // Numbers
    NotNumbered, ///< the type is manual or unknown
    NumberTooLong,
    EmptyNumber,
    DuplicateNumber,

    // Lines and their splits
    NoAccount,           ///< none, or a blocked one
    SplitsIncomplete,    ///< subject: the account code of the first such line
    GroupUnallocated,    ///< a group of the line has no row at all
    DefaultCostCenter,   ///< a split on cost center "0"
    NoCostCenter,        ///< none, an unknown or closed one, or one of a group that the account lacks
    DuplicateCostCenter, ///< subject: the cost center
    ZeroShare,
    ShareTooLarge,
    NoTemplate, ///< subject: the template

    // Approval
    NotApprover, ///< no such row, or it is another login's
    UserMustApproveFirst,
    GroupMustApproveFirst,
    UserMustUnapproveFirst,
    GroupMustUnapproveFirst,
};

/// A routine's answer: true when the work was done. After a refusal nothing has been written, so a
/// caller's own transaction can go on.
struct [[nodiscard]] Outcome {
    Outcome(Refusal why = Refusal::None, QString about = {}) : refusal(why), subject(std::move(about)) {}

    Refusal refusal;
    /// What the refusal is about, where Refusal names a subject.
    QString subject;

    explicit operator bool() const { return refusal == Refusal::None; }
    bool operator==(Refusal other) const { return refusal == other; }

    /// The refusal as a sentence, for callers that have no message of their own for it.
    QString sentence() const;
    /// Throws core::Error with that sentence when refused.
    void orThrow() const;
};

} // namespace books
