#include "books/periods/close.h"

#include "books/journals/gate.h"
#include "books/journals/kinds.h"
#include "books/journals/store.h"
#include "books/periods/transfer.h"
#include "books/posting/balances.h"
#include "core/error.h"

#include <map>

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

/// Debits and credits of each measure in turn, by the holder's columns as text.
using Sums = std::map<std::vector<QString>, std::vector<Decimal>>;

std::vector<Decimal>& sumsAt(Sums& sums, std::vector<QString> key, std::size_t amounts)
{
    return sums.try_emplace(std::move(key), amounts).first->second;
}

/// Whether each of the tables holds in the period just what the period's posted journals move. The lines or
/// splits that feed the source table feed them all: each table's holder and measures are the first of the
/// source's. They are read with the tables' rows in one statement, so that all is seen at one moment, and
/// summed here.
bool balancesAgree(db::Database& db, int period, const BalanceTable& source,
                   const std::vector<const BalanceTable*>& tables)
{
    const std::size_t keys = source.holder.size();
    const std::size_t measures = source.measures.size();
    // The server groups by hashing, which is cheaper than handing every line over; SQLite would sort them.
    QStringList grouped = source.holder;
    grouped << "DC";
    const QString lines = db.engine() == db::Engine::PostgreSQL
                              ? QString("SELECT %1, %2, 0 FROM (?) s GROUP BY %1")
                                    .arg(grouped.join(", "), source.each("sum({source})"))
                              : "SELECT s.*, 0 FROM (?) s";
    std::vector<Sql> parts{Sql(lines, source.sidesOf(postedIn(period)))};
    for (std::size_t place = 0; place < tables.size(); ++place) {
        const BalanceTable& table = *tables[place];
        for (const char* side : {"D", "C"}) {
            QStringList columns = table.holder;
            for (std::size_t column = table.holder.size(); column < keys; ++column)
                columns << "NULL";
            columns << QString("'%1'").arg(side);
            for (const BalanceTable::Measure& measure : table.measures)
                columns << (side == QString("D") ? measure.debit : measure.credit);
            for (std::size_t measure = table.measures.size(); measure < measures; ++measure)
                columns << "0";
            columns << QString::number(place + 1);
            parts.emplace_back(Sql(
                QString("SELECT %1 FROM %2 WHERE PeriodID = ?").arg(columns.join(", "), table.name), period));
        }
    }

    Sums moved;
    std::vector<Sums> held(tables.size());
    for (db::Cursor rows = db.query(Sql::join(parts, " UNION ALL ")); rows.next();) {
        const auto part = static_cast<std::size_t>(rows.get<int>(static_cast<int>(keys + 1 + measures)));
        std::vector<QString> key(part == 0 ? keys : tables[part - 1]->holder.size());
        for (std::size_t column = 0; column < key.size(); ++column)
            key[column] = rows.get<QString>(static_cast<int>(column));
        const std::size_t side = rows.get<QString>(static_cast<int>(keys)) == "C" ? 1 : 0;
        std::vector<Decimal>& sums = sumsAt(part == 0 ? moved : held[part - 1], std::move(key), 2 * measures);
        for (std::size_t measure = 0; measure < measures; ++measure) {
            const Decimal amount = rows.get<Decimal>(static_cast<int>(keys + 1 + measure));
            sums[2 * measure + side] += part == 0 ? amount : -amount;
        }
    }
    for (std::size_t place = 0; place < tables.size(); ++place) {
        const std::size_t width = tables[place]->holder.size();
        const std::size_t amounts = 2 * tables[place]->measures.size();
        Sums& differences = held[place];
        for (const auto& [key, sums] : moved) {
            std::vector<Decimal>& difference = sumsAt(
                differences, {key.begin(), key.begin() + static_cast<std::ptrdiff_t>(width)}, 2 * measures);
            for (std::size_t amount = 0; amount < amounts; ++amount)
                difference[amount] += sums[amount];
        }
        for (const auto& [key, difference] : differences) {
            if (std::any_of(difference.begin(), difference.begin() + static_cast<std::ptrdiff_t>(amounts),
                            [](Decimal amount) { return !amount.isZero(); }))
                return false;
        }
    }
    return true;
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
    // Forex takes its holdings from the balances by currency, so those must agree as well. The lines are read
    // by account and currency, with every measure of the accounts.
    BalanceTable lines = accountBalances();
    lines.holder = currencyBalances().holder;
    return balancesAgree(db, period, lines, {&accountBalances(), &currencyBalances()}) ? 1 : 0;
}

int GL_CheckCCBal(db::Database& db, int period)
{
    return balancesAgree(db, period, costCenterBalances(), {&costCenterBalances()}) ? 0 : 1;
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
