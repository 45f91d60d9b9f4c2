/*
 * Writes journals from templates, period by period, in one transaction. GL_CreateFromTemplate
 * locks the periods, loads the type and the templates, and gives each open period its own
 * PeriodRun. Its create drafts a journal, tests it, then stores and perhaps posts it before the
 * next template is looked at. A later run recognizes these journals by type, period, date and
 * remarks.
 */
#include "books/templates/creation.h"

#include "books/allocation/cost_centers.h"
#include "books/periods/transfer.h"
#include "books/posting/batch.h"
#include "books/posting/inter_entity.h"
#include "books/posting/post.h"
#include "books/records/cost_centers.h"
#include "books/templates/drafts.h"
#include "books/templates/expansion.h"
#include "books/templates/template_amount.h"
#include "books/templates/upkeep.h"

#include <algorithm>

namespace books {

using db::Sql;

namespace {

/// A journal is known as a template's by these remarks, followed by the template's id.
const QString remarksPrefix = QStringLiteral("From Template=");

Sql inTemplateRange(const TemplateRun& run)
{
    return db::between(&GLTplHdr::TemplateID, run.firstTemplate, run.lastTemplate);
}

// Leaves site and entity open: predecessorOf narrows them, while postedTemplates asks across them.
Sql ofEarlierRuns(const TemplateRun& run, const KXPeriod& period)
{
    return Sql("JournalType = ? AND PeriodID = ? AND TRDate = ? AND Void_ = 0", run.journalType,
               period.PeriodID, period.EndDate);
}

// In each cost-center group of the account the shares must add up to the line's Amount, so 60 and
// 30 on a line of 100 fail. A share on defaultCostCenter fails the line even when the sums are
// right.
bool isFullyAllocated(db::Database& db, const DraftLine& draft, double standardRate)
{
    Allocation allocation{draft.whole(standardRate), costCenterGroups(db, draft.line.COAID), draft.splits};
    for (const GLCOACCDTL& group : db.all<GLCOACCDTL>(db::is(&GLCOACCDTL::COAID, draft.line.COAID))) {
        // A group without shares is tried with the cost center set for the account, if there is
        // one, taking the whole line. The draft itself is not changed.
        if (allocation.sharesOf(group.CC_No).empty() && !group.CC_ID.isEmpty())
            allocation.shares.push_back({group.CC_No, group.CC_ID, true, 100, allocation.whole.amounts});
    }
    const auto isAllocated = [&](int group) {
        return !allocation.sharesOf(group).empty() && allocation.total(group).amount == draft.line.Amount;
    };
    return std::ranges::all_of(allocation.groups, isAllocated) &&
           std::ranges::count(allocation.shares, defaultCostCenter, &Share::costCenter) == 0;
}

bool balances(const std::vector<DraftLine>& lines)
{
    const Amounts net = netOf(lines);
    return net.amount1.isZero() && net.amount2.isZero();
}

/// Asked before anything is written, so that no number is used up and no predecessor lost.
bool couldBePosted(db::Database& db, const JournalDraft& draft)
{
    // The draft must balance as a whole, and so must the lines of each other entity unless
    // inter-entity accounts exist. With A as the journal's entity, a debit of 100 in A and a
    // credit of 100 in B net to 0 together, but B alone is off by 100, so haveInterEntityAccounts
    // decides.
    std::map<QString, std::vector<DraftLine>> byEntity;
    for (const DraftLine& line : draft.lines) {
        if (!isFullyAllocated(db, line, draft.header.XRStdRate))
            return false;
        byEntity[db.get<GLCOA>(line.line.COAID).EntityID].push_back(line);
    }
    const QString& own = draft.header.EntityID;
    return balances(draft.lines) && std::ranges::all_of(byEntity, [&](const auto& entity) {
               return entity.first == own || balances(entity.second) ||
                      haveInterEntityAccounts(db, own, entity.first);
           });
}

/// The run in one open period.
class PeriodRun {
public:
    // Keeps references to the run and the period, which must outlive it. The rates are those of
    // the period's last day.
    PeriodRun(db::Database& db, const TemplateRun& run, const GLJournalType& type, const KXPeriod& period)
        : db_(db), run_(run), period_(period), isSystem_(type.System_),
          rates_(db, ratePeriodFor(db, type.XRType, period.EndDate))
    {
    }

    bool posts() const { return isSystem_ && run_.autoPost; }

    /// Says whether a journal was written.
    bool create(const GLTplHdr& source) const
    {
        if (!hasRateForAmount(source, rates_))
            return false;
        const JournalDraft draft = draftOf(source);
        const auto earlier = predecessorOf(draft.header);
        if ((earlier && earlier->Posted) || !hasRatesFor(rates_, draft.lines) ||
            namesBlockedAccount(db_, draft.lines))
            return false;
        // Also true for a draft without lines. Removing the earlier journal does not count as
        // writing one, hence false.
        if (std::ranges::all_of(draft.lines,
                                [](const DraftLine& each) { return each.line.Amount.isZero(); })) {
            if (earlier)
                removeGeneratedJournal(db_, *earlier);
            return false;
        }
        if (isSystem_ && !couldBePosted(db_, draft))
            return false;

        const GLTRHdr journal = earlier ? overwriteJournal(db_, *earlier, draft, run_.login)
                                        : createJournal(db_, draft, run_.login);
        // At once, since the next template may take its amount from these accounts.
        if (posts())
            GL_PostJournal(db_, journal, run_.login).orThrow();
        return true;
    }

private:
    JournalDraft draftOf(const GLTplHdr& source) const
    {
        const Decimal amount = templateAmount(db_, source, period_.PeriodID, run_.entity, rates_);
        JournalDraft draft{
            .header = GLTRHdr{.SiteID = run_.site,
                              .EntityID = run_.entity,
                              .PeriodID = period_.PeriodID,
                              .TRDate = period_.EndDate,
                              .BatchID = run_.batch,
                              .JournalType = run_.journalType,
                              .XRPeriod = rates_.ratePeriod(),
                              .XRStdRate = rates_.standardRate(),
                              .Remarks = remarksPrefix + source.TemplateID,
                              .Approved = posts()},
            .lines = expandTemplate(db_, source, {amount, period_.PeriodID, rates_, rates_.standardRate()})};
        // Has to precede the tests in create: one leftover rounding step would make balances fail
        // and a system journal be refused.
        absorbRounding(draft.lines, rates_);
        return draft;
    }

    std::optional<GLTRHdr> predecessorOf(const GLTRHdr& header) const
    {
        if (!isSystem_)
            return std::nullopt;
        // The remarks tie a journal to its template. Once they are changed, the journal is no
        // longer found, and the next run creates another beside it.
        const Sql same("SiteID = ? AND EntityID = ? AND Remarks = ?", header.SiteID, header.EntityID,
                       header.Remarks);
        // A posted journal sorts first, so create sees it and stops even if an unposted one exists
        // as well.
        return db_.first<GLTRHdr>(ofEarlierRuns(run_, period_) && same, "Posted DESC, GLTRSys");
    }

    db::Database& db_;
    const TemplateRun& run_;
    const KXPeriod& period_;
    bool isSystem_;
    RateTable rates_;
};

} // namespace

// Types with manual numbering are out, since a TemplateRun carries no journal number.
Sql takesTemplateRuns(const QString& login)
{
    return Sql("Budget_ = 0 AND OpeningBalance_ = 0 AND (System_ = 0 OR (SystemType = 'GL' AND UFX_ = 0))") &&
           !db::is(&GLJournalType::Numbering, digitOf(NumberingMode::Manual)) && KX_CheckTrType(login);
}

std::vector<QString> postedTemplates(db::Database& db, const TemplateRun& run, int period)
{
    // GLTplHdr.TemplateID belongs to the outer query, so the database compares row by row:
    // template RENT needs a journal with the remarks "From Template=RENT".
    const Sql posted = ofEarlierRuns(run, db.get<KXPeriod>(period)) &&
                       Sql("Posted = 1 AND Remarks = '" + remarksPrefix + "' || GLTplHdr.TemplateID");
    return db.values<QString>(
        Sql("SELECT TemplateID FROM GLTplHdr WHERE ? AND EXISTS (SELECT 1 FROM GLTRHdr WHERE ?) ORDER BY 1",
            inTemplateRange(run), posted));
}

int GL_CreateFromTemplate(db::Database& db, const TemplateRun& run)
{
    // Nothing in here catches an exception, so a posting that fails ends the run for all periods,
    // not just for its own journal.
    return db.transact([&] {
        // The period after the last one takes a transfer.
        const auto periods = lockPeriods(db, run.firstPeriod, run.lastPeriod + 1, db::Lock::Exclusive);
        const auto type = db.get<GLJournalType>(run.journalType);
        const auto templates = db.all<GLTplHdr>(inTemplateRange(run) && isUsableTemplate());
        int total = 0;
        for (const KXPeriod& period : periods) {
            if (period.PeriodID > run.lastPeriod || period.GLStatus != PeriodStatus::Open)
                continue;
            const PeriodRun inPeriod(db, run, type, period);
            int created = 0;
            for (const GLTplHdr& source : templates)
                created += int(inPeriod.create(source));
            // Runs once, after the period's last template, so that the transfer follows all of its
            // postings and is done before the next period is worked on.
            if (created > 0 && inPeriod.posts())
                transferIfAllowed(db, period.PeriodID);
            total += created;
        }
        return total;
    });
}

} // namespace books
