#include "books/posting/posting_set.h"

#include "books/posting/balances.h"
#include "books/posting/inter_entity.h"
#include "books/posting/rules.h"
#include "books/posting/work_tables.h"
#include "db/bound_rows.h"

#include <limits>

namespace books {

using db::Sql;

namespace {

enum class Effect { Add, Subtract };

/// Replaces the rows of a work table by these.
void fillWith(db::Database& db, const db::WorkTable& table, const db::BoundRows& rows)
{
    table.fill(db, rows.isEmpty() ? Sql("SELECT * FROM " + table.name + " WHERE 1 = 0") : rows.query());
}

/// The places of the key in the rows that movementsOf() gives: "1, 2" and so on.
QString keyPlaces(std::size_t columns)
{
    QStringList places;
    for (std::size_t place = 1; place <= columns; ++place)
        places << QString::number(place);
    return places.join(", ");
}

/// The movements of one table as rows to bind: the key, then the debit and the credit of each measure.
struct TableMovements {
    const BalanceTable& table;
    /// How many columns the key has, and how many rows there are.
    std::size_t keyColumns = 0;
    int count = 0;
    db::BoundRows rows;
};

/// Added or taken off. Movements of nothing but zeros make no row.
template <class Key, std::size_t sums>
TableMovements movementsOf(db::Database& db, const BalanceTable& table,
                           const std::map<Key, std::array<Decimal, sums>>& movements, Effect effect)
{
    const std::size_t columns = 2 * table.measures.size();
    TableMovements result{table, std::tuple_size_v<Key>, 0, db::BoundRows(db)};
    for (const auto& [key, moved] : movements) {
        if (std::all_of(moved.begin(), moved.begin() + columns,
                        [](Decimal amount) { return amount.isZero(); }))
            continue;
        result.rows.row() << key;
        for (std::size_t column = 0; column < columns; ++column)
            result.rows << (effect == Effect::Add ? moved[column] : -moved[column]);
        ++result.count;
    }
    return result;
}

/// Whether every amount of a stored row, by the alias `held`, stays in range with the movement by `moved`.
Sql staysInRange(const BalanceTable& table, const QString& held, const QString& moved)
{
    const Decimal most = Decimal::fromUnits(std::numeric_limits<std::int64_t>::max());
    std::vector<Sql> sides;
    for (const QString& column : table.each("{dr}, {cr}").split(", "))
        sides.emplace_back(QString("%1.%3 + %2.%3 BETWEEN -(?) AND ?").arg(held, moved, column), most, most);
    return Sql::join(sides, " AND ");
}

/// Adds the movements to the table's rows in one statement, in the order of their keys, so that two runs
/// cannot deadlock on them. A row whose sum would leave the range is left as it was; whether none was.
bool write(db::Database& db, const TableMovements& movements)
{
    if (movements.rows.isEmpty())
        return true;
    const BalanceTable& table = movements.table;
    return movements.count ==
           db.execute(Sql(
               QString("INSERT INTO %1 AS b (%2, %3) SELECT * FROM (?) m WHERE 1 = 1 ORDER BY %4 "
                       "ON CONFLICT (%2) DO UPDATE SET %5 WHERE ?")
                   .arg(table.name, table.key(), table.each("{dr}, {cr}"), keyPlaces(movements.keyColumns),
                        table.each("{dr} = b.{dr} + excluded.{dr}, {cr} = b.{cr} + excluded.{cr}")),
               movements.rows.query(), staysInRange(table, "b", "excluded")));
}

/// Refuses with the first account and period, in the order of the keys, whose stored row the movements would
/// take out of range.
void refuseOutOfRange(db::Database& db, const TableMovements& movements)
{
    if (movements.rows.isEmpty())
        return;
    const BalanceTable& table = movements.table;
    QStringList sameKey;
    for (const QString& column : QStringList{"PeriodID"} + table.holder)
        sameKey << "b." + column + " = m." + column;
    for (db::Cursor row = db.query(Sql(QString("WITH m (%1, %2) AS (?) SELECT m.PeriodID, m.COAID FROM m "
                                               "JOIN %3 b ON %4 WHERE NOT (?) ORDER BY %5 LIMIT 1")
                                           .arg(table.key(), table.each("{dr}, {cr}"), table.name,
                                                sameKey.join(" AND "), keyPlaces(movements.keyColumns)),
                                       movements.rows.query(), staysInRange(table, "b", "m")));
         row.next();)
        throw balanceOutOfRange(db, row.get<int>(0), row.get<int>(1));
}

/// Everything that the journals of the run move, in the order of postedBalanceTables(). An engine could store
/// a sum that a Decimal cannot read back, or fail on it without a word of which row it was; so a sum out of
/// range is not written, the writes are undone, and the first such balance is found among those stored as
/// they were, and named.
void moveAllBalances(db::Database& db, const RunReading& reading, Effect effect)
{
    const TableMovements movements[] = {movementsOf(db, accountBalances(), reading.byAccount(db), effect),
                                        movementsOf(db, costCenterBalances(), reading.byCostCenter, effect),
                                        movementsOf(db, currencyBalances(), reading.byCurrency, effect)};
    db.execute("SAVEPOINT balances");
    if (std::all_of(std::begin(movements), std::end(movements),
                    [&](const TableMovements& each) { return write(db, each); })) {
        db.execute("RELEASE SAVEPOINT balances");
        return;
    }
    db.execute("ROLLBACK TO SAVEPOINT balances");
    for (const TableMovements& each : movements)
        refuseOutOfRange(db, each);
    throw std::logic_error("A balance row was neither added nor updated.");
}

/// The journals of the run that reach into other entities, with those entities.
void keepForeignNets(db::Database& db, const RunReading& reading)
{
    db::BoundRows rows(db);
    for (const RunReading::ForeignNet& net : reading.foreignNets)
        rows.row() << net.journal.site << net.journal.id << net.period << net.homeEntity << net.entity
                   << net.net1 << net.net2;
    fillWith(db, foreignNets, rows);
}

/// Marks the revaluation of each entity that the run reached as stale from the period on that the pass gave.
void markForexStale(db::Database& db, const RunReading& reading)
{
    if (reading.staleSince.empty())
        return;
    db::BoundRows rows(db);
    for (const auto& [entity, since] : reading.staleSince)
        rows.row() << entity << since;
    db.execute(Sql(R"(
        WITH Touched (EntityID, Since) AS (?)
        UPDATE KXCalculateUFXLog AS u SET Reprocess_ = 1
        WHERE AppID = 'GL' AND Reprocess_ = 0
            AND EXISTS (SELECT 1 FROM Touched t WHERE t.EntityID = u.EntityID AND t.Since <= u.PeriodID))",
                   rows.query()));
}

/// All of unposting but the balances and the headers, which the pass marks.
void markUnposted(db::Database& db, const RunReading& reading)
{
    keepForeignNets(db, reading);
    if (!reading.foreignNets.empty())
        removeInterEntityLines(db);
    markForexStale(db, reading);
}

/// When the rules on the lines refuse every journal that the rules on the header took: the one whose rule
/// comes last in their order.
Refusal refusalOfAll(const RunReading& reading)
{
    if (reading.refused.size() != std::size_t(reading.chosen))
        return Refusal::None;
    std::vector<Refusal> refusals;
    for (const RunReading::RefusedJournal& refused : reading.refused)
        refusals.push_back(refused.refusal);
    return lastInOrder(refusals);
}

} // namespace

SetResult postSet(db::Database& db, const RunJournals& journals, const QString& login)
{
    // Each page's headers are marked as it is judged; a run that is refused whole marks none.
    RunReading reading = readRun(db, journals, Pass::Posting, db.now());
    if (reading.chosen == 0)
        return {.refusal = reading.firstRefusal, .seen = reading.seen};
    if (const Refusal refusal = refusalOfAll(reading); refusal != Refusal::None)
        return {.refusal = refusal, .seen = reading.seen};
    insertInterEntityLines(db, reading.interEntityLines, login);

    moveAllBalances(db, reading, Effect::Add);
    markForexStale(db, reading);
    return {.journals = reading.chosen - static_cast<int>(reading.refused.size()),
            .periods = reading.periods,
            .seen = reading.seen};
}

SetResult unpostSet(db::Database& db, const RunJournals& journals)
{
    const RunReading reading = readRun(db, journals, Pass::Unposting);
    if (reading.chosen == 0)
        return {.seen = reading.seen};

    moveAllBalances(db, reading, Effect::Subtract);
    db::BoundRows accounts(db);
    for (const auto& [key, moved] : reading.byAccount(db))
        accounts.row() << key;
    fillWith(db, touchedAccounts, accounts);
    for (const BalanceTable* table : postedBalanceTables())
        table->removeEmptyRows(db, "(PeriodID, COAID) IN (SELECT PeriodID, COAID FROM " +
                                       touchedAccounts.name + ")");
    markUnposted(db, reading);
    return {.journals = reading.chosen, .periods = reading.periods, .seen = reading.seen};
}

void unpostAndClear(db::Database& db, int period)
{
    const Sql inPeriod("PeriodID = ?", period);
    for (const BalanceTable* table : postedBalanceTables()) {
        db.execute(Sql("UPDATE " + table->name + " SET " + table->each("{dr} = 0, {cr} = 0") + " WHERE ?",
                       inPeriod));
        table->removeEmptyRows(db, inPeriod);
    }
    markUnposted(db, readRun(db, {inPeriod, {period}}, Pass::Unposting));
}

} // namespace books
