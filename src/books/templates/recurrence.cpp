/*
 * Copies recurring journals into a given period at the rates of their new dates. GLCreate_Recur
 * locks the period, selects the masters that are due, and has copyOf move the date and call rerate
 * where the rates exist. A copy points to its master through RecurrenceOf, and this link keeps a
 * second run from copying it again.
 */
#include "books/templates/recurrence.h"

#include "books/journals/kinds.h"
#include "books/journals/lines.h"
#include "books/journals/reversal.h"
#include "books/posting/batch.h"
#include "books/rates/rates.h"
#include "books/records/rates.h"
#include "books/templates/drafts.h"

#include <algorithm>

namespace books {

using db::Sql;

namespace {

Sql covers(int period)
{
    return Sql("Active_ = 1 AND RecurFrom <= ? AND RecurTo >= ?", period, period);
}

Sql isMasterFor(int period)
{
    return Sql("Void_ = 0 AND JournalNo IN (SELECT JournalNo FROM GLJournalToRecur WHERE ?)", covers(period));
}

// A voided copy counts as well, so a later run does not make another in its place.
Sql hasCopyIn(int period)
{
    return Sql("EXISTS (SELECT 1 FROM GLTRHdr c WHERE c.SiteID = GLTRHdr.SiteID AND "
               "c.RecurrenceOf = GLTRHdr.GLTRSys AND c.PeriodID = ?)",
               period);
}

/// The master's date, as many months on as the periods lie apart; a day that the month lacks becomes its
/// last.
QDate movedDate(const GLTRHdr& master, int period)
{
    return master.TRDate.addMonths(period - master.PeriodID);
}

/// A copy must lie in its own period, even where the master's date does not lie in the master's.
QDate recurringDate(const GLTRHdr& master, const KXPeriod& period)
{
    // A master dated 2 March in February's period would give March a copy dated 2 April, which is
    // held back to 31 March.
    return std::clamp(movedDate(master, period.PeriodID), period.StartDate, period.EndDate);
}

RateTable ratesOn(db::Database& db, const GLTRHdr& master, QDate date)
{
    return {db, ratePeriodFor(db, rateTypeOf(db, master), date)};
}

void rerate(JournalDraft& draft, const RateTable& rates)
{
    const double oldStandard = std::exchange(draft.header.XRStdRate, rates.standardRate());
    draft.header.XRPeriod = rates.ratePeriod();
    for (DraftLine& copy : draft.lines) {
        const double oldRate = std::exchange(copy.line.XRRateAcc, rates.rate(copy.line.CurrencyID));
        // With both rates unchanged, the line keeps the working amounts it has, even where
        // deriving them again would give others.
        if (oldRate == copy.line.XRRateAcc && oldStandard == rates.standardRate())
            continue;
        copy.line = withDerivedAmounts(copy.line, rates.standardRate());
        // The splits still carry amounts at the old rates, so they are derived again from the new
        // whole.
        Allocation allocation{.whole = copy.whole(rates.standardRate()), .shares = copy.splits};
        allocation.rederive();
        allocation.settleRounding();
        copy.splits = allocation.shares;
    }
    // Lines converted one by one may no longer balance, so this waits for the last of them.
    absorbRounding(draft.lines, rates);
}

JournalDraft copyOf(db::Database& db, const GLTRHdr& master, const KXPeriod& period)
{
    // The draft starts from the master's whole header, so what must not carry over is reset below.
    // With Approved cleared, the copy does not satisfy isRecurrable until it is approved.
    JournalDraft draft{.header = master, .lines = draftLinesOf(db, master)};
    draft.header.PeriodID = period.PeriodID;
    draft.header.TRDate = recurringDate(master, period);
    draft.header.JournalNo.clear();
    draft.header.Approved = false;
    draft.header.ReversalOf = 0;
    draft.header.RecurrenceOf = master.GLTRSys;
    // If a rate is missing, the copy keeps the master's rates and amounts.
    if (const RateTable rates = ratesOn(db, master, draft.header.TRDate); hasRatesFor(rates, draft.lines))
        rerate(draft, rates);
    return draft;
}

} // namespace

Sql isRecurrable(const Reach& reach)
{
    return db::between(&GLTRHdr::SiteID, reach.firstSite, reach.lastSite) &&
           db::between(&GLTRHdr::EntityID, reach.firstEntity, reach.lastEntity) &&
           Sql("Approved = 1 AND Void_ = 0") &&
           hasJournalType(Sql("Budget_ = 0 AND System_ = 0 AND OpeningBalance_ = 0") &&
                          !db::is(&GLJournalType::Numbering, digitOf(NumberingMode::Manual)));
}

// The left join keeps a definition whose number matches no journal; its PeriodID is then null.
const db::Table& RecurringJournal::table()
{
    using R = RecurringJournal;
    // A number can be typed twice, and a definition must still be one row.
    static const db::Table table = GLJournalToRecur::table().joined(
        "RecurringJournal",
        "SELECT r.*, h.PeriodID, h.TRDate FROM GLJournalToRecur r LEFT JOIN GLTRHdr h ON h.JournalNo = r.JournalNo "
        "AND h.GLTRSys = (SELECT min(m.GLTRSys) FROM GLTRHdr m WHERE m.JournalNo = r.JournalNo)",
        {COLUMN(PeriodID).nullable(), COLUMN(TRDate)});
    return table;
}

// An ID passed in is overwritten, and the caller gets the definition back with the new one.
GLJournalToRecur addRecurringJournal(db::Database& db, GLJournalToRecur definition)
{
    return db.transact([&] {
        definition.ID = db.nextId("GLJournalToRecur");
        db.insert(definition);
        return definition;
    });
}

// Looks at the definitions alone, so true does not promise that GLCreate_Recur finds something to
// copy.
bool hasJournalsToRecur(db::Database& db, int period)
{
    return db.any<GLJournalToRecur>(covers(period));
}

bool recursAtOldRates(db::Database& db, int period)
{
    const WorkingCurrencies pair = workingCurrencies(db);
    const auto masters =
        db.all<GLTRHdr>(isMasterFor(period) && Sql("XRPeriod IN (SELECT p.XRPeriod FROM KXXRPeriod p)"));
    return std::ranges::any_of(masters, [&](const GLTRHdr& master) {
        const QDate date = movedDate(master, period);
        return !db.any<KXXRate>(
            Sql("Ccy1 = ? AND Ccy2 = ? AND XRPeriod IN (SELECT p.XRPeriod FROM KXXRPeriod p WHERE "
                "p.XRType = ? AND p.Date1 <= ? AND p.Date2 >= ?)",
                pair.first, pair.second, rateTypeOf(db, master), date, date));
    });
}

int GLCreate_Recur(db::Database& db, int period, const Reach& reach)
{
    return db.transact([&] {
        // Exclusively, or two runs at once would each miss the other's copies.
        const KXPeriod target = lockPeriod(db, period, db::Lock::Exclusive);
        if (target.GLStatus != PeriodStatus::Open)
            return 0;
        // Leaves out masters that lie in the target period themselves and those with a copy there,
        // so a repeated run adds just what is missing.
        const Sql due = isMasterFor(period) && isRecurrable(reach) && KX_CheckBatch(reach.login) &&
                        KX_CheckTrType(reach.login) && Sql("PeriodID <> ?", period) && !hasCopyIn(period);
        int created = 0;
        for (const GLTRHdr& master : db.all<GLTRHdr>(due, "JournalNo, GLTRSys")) {
            const JournalDraft copy = copyOf(db, master, target);
            // A blocked account skips this journal alone. As no copy is stored, a later run tries
            // it again.
            if (!namesBlockedAccount(db, copy.lines)) {
                createJournal(db, copy, reach.login);
                ++created;
            }
        }
        return created;
    });
}

} // namespace books
