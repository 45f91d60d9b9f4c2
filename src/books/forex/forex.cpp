/*
 * Revalues the foreign-currency holdings of auto-adjusted asset and liability accounts at a
 * period's closing rates and posts the difference, one journal per entity. Create_UFXAllEntity()
 * takes the locks and opens the transaction; inside it bookForex() removes the old journals, reads
 * the holdings, turns them into lines and posts these by entity. That order matters, because the
 * holdings must be read without the effect of the journals being replaced. forexIsOutOfDate()
 * makes the same valuation without writing. Between runs KXCalculateUFXLog holds the state: a
 * missing row, or one with Reprocess_ set, means that the period must be computed again.
 */
#include "books/forex/forex.h"

#include "books/journals/generated.h"
#include "books/journals/kinds.h"
#include "books/posting/post.h"
#include "books/records/accounts.h"
#include "books/records/company.h"
#include "books/records/logs.h"
#include "core/error.h"

#include <limits>
#include <set>

namespace books {

using db::Sql;

namespace {

const QString ledgerApp = "GL";

/// What one auto-adjusted account holds of one currency, and at what value it is booked. Debits are positive.
struct Holding {
    QString entity;
    int account = 0;
    /// The account's forex account if it is of the same entity, or else the entity's if it is; 0 for neither.
    int forexAccount = 0;
    QString currency;
    Amounts booked;
};

/// Read from the stored movements by currency, and from no line: a month's close costs what the books hold of
/// accounts and periods, not of journals.
std::vector<Holding> holdingsAtEndOf(db::Database& db, int period)
{
    // The inner query nets debits less credits over all periods up to and including the given one,
    // so each row is one account in one currency. Its CROSS JOINs hold SQLite to the written
    // order: the few auto-adjusted accounts first, then the periods, then the balances of both.
    // The LEFT JOINs find a forex account only within the account's own entity, and coalesce
    // prefers the account's setting to the entity's.
    const Sql select(R"(
        SELECT a.EntityID, a.COAID, coalesce(own.COAID, entitys.COAID), s.CurrencyID, s.Net, s.Net1, s.Net2
        FROM (SELECT b.COAID, b.CurrencyID, sum(b.Dr - b.Cr) AS Net, sum(b.Dr1 - b.Cr1) AS Net1,
                  sum(b.Dr2 - b.Cr2) AS Net2
              FROM GLCOA a CROSS JOIN KXPeriod p CROSS JOIN GLCurrencyBalance b
              WHERE a.AUTOADJUSTFX = 1 AND a.AccType IN ('A', 'L') AND p.PeriodID <= ?
                  AND b.PeriodID = p.PeriodID AND b.COAID = a.COAID
              GROUP BY b.COAID, b.CurrencyID) s
        JOIN GLCOA a ON a.COAID = s.COAID
        JOIN KXEntity e ON e.EntityID = a.EntityID
        LEFT JOIN GLCOA own ON own.COAID = a.FX_GL_ACCOUNT AND own.EntityID = a.EntityID
        LEFT JOIN GLCOA entitys ON entitys.COAID = e.FX_GL_ACCOUNT AND entitys.EntityID = a.EntityID
        ORDER BY a.Code, s.CurrencyID)",
                     period);
    std::vector<Holding> holdings;
    for (db::Cursor row = db.query(select); row.next();) {
        holdings.push_back({row.get<QString>(0),
                            row.get<int>(1),
                            row.get<int>(2),
                            row.get<QString>(3),
                            {row.get<Decimal>(4), row.get<Decimal>(5), row.get<Decimal>(6)}});
    }
    return holdings;
}

QString currenciesWithoutRate(const std::vector<Holding>& holdings, const RateTable& rates)
{
    // The second working currency is needed even when nothing is held in it, because gainOf() also
    // values each holding in that currency.
    std::set<QString> needed{rates.currencies().second};
    for (const Holding& holding : holdings) {
        // An amount of zero is worth zero at whatever rate, so it needs none. The holding may
        // still have a book value left over, which gainOf() then turns into a gain or loss.
        if (!holding.booked.amount.isZero())
            needed.insert(holding.currency);
    }
    // A rate of zero or less counts as missing. The set has already dropped duplicates and sorted
    // the names, so the message is the same from run to run.
    std::erase_if(needed, [&](const QString& currency) { return rates.rate(currency) > 0; });
    return QStringList(needed.begin(), needed.end()).join(", ");
}

/// What the holding is worth at the closing rates beyond its book value, in the two working currencies.
Amounts gainOf(const Holding& holding, const RateTable& rates)
{
    const Amounts& booked = holding.booked;
    // A holding in the first currency keeps its booked value there, so only its second amount can
    // show a gain. Others are valued afresh: 100 units booked at 110 with a closing rate of 1.2
    // are worth 120, a gain of 10. At a standard rate of 1.5 the second value is 120 / 1.5 = 80;
    // booked at 75, that gains 5.
    const Decimal value1 = holding.currency == rates.currencies().first
                               ? booked.amount1
                               : booked.amount.timesRate(rates.rate(holding.currency));
    const Decimal value2 = value1.dividedByRate(rates.standardRate());
    // The amount in the holding's own currency is left out, as a new rate changes the value and
    // not the quantity held.
    return {.amount1 = value1 - booked.amount1, .amount2 = value2 - booked.amount2};
}

/// No posting tells when a closing rate has been corrected or an account has become auto-adjusted.
bool hasGainsToBook(db::Database& db, const KXPeriod& period)
{
    const std::vector<Holding> holdings = holdingsAtEndOf(db, period.PeriodID);
    const RateTable rates(db, period.ClosingRateID);
    // A missing rate counts as something to book, so that the close asks for a computation, and
    // bookForex() then names the currencies. It is also tested first so that gains are worked out
    // only when the needed rates exist.
    return !currenciesWithoutRate(holdings, rates).isEmpty() ||
           std::ranges::any_of(holdings,
                               [&](const Holding& holding) { return gainOf(holding, rates) != Amounts{}; });
}

/// The lines that bring a holding to its value at the closing rates.
std::vector<DraftLine> revaluation(const Holding& holding, const RateTable& rates)
{
    const Amounts gains = gainOf(holding, rates);
    std::vector<DraftLine> lines;
    // The gains in the two working currencies can differ in size and sign, so each gets its own
    // pair of lines: the gain on the account and its opposite on the forex account. Gains of 10
    // and 5 make four lines; gains of 0 and 5 make two.
    for (const Side side : {Side::First, Side::Second}) {
        const Decimal gain = gains.entered(side);
        if (gain.isZero())
            continue;
        // Tested only once there is a gain, so an entity without a forex account is no obstacle
        // while it has nothing to book.
        if (holding.forexAccount == 0) {
            throw core::Error(
                QString(
                    "The Unrealized Forex Gain/Loss Account of entity %1 must be an account of that entity.")
                    .arg(holding.entity));
        }
        lines.push_back(draftLine(holding.account, holding.currency, gain, rates, side));
        lines.push_back(draftLine(holding.forexAccount, holding.currency, -gain, rates, side));
    }
    for (DraftLine& draft : lines)
        draft.line.Description = "Unrealized forex gain/loss " + holding.currency;
    return lines;
}

/// A journal of another type would not be found and replaced by the next run.
void requireForexSettings(db::Database& db, const KXEntity& entity)
{
    const auto type = db.find<GLJournalType>(entity.GL_UFXType);
    // An unknown type is refused with the same message as a type that is not for forex.
    if (!type || !type->UFX_ || entity.BatchID.isEmpty()) {
        throw core::Error(
            QString("Entity %1 needs a batch and a forex journal type for its unrealized forex journal.")
                .arg(entity.EntityID));
    }
}

/// Returns the removed headers.
std::vector<GLTRHdr> removeForexJournals(db::Database& db, int period)
{
    // Taken for all entities, including those that have nothing to book this time; their old
    // journals must go as well.
    const auto journals = db.all<GLTRHdr>(db::is(&GLTRHdr::PeriodID, period) && isForexJournal());
    for (const GLTRHdr& journal : journals) {
        // Posting must be undone before the journal is removed, or its amounts would stay in the
        // balances and the next reading of the holdings would include them. A refusal throws and
        // ends the whole run.
        if (journal.Posted)
            GL_UnPostJournal(db, journal).orThrow();
        removeGeneratedJournal(db, journal);
    }
    return journals;
}

/// The header of an entity's forex journal, under the number of the one that it replaces.
GLTRHdr forexHeader(const KXEntity& entity, const KXPeriod& period, const RateTable& rates,
                    const std::vector<GLTRHdr>& replaced)
{
    // SiteID is left for the caller to fill in. The journal is marked approved from the start
    // because bookForex() posts it at once.
    GLTRHdr header{.EntityID = entity.EntityID,
                   .PeriodID = period.PeriodID,
                   .TRDate = period.EndDate,
                   .BatchID = entity.BatchID,
                   .JournalType = entity.GL_UFXType,
                   .XRPeriod = rates.ratePeriod(),
                   .XRStdRate = rates.standardRate(),
                   .Remarks = forexRemarks,
                   .Approved = true};
    // The type must match too, so an entity that has changed its forex journal type does not carry
    // the old number over. With no match JournalNo stays empty.
    for (const GLTRHdr& earlier : replaced) {
        if (earlier.EntityID == header.EntityID && earlier.JournalType == header.JournalType)
            header.JournalNo = earlier.JournalNo;
    }
    return header;
}

int bookForex(db::Database& db, const QString& site, const KXPeriod& period, const QString& login)
{
    // The removed headers are kept because forexHeader() still needs their numbers after the rows
    // are gone.
    const std::vector<GLTRHdr> replaced = removeForexJournals(db, period.PeriodID);
    const std::vector<Holding> holdings = holdingsAtEndOf(db, period.PeriodID);
    const RateTable rates(db, period.ClosingRateID);
    // Must come before the revaluation, which relies on these rates. The journals removed above
    // come back when the caller's transaction is rolled back.
    if (const QString missing = currenciesWithoutRate(holdings, rates); !missing.isEmpty())
        throw core::Error(QString("Period %1 has no closing rate for %2.").arg(period.PeriodID).arg(missing));

    // An entity gets an entry only with its first line, so entities without gains need no settings
    // and get no journal, and the size of the map is the number of journals.
    std::map<QString, std::vector<DraftLine>> linesByEntity;
    for (const Holding& holding : holdings) {
        for (DraftLine& line : revaluation(holding, rates))
            linesByEntity[holding.entity].push_back(std::move(line));
    }
    for (const auto& [entityId, lines] : linesByEntity) {
        const auto entity = db.get<KXEntity>(entityId);
        requireForexSettings(db, entity);
        JournalDraft draft{forexHeader(entity, period, rates, replaced), lines};
        draft.header.SiteID = site;
        // If one entity's journal cannot be posted, the error undoes those of the other entities
        // as well.
        GL_PostJournal(db, createJournal(db, draft, login), login).orThrow();
    }
    return static_cast<int>(linesByEntity.size());
}

std::vector<KXEntity> entitiesNeverComputed(db::Database& db, int period)
{
    // A row counts here whatever its Reprocess_ says; forexIsOutOfDate() tests that mark
    // separately.
    return db.all<KXEntity>(
        Sql("EntityID NOT IN (SELECT EntityID FROM KXCalculateUFXLog WHERE AppID = ? AND PeriodID = ?)",
            ledgerApp, period));
}

Sql logOf(int period)
{
    return Sql("AppID = ? AND PeriodID = ?", ledgerApp, period);
}

} // namespace

QString fUFX_CurrencyList(db::Database& db, int period, int closingRateId)
{
    return currenciesWithoutRate(holdingsAtEndOf(db, period), RateTable(db, closingRateId));
}

bool anEntityLacksForexSettings(db::Database& db)
{
    return db.any<KXEntity>("GL_UFXType IS NULL OR BatchID IS NULL");
}

bool forexIsOutOfDate(db::Database& db, int period)
{
    const auto postDates = [&](const Sql& kind) {
        // The second placeholder takes a whole condition, not a value, so one query text serves
        // both kinds of journal.
        return Sql("SELECT EntityID, POSTDATE FROM GLTRHdr WHERE PeriodID = ? AND ?", period, kind);
    };
    const auto stored = db.find<KXPeriod>(period);
    // The valuation of the holdings comes last, so it is made only when the log and the posting
    // dates show nothing. A system journal posted at the same POSTDATE as the forex journal does
    // not count as later. A period that is not open is not valued, since nothing could be booked
    // in it.
    return !entitiesNeverComputed(db, period).empty() ||
           db.any<KXCalculateUFXLog>(logOf(period) && Sql("Reprocess_ = 1")) ||
           db.exists(
               Sql("SELECT 1 FROM (?) f JOIN (?) s ON s.EntityID = f.EntityID AND s.POSTDATE > f.POSTDATE",
                   postDates(isForexJournal()), postDates(isLedgerSystemJournal()))) ||
           (stored && stored->GLStatus == PeriodStatus::Open && hasGainsToBook(db, *stored));
}

int Create_UFXAllEntity(db::Database& db, const QString& site, int period, const QString& login)
{
    return db.transact([&] {
        // The earlier periods are read too: a posting there that slipped in now would go unnoticed.
        lockPeriods(db, std::numeric_limits<int>::min(), period - 1, db::Lock::Exclusive);
        // Locked after the earlier periods, and read under the lock, so that GLStatus cannot
        // change between the test below and the end of the transaction.
        const KXPeriod stored = lockPeriod(db, period, db::Lock::Exclusive);

        int journals = 0;
        if (stored.GLStatus == PeriodStatus::Open) {
            journals = bookForex(db, site, stored, login);
            // Removes the rows marked for reprocessing too, so that the loop below writes a fresh
            // one for each entity, whether or not it got a journal.
            db.removeAll<KXCalculateUFXLog>(logOf(period));
        }
        for (const KXEntity& entity : entitiesNeverComputed(db, period))
            db.insert(KXCalculateUFXLog{ledgerApp, period, entity.EntityID});
        return journals;
    });
}

bool GLUFX_InsertPostList(db::Database& db, int period)
{
    return db.transact([&] {
        // Keeps two runs for the same period from mixing their rows, as each deletes the list and
        // numbers it from 1.
        lockPeriod(db, period, db::Lock::Exclusive);
        db.removeAll<GLUFXPostList>(db::is(&GLUFXPostList::PeriodID, period));

        int count = 0;
        for (const GLTRHdr& later : db.all<GLTRHdr>(
                 Sql("PeriodID > ? AND Posted = 1", period) && isForexJournal(), "PeriodID, EntityID")) {
            // The entity may have no forex journal in this period; RelatedTRNo is then empty.
            const auto related = db.first<GLTRHdr>(
                Sql("PeriodID = ? AND EntityID = ?", period, later.EntityID) && isForexJournal());
            // A row has room for one currency, so the first in sort order stands for the journal:
            // lines in USD and EUR give EUR.
            db.insert(GLUFXPostList{.PeriodID = period,
                                    .No_ = ++count,
                                    .TransPeriod = later.PeriodID,
                                    .Transaction = "GL Unrealized Forex",
                                    .TRNo = later.JournalNo,
                                    .CurrencyID =
                                        db.value<QString>(Sql("SELECT min(CurrencyID) FROM GLTRDtl WHERE ?",
                                                              JournalKey(later).rows())),
                                    .RelatedPeriod = period,
                                    .RelatedTRNo = related ? related->JournalNo : QString()});
        }
        return count > 0;
    });
}

} // namespace books
