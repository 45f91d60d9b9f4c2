/*
 * Chooses the accounts that feed a statement. A StatementChart loads the accounts of the login's
 * entities once and finds those of a row's code ranges by binary search; a SegmentFilter then
 * tells whether an account passes a column's segment bounds. Both compare in capitals and share
 * one rule for upper bounds.
 */
#include "books/statements/chart.h"

#include "books/records/suite.h"
#include "books/statements/definition.h"

namespace books {
namespace {

bool isUpTo(const QString& text, const QString& upperBound)
{
    // The second test takes "1999.01" under the bound "1999", though it sorts after it. An empty
    // bound lets everything through, as every text starts with it.
    return text <= upperBound || text.startsWith(upperBound);
}

} // namespace

StatementChart::StatementChart(db::Database& db, const QString& login)
{
    const auto user = db.get<KXUser>(login);
    accounts_ = db.all<GLCOA>(db::Sql("EntityID >= ?", user.Entity1) &&
                              (user.Entity2.isEmpty() ? db::Sql() : db::Sql("EntityID <= ?", user.Entity2)));
    for (GLCOA& account : accounts_)
        account.Code = account.Code.toUpper();
    // The search in inRanges() needs this order, so the codes must be in capitals before the sort.
    std::ranges::sort(accounts_, {}, &GLCOA::Code);
}

StatementChart::Accounts StatementChart::inRanges(const std::vector<GLRptRowDtl>& ranges) const
{
    Accounts found;
    for (const GLRptRowDtl& range : ranges) {
        const QString from = range.FromCOACode.toUpper();
        const QString to = range.ToCOACode.toUpper();
        auto account = std::ranges::lower_bound(accounts_, from, {}, &GLCOA::Code);
        // An empty end needs its own case, because isUpTo() would then run on to the last account.
        // Stopping at the first miss is right, as codes that begin with the bound directly follow
        // it.
        for (;
             account != accounts_.end() && (to.isEmpty() ? account->Code == from : isUpTo(account->Code, to));
             ++account)
            found.push_back(&*account);
    }
    // Overlapping ranges find an account twice. Sorting the pointers brings the duplicates
    // together and, as they point into one sorted vector, also restores the order of codes.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

SegmentFilter::SegmentFilter(const GLRptCols& column)
{
    for (std::size_t i = 0; i < accountSegments.size(); ++i) {
        const Range range{accountSegments[i], (column.*lowerSegmentBounds[i]).toUpper(),
                          (column.*upperSegmentBounds[i]).toUpper()};
        const bool isProposed = range.from == lowestSegment && range.to == highestSegment;
        // Only ranges that restrict something are kept. The full proposed range is dropped, so it
        // also admits accounts whose segment is blank.
        if (!isProposed && !(range.from.isEmpty() && range.to.isEmpty()))
            ranges_.push_back(range);
    }
}

bool SegmentFilter::admits(const GLCOA& account) const
{
    // The ranges must all hold; with none kept, every account passes.
    return std::ranges::all_of(ranges_, [&](const Range& range) {
        const QString value = (account.*range.segment).toUpper();
        return range.from <= value && isUpTo(value, range.to);
    });
}

} // namespace books
