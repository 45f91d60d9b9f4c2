#include "books/periods/close.h"

#include "books/journals/gate.h"
#include "books/journals/kinds.h"
#include "books/journals/store.h"
#include "books/periods/transfer.h"
#include "books/posting/balances.h"
#include "core/error.h"
#include "core/probed_table.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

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

/// The most debits and credits that a table's measures have.
constexpr std::size_t mostAmounts = 8;
using Amounts = std::array<Decimal, mostAmounts>;

struct KeyHash {
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

/// Sums by a holder's columns packed into bytes, so that a row's key is built and looked up without a copy of
/// its texts: each integer column as its eight bytes, and each text as its length and its UTF-8.
using Sums = core::ProbedTable<std::string, Amounts, KeyHash>;

/// Whether each column of the source's holder is an integer in some table that holds it; the rest are read as
/// text.
std::vector<bool> integerColumns(const db::Database& db, const BalanceTable& source,
                                 const std::vector<const BalanceTable*>& tables)
{
    std::vector<bool> integers(std::size_t(source.holder.size()), false);
    for (const db::Table* each : db.tables()) {
        if (std::none_of(tables.begin(), tables.end(),
                         [&](const BalanceTable* table) { return table->name == each->name; }))
            continue;
        for (const db::Column& known : each->columns) {
            const qsizetype column = source.holder.indexOf(known.name);
            if (column >= 0 && known.type == db::Type::Integer)
                integers[std::size_t(column)] = true;
        }
    }
    return integers;
}

/// The bytes of the first columns of a packed key.
std::string_view prefixOf(std::string_view key, const std::vector<bool>& integers, std::size_t columns)
{
    std::size_t at = 0;
    for (std::size_t column = 0; column < columns; ++column) {
        if (integers[column]) {
            at += sizeof(qint64);
        } else {
            std::uint32_t length = 0;
            std::memcpy(&length, key.data() + at, sizeof length);
            at += sizeof length + length;
        }
    }
    return key.substr(0, at);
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
    Q_ASSERT(2 * measures <= mostAmounts);
    QStringList grouped = source.holder;
    grouped << "DC";
    // Posting a whole period marks most of its headers at once.
    db.countValuesOf("GLTRHdr", {"PeriodID", "Posted"});
    std::vector<Sql> parts{Sql("SELECT l.*, 0 FROM (?) l", db.toSum(source.sidesOf(postedIn(period)), grouped,
                                                                    source.each("{source}").split(", ")))};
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

    const std::vector<bool> integers = integerColumns(db, source, tables);
    Sums moved;
    std::vector<Sums> held(tables.size());
    std::string key;
    const int partColumn = static_cast<int>(keys + 1 + measures);
    for (db::Cursor rows = db.query(Sql::join(parts, " UNION ALL ")); rows.next();) {
        const auto part = static_cast<std::size_t>(rows.get<int>(partColumn));
        const std::size_t width = part == 0 ? keys : std::size_t(tables[part - 1]->holder.size());
        key.clear();
        for (std::size_t column = 0; column < width; ++column) {
            if (integers[column]) {
                const auto number = rows.get<qint64>(static_cast<int>(column));
                key.append(reinterpret_cast<const char*>(&number), sizeof number);
            } else {
                const QByteArrayView text = rows.utf8(static_cast<int>(column));
                const auto length = static_cast<std::uint32_t>(text.size());
                key.append(reinterpret_cast<const char*>(&length), sizeof length);
                key.append(text.data(), std::size_t(text.size()));
            }
        }
        const std::size_t side = rows.utf8(static_cast<int>(keys)) == "C" ? 1 : 0;
        Amounts& sums = (part == 0 ? moved : held[part - 1])[key];
        for (std::size_t measure = 0; measure < measures; ++measure) {
            const Decimal amount = rows.get<Decimal>(static_cast<int>(keys + 1 + measure));
            sums[2 * measure + side] += part == 0 ? amount : -amount;
        }
    }
    for (std::size_t place = 0; place < tables.size(); ++place) {
        const std::size_t width = tables[place]->holder.size();
        const std::size_t amounts = 2 * tables[place]->measures.size();
        Sums& differences = held[place];
        moved.forEach([&](const std::string& line, const Amounts& sums) {
            Amounts& difference = differences[prefixOf(line, integers, width)];
            for (std::size_t amount = 0; amount < amounts; ++amount)
                difference[amount] += sums[amount];
        });
        bool agree = true;
        differences.forEach([&](const std::string&, const Amounts& difference) {
            agree = agree &&
                    std::all_of(difference.begin(), difference.begin() + static_cast<std::ptrdiff_t>(amounts),
                                [](Decimal amount) { return amount.isZero(); });
        });
        if (!agree)
            return false;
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
