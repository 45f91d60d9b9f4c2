#include "books/posting/posting_set.h"

#include "books/journals/kinds.h"
#include "books/posting/balances.h"
#include "books/posting/inter_entity.h"
#include "books/posting/run_reading.h"
#include "books/posting/work_tables.h"
#include "db/bound_rows.h"
#include "db/row_address.h"

namespace books {

using db::Sql;

namespace {

struct HeaderRule {
    Refusal refusal;
    /// The condition on a header that breaks the rule.
    Sql broken;
    /// The condition that keeps it, where that reads better than the negation: a server turns a plain
    /// EXISTS or IN into a join.
    Sql kept = {};
};

Sql inOpenPeriod()
{
    return "PeriodID IN (SELECT PeriodID FROM KXPeriod WHERE GLStatus = 0)";
}

Sql datedInPeriod()
{
    return "EXISTS (SELECT 1 FROM KXPeriod p WHERE p.PeriodID = GLTRHdr.PeriodID AND TRDate BETWEEN p.StartDate "
           "AND p.EndDate)";
}

/// In the order in which posting applies them.
std::vector<HeaderRule> headerRules()
{
    return {
        {Refusal::Posted, "Posted = 1"},
        {Refusal::Void, "Void_ = 1"},
        {Refusal::NotApproved, "Approved = 0"},
        {Refusal::Budget, isBudgetJournal()},
        {Refusal::PeriodClosed, !inOpenPeriod(), inOpenPeriod()},
        {Refusal::NoBatch, "BatchID IS NULL"},
        {Refusal::DateOutsidePeriod, !datedInPeriod(), datedInPeriod()},
    };
}

/// An expression over a header: the first reason why it cannot be posted.
Sql headerRefusal()
{
    Sql cases = "CASE";
    for (const HeaderRule& rule : headerRules())
        cases = cases + Sql("WHEN ? THEN " + QString::number(static_cast<int>(rule.refusal)), rule.broken);
    return cases + Sql("ELSE 0 END");
}

/// A condition on a header that keeps every rule. Each rule is a condition of its own, which a server can
/// estimate, where the expression above gives it one opaque value for each header.
Sql postableHeader()
{
    Sql all;
    for (const HeaderRule& rule : headerRules())
        all = all && (rule.kept.isEmpty() ? !rule.broken : rule.kept);
    return all;
}

Sql isIn(const Sql& journals)
{
    return Sql("(SiteID, GLTRSys) IN (?)", journals);
}

std::vector<int> periodsOfSet(db::Database& db)
{
    return db.values<int>("SELECT DISTINCT PeriodID FROM PostingSet ORDER BY 1");
}

/// The periods of the journals that the pass let through, ascending: each of them has a line, and so sums
/// in its period.
std::vector<int> periodsOfPosted(const RunReading& reading)
{
    std::vector<int> periods;
    for (const auto& [key, moved] : reading.byCurrency) {
        if (periods.empty() || periods.back() != std::get<0>(key))
            periods.push_back(std::get<0>(key));
    }
    return periods;
}

/// Naming the periods lets a server read the headers of those periods alone, and not of the whole books.
Sql inSet(db::Database& db, const std::vector<int>& periods)
{
    return db::addressIn(db, "SELECT HeaderRow FROM PostingSet",
                         Sql("PeriodID IN (?)", Sql::list({periods.begin(), periods.end()})) &&
                             isIn("SELECT SiteID, GLTRSys FROM PostingSet"));
}

int chooseJournals(db::Database& db, const Sql& where)
{
    return postingSet.fill(
        db,
        Sql("SELECT SiteID, GLTRSys, PeriodID, EntityID, CASE WHEN ? THEN 1 ELSE 0 END, ? FROM GLTRHdr WHERE ?",
            isForexJournal(), db::rowAddress(db), where));
}

enum class Effect { Add, Subtract };

/// Replaces the rows of a work table by these.
void fillWith(db::Database& db, const db::WorkTable& table, const db::BoundRows& rows)
{
    table.fill(db, rows.isEmpty() ? Sql("SELECT * FROM " + table.name + " WHERE 1 = 0") : rows.query());
}

/// Adds the movements to the table's rows, or takes them off, in one statement, in the order of their keys,
/// so that two runs cannot deadlock on them.
/// Movements of nothing but zeros write no row.
template <class Key, std::size_t sums>
void moveBalances(db::Database& db, const BalanceTable& table,
                  const std::map<Key, std::array<Decimal, sums>>& movements, Effect effect)
{
    const std::size_t columns = 2 * table.measures.size();
    db::BoundRows rows(db);
    for (const auto& [key, moved] : movements) {
        if (std::all_of(moved.begin(), moved.begin() + columns,
                        [](Decimal amount) { return amount.isZero(); }))
            continue;
        rows.row() << key;
        for (std::size_t column = 0; column < columns; ++column)
            rows << (effect == Effect::Add ? moved[column] : -moved[column]);
    }
    if (rows.isEmpty())
        return;
    QStringList keyPlaces;
    for (std::size_t place = 1; place <= std::tuple_size_v<Key>; ++place)
        keyPlaces << QString::number(place);
    db.execute(Sql(QString("INSERT INTO %1 AS b (%2, %3) SELECT * FROM (?) m WHERE 1 = 1 ORDER BY %4 "
                           "ON CONFLICT (%2) DO UPDATE SET %5")
                       .arg(table.name, table.key(), table.each("{dr}, {cr}"), keyPlaces.join(", "),
                            table.each("{dr} = b.{dr} + excluded.{dr}, {cr} = b.{cr} + excluded.{cr}")),
                   rows.query()));
}

/// Everything that the journals of the run move, in the order of postedBalanceTables().
void moveAllBalances(db::Database& db, const RunReading& reading, Effect effect)
{
    moveBalances(db, accountBalances(), reading.byAccount(), effect);
    moveBalances(db, costCenterBalances(), reading.byCostCenter, effect);
    moveBalances(db, currencyBalances(), reading.byCurrency, effect);
}

/// The journals of the run that reach into other entities, with those entities.
void keepForeignNets(db::Database& db, const RunReading& reading)
{
    db::BoundRows rows(db);
    for (const RunReading::ForeignNet& net : reading.foreignNets)
        rows.row() << net.journal.site << net.journal.id << net.entity << net.net1 << net.net2;
    fillWith(db, foreignNets, rows);
}

/// Revaluation is cumulative, so a change makes it stale from the journal's period on. Posting a forex
/// journal is what brings its own period up to date.
void markForexStale(db::Database& db, Effect effect)
{
    db.execute(QString(R"(
        WITH Touched AS MATERIALIZED (
            SELECT EntityID, min(%1) AS Since FROM PostingSet GROUP BY EntityID
            UNION ALL
            SELECT n.EntityID, min(%1) FROM ForeignNets n CROSS JOIN PostingSet j
            WHERE j.SiteID = n.SiteID AND j.GLTRSys = n.GLTRSys GROUP BY n.EntityID)
        UPDATE KXCalculateUFXLog AS u SET Reprocess_ = 1
        WHERE AppID = 'GL' AND Reprocess_ = 0
            AND EXISTS (SELECT 1 FROM Touched t WHERE t.EntityID = u.EntityID AND t.Since <= u.PeriodID))")
                   .arg(effect == Effect::Add ? "PeriodID + Forex" : "PeriodID"));
}

/// All of unposting but the balances.
void markUnposted(db::Database& db, const RunReading& reading)
{
    keepForeignNets(db, reading);
    if (!reading.foreignNets.empty())
        removeInterEntityLines(db);
    markForexStale(db, Effect::Subtract);
    db.execute(Sql("UPDATE GLTRHdr SET Posted = 0, POSTDATE = NULL WHERE ?", inSet(db, periodsOfSet(db))));
}

/// Takes the refused journals out of the run. When that leaves none, gives the rule that took out the last.
Refusal dropRefused(db::Database& db, const RunReading& reading, int chosen)
{
    const Refusal order[] = {Refusal::NoLines, Refusal::Unbalanced, Refusal::SplitsIncomplete,
                             Refusal::DefaultCostCenter, Refusal::NoInterEntityAccounts};
    int left = chosen;
    for (const Refusal rule : order) {
        left -= static_cast<int>(std::count_if(reading.refused.begin(), reading.refused.end(),
                                               [&](const auto& refused) { return refused.refusal == rule; }));
        if (left == 0)
            return rule;
    }
    db::BoundRows rows(db);
    for (const auto& refused : reading.refused)
        rows.row() << refused.journal.site << refused.journal.id;
    if (!rows.isEmpty())
        db.execute(Sql("DELETE FROM PostingSet WHERE (SiteID, GLTRSys) IN (?)", rows.query()));
    return Refusal::None;
}

} // namespace

SetResult postSet(db::Database& db, const Sql& journals, const QString& login)
{
    const int chosen = chooseJournals(db, journals && postableHeader());
    if (chosen == 0)
        return {.refusal = db.value<Refusal>(
                    Sql("SELECT ? FROM GLTRHdr WHERE ? LIMIT 1", headerRefusal(), journals))};

    // Each page's headers are marked as it is judged; a run that is refused whole marks none.
    RunReading reading = readRunMarkingPosted(db, db.now());
    if (const Refusal refusal = dropRefused(db, reading, chosen); refusal != Refusal::None)
        return {.refusal = refusal};
    keepForeignNets(db, reading);
    if (!reading.foreignNets.empty())
        reading.addLines(db, addInterEntityLines(db, login));

    moveAllBalances(db, reading, Effect::Add);
    markForexStale(db, Effect::Add);
    std::vector<int> periods = periodsOfPosted(reading);
    return {chosen - static_cast<int>(reading.refused.size()), std::move(periods)};
}

SetResult unpostSet(db::Database& db, const Sql& journals)
{
    const int chosen = chooseJournals(db, journals && Sql("Posted = 1") && inOpenPeriod());
    if (chosen == 0)
        return {};

    const RunReading reading = readRun(db, Judgement::Skip);
    moveAllBalances(db, reading, Effect::Subtract);
    db::BoundRows accounts(db);
    for (const auto& [key, moved] : reading.byAccount())
        accounts.row() << key;
    fillWith(db, touchedAccounts, accounts);
    for (const BalanceTable* table : postedBalanceTables())
        table->removeEmptyRows(db, "(PeriodID, COAID) IN (SELECT PeriodID, COAID FROM " +
                                       touchedAccounts.name + ")");
    std::vector<int> periods = periodsOfSet(db);
    markUnposted(db, reading);
    return {chosen, std::move(periods)};
}

void unpostAndClear(db::Database& db, int period)
{
    const Sql inPeriod("PeriodID = ?", period);
    chooseJournals(db, inPeriod && Sql("Posted = 1"));
    for (const BalanceTable* table : postedBalanceTables()) {
        db.execute(Sql("UPDATE " + table->name + " SET " + table->each("{dr} = 0, {cr} = 0") + " WHERE ?",
                       inPeriod));
        table->removeEmptyRows(db, inPeriod);
    }
    markUnposted(db, readRun(db, Judgement::Skip));
}

} // namespace books
