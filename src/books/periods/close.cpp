#include "books/periods/close.h"

#include "books/journals/gate.h"
#include "books/journals/kinds.h"
#include "books/journals/store.h"
#include "books/periods/transfer.h"
#include "books/posting/balances.h"
#include "core/error.h"

namespace books {

using db::Sql;

namespace {

Sql unpostedIn(int period)
{
    return Sql("PeriodID = ? AND Posted = 0", period);
}

Sql isAbandoned()
{
    return "JournalNo = '' AND NOT EXISTS (SELECT 1 FROM GLTRDtl l WHERE l.SiteID = GLTRHdr.SiteID AND l.GLTRSys = GLTRHdr.GLTRSys)";
}

Sql postedIn(int period)
{
    return Sql("(SELECT SiteID, GLTRSys, PeriodID FROM GLTRHdr WHERE PeriodID = ? AND Posted = 1)", period);
}

/// A query for the keys at which the table's movements in the period differ from these movements.
Sql differences(const BalanceTable& table, const Sql& movements, int period)
{
    return Sql(
        QString("SELECT 1 FROM (? UNION ALL SELECT %1, %2 FROM %3 WHERE PeriodID = ?) parts GROUP BY %1 "
                "HAVING %4")
            .arg(table.key(), table.each("-{dr}, -{cr}"), table.name,
                 table.each("sum({dr}) <> 0 OR sum({cr}) <> 0", " OR ")),
        movements, period);
}

bool movementsAgree(db::Database& db, const BalanceTable& table, int period)
{
    return !db.exists(differences(table, table.movementsOf(postedIn(period)), period));
}

void setStatus(db::Database& db, const KXPeriod& period, PeriodStatus status)
{
    KXPeriod changed = period;
    changed.GLStatus = status;
    db.update(period, changed);
}

/// Once this period is closed its beginnings are fixed, and with them a year that was never rolled.
void requireYearEndBefore(db::Database& db, int period)
{
    const auto previous = db.find<KXPeriod>(period - 1);
    if (previous && previous->YearEnd_ && !previous->YearClosed_)
        throw core::Error(QString("Year-End Closing has to be run in period %1 first.").arg(period - 1));
}

} // namespace

bool hasUnpostedJournals(db::Database& db, int period)
{
    return db.any<GLTRHdr>(unpostedIn(period) && Sql("Void_ = 0") && !isBudgetJournal() && !isAbandoned());
}

bool hasUnpostedSystemJournals(db::Database& db, int period)
{
    return db.any<GLTRHdr>(unpostedIn(period) && isLedgerSystemJournal() && !isAbandoned());
}

QString GL_CheckEndBalAllEntity(db::Database& db, int period)
{
    const auto entities = db.values<QString>(Sql(R"(
        SELECT a.EntityID FROM vGLBalanceSummary b JOIN GLCOA a ON a.COAID = b.COAID WHERE b.PeriodID = ?
        GROUP BY a.EntityID HAVING sum(b.Ending1) <> 0 OR sum(b.Ending2) <> 0 ORDER BY 1)",
                                                 period));
    return QStringList(entities.begin(), entities.end()).join(", ");
}

int GLCheckSumBal(db::Database& db, int period)
{
    // Forex takes its holdings from the balances by currency, so those must agree as well. The period's
    // lines are summed once by account, currency and side, and both tables are held against those sums.
    const BalanceTable& accounts = accountBalances();
    const Sql sides(
        QString("WITH PeriodSides AS MATERIALIZED (SELECT j.PeriodID, l.COAID, l.CurrencyID, l.DC, "
                "%1 FROM ? j CROSS JOIN GLTRDtl l WHERE l.SiteID = j.SiteID AND l.GLTRSys = j.GLTRSys "
                "GROUP BY j.PeriodID, l.COAID, l.CurrencyID, l.DC) ")
            .arg(accounts.each("sum(l.{source}) AS {source}")),
        postedIn(period));
    const auto differ = [&](const BalanceTable& table) {
        return differences(table, table.movementsFrom(Sql("PeriodSides")), period);
    };
    return db.value<bool>(sides + Sql("SELECT NOT EXISTS (?) AND NOT EXISTS (?)", differ(accounts),
                                      differ(currencyBalances())))
               ? 1
               : 0;
}

int GL_CheckCCBal(db::Database& db, int period)
{
    return movementsAgree(db, costCenterBalances(), period) ? 0 : 1;
}

void GLCreate_ClosePeriod(db::Database& db, int period, PeriodStatus status)
{
    db.transact([&] {
        const KXPeriod stored = lockPeriod(db, period, db::Lock::Exclusive);
        if (status <= stored.GLStatus)
            throw core::Error(QString("Period %1 has already been closed.").arg(period));
        requireYearEndBefore(db, period);

        if (stored.GLStatus == PeriodStatus::Open) {
            if (hasUnpostedJournals(db, period))
                throw core::Error(
                    "There are some journals that have not been posted. They should be posted before closing period.");
            GLCreate_TransferBalance(db, period);
            for (const auto& header :
                 db.all<GLTRHdr>(unpostedIn(period) && !isBudgetJournal() && isAbandoned()))
                store::removeHeader(db, header);
        }
        setStatus(db, stored, status);
    });
}

void closeInTurn(db::Database& db, int period, PeriodStatus status)
{
    db.transact([&] {
        const auto previous = lockPeriods(db, period - 1, period - 1, db::Lock::Shared);
        if (!previous.empty() && previous.front().GLStatus < status) {
            throw core::Error(status == PeriodStatus::Closed
                                  ? "Previous period has not been closed."
                                  : "Previous period has not been closed permanently.");
        }
        GLCreate_ClosePeriod(db, period, status);
    });
}

void GLCreate_ReopenPeriod(db::Database& db, int period)
{
    db.transact([&] {
        const KXPeriod stored = lockPeriod(db, period, db::Lock::Exclusive);
        if (stored.GLStatus != PeriodStatus::Closed) {
            throw core::Error(QString(stored.GLStatus == PeriodStatus::Open
                                          ? "Period %1 is already open."
                                          : "Period %1 is permanently closed.")
                                  .arg(period));
        }
        const auto next = lockPeriods(db, period + 1, period + 1, db::Lock::Exclusive);
        if (!next.empty() && next.front().GLStatus != PeriodStatus::Open)
            throw core::Error("Next period has to be reopened first.");
        setStatus(db, stored, PeriodStatus::Open);
    });
}

} // namespace books
