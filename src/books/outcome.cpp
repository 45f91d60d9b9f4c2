/*
 * Puts a refusal into words for callers that show it or throw it. sentence() picks the text by the
 * refusal and works the subject in where the text has a place for it; orThrow() raises that same
 * text as an error.
 */
#include "books/outcome.h"

#include "core/error.h"

namespace books {

QString Outcome::sentence() const
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new Refusal that has no sentence yet.
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::Posted: return "The document is posted.";
    case Refusal::NotPosted: return "The journal is not posted.";
    case Refusal::Approved: return "The document is approved.";
    case Refusal::UnderApproval: return "Approval of the document has begun.";
    case Refusal::Void: return "The document is void.";
    case Refusal::PeriodClosed: return "The accounting period is closed.";
    case Refusal::NoType: return "The journal has no journal type.";
    case Refusal::NoBatch: return "The journal has no batch.";
    case Refusal::NoLines: return "The journal has no lines.";
    case Refusal::DateOutsidePeriod: return "The date does not lie in the journal's accounting period.";
    case Refusal::Unbalanced: return "The journal does not balance.";
    case Refusal::OpeningJournalExists:
        return "Entity " + subject + " already has an opening balance journal.";
    case Refusal::OpeningJournal: return "An opening balance journal cannot be reversed.";
    case Refusal::NotApproved: return "The journal is not approved.";
    case Refusal::Budget: return "A budget journal is not posted.";
    case Refusal::NoInterEntityAccounts: return "The journal's entities have no accounts for each other.";
    // The subject completes the sentence: 12 gives "period 12.", and a subject that starts with
    // "for" and a date reads on just as well.
    case Refusal::NoPeriod: return "There is no accounting period " + subject + ".";
    // An empty subject gives "period for the date."; a subject M gives "period of type M."; one
    // that also carries " for " and a date simply continues the sentence.
    case Refusal::NoRatePeriod:
        return "There is no exchange rate period" +
               (subject.isEmpty() ? " for the date" : " of type " + subject) + ".";
    // Both read alike, so a caller that must tell a missing standard rate from another missing
    // rate has to compare the refusal itself.
    case Refusal::NoStandardRate:
    case Refusal::NoRate: return "The exchange rate for currency " + subject + " has not been set.";
    case Refusal::NotNumbered: return "Journal type " + subject + " does not number its journals.";
    // numberOf() passes the journal type as the subject, but this text does not show it. It also
    // stands for a counter that has reached the largest int.
    case Refusal::NumberTooLong: return "Sequence update failure";
    case Refusal::EmptyNumber: return "The journal number cannot be empty.";
    case Refusal::DuplicateNumber: return "Another journal has this number.";
    case Refusal::NoAccount: return "The line needs an account that is not blocked.";
    // The account is named only when the caller supplied one; otherwise the sentence ends after
    // "line".
    case Refusal::SplitsIncomplete:
    case Refusal::GroupUnallocated:
        return "The cost centers do not add up to the line" +
               (subject.isEmpty() ? "" : " of account " + subject) + ".";
    case Refusal::DefaultCostCenter: return "An amount is still on the default cost center \"0\".";
    case Refusal::NoCostCenter: return "Choose an open cost center of one of the account's groups.";
    case Refusal::DuplicateCostCenter: return "Cost center " + subject + " already has a share of this line.";
    case Refusal::ZeroShare: return "A cost center's share cannot be zero.";
    case Refusal::ShareTooLarge: return "The cost centers would take more than the whole line.";
    case Refusal::NoTemplate: return "The account has no cost center template " + subject + ".";
    case Refusal::NotApprover: return "This approval is not yours to give or to withdraw.";
    case Refusal::UserMustApproveFirst: return "Another user must approve first.";
    case Refusal::GroupMustApproveFirst: return "Another group must approve first.";
    case Refusal::UserMustUnapproveFirst: return "Another user must unapprove first.";
    case Refusal::GroupMustUnapproveFirst: return "Another group must unapprove first.";
    }
    // Reached for None, so a successful outcome has an empty sentence.
    return {};
}

// The error carries only the text. A caller that wants to act on the kind of refusal must test the
// outcome before calling this.
void Outcome::orThrow() const
{
    if (refusal != Refusal::None)
        throw core::Error(sentence());
}

} // namespace books
