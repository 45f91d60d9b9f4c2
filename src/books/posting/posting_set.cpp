#include "books/posting/posting_set.h"

#include "books/allocation/allocation.h"
#include "books/allocation/split_check.h"
#include "books/journals/kinds.h"
#include "books/posting/balances.h"
#include "books/posting/inter_entity.h"
#include "books/posting/work_tables.h"

namespace books {

using db::Sql;

namespace {

struct Rule {
    Refusal refusal;
    /// For a header rule the condition that breaks it; for a line rule a query for the journals that do.
    Sql broken;
};

Sql inOpenPeriod()
{
    return "PeriodID IN (SELECT PeriodID FROM KXPeriod WHERE GLStatus = 0)";
}

/// An expression over a header: the first reason why it cannot be posted.
Sql headerRefusal()
{
    const Rule rules[] = {
        {Refusal::Posted, "Posted = 1"},
        {Refusal::Void, "Void_ = 1"},
        {Refusal::NotApproved, "Approved = 0"},
        {Refusal::Budget, isBudgetJournal()},
        {Refusal::PeriodClosed, !inOpenPeriod()},
        {Refusal::NoBatch, "BatchID IS NULL"},
        {Refusal::DateOutsidePeriod,
         "NOT EXISTS (SELECT 1 FROM KXPeriod p WHERE p.PeriodID = GLTRHdr.PeriodID AND TRDate BETWEEN p.StartDate AND p.EndDate)"},
    };
    Sql cases = "CASE";
    for (const Rule& rule : rules)
        cases = cases + Sql("WHEN ? THEN " + QString::number(static_cast<int>(rule.refusal)), rule.broken);
    return cases + Sql("ELSE 0 END");
}

/// Comes after sumLinesByJournal(), whose nets tell which journals have no lines or do not balance.
std::vector<Rule> lineRules()
{
    const QString journals = "SELECT j.SiteID, j.GLTRSys FROM ";
    const QString lines = journals + ofPostingSet("GLTRDtl", "l");
    return {
        {Refusal::NoLines,
         journals +
             "PostingSet j WHERE NOT EXISTS (SELECT 1 FROM PostingSums s WHERE s.SiteID = j.SiteID AND s.GLTRSys = j.GLTRSys)"},
        {Refusal::Unbalanced, "SELECT SiteID, GLTRSys FROM PostingSums WHERE Net1 <> 0 OR Net2 <> 0"},
        {Refusal::SplitsIncomplete, Sql(lines + " AND ?", lineIsMisallocated(journalSplits()))},
        {Refusal::DefaultCostCenter,
         Sql(journals + ofPostingSet("GLTRCCDtl", "c") + " AND j.Forex = 0 AND c.CC_ID = ?",
             defaultCostCenter)},
    };
}

Sql isIn(const Sql& journals)
{
    return Sql("(SiteID, GLTRSys) IN (?)", journals);
}

std::vector<int> periodsOfSet(db::Database& db)
{
    return db.values<int>("SELECT DISTINCT PeriodID FROM PostingSet ORDER BY 1");
}

/// Naming the periods lets a server read the headers of those periods alone, and not of the whole books.
Sql inSet(const std::vector<int>& periods)
{
    return Sql("PeriodID IN (?)", Sql::list({periods.begin(), periods.end()})) &&
           isIn("SELECT SiteID, GLTRSys FROM PostingSet");
}

int chooseJournals(db::Database& db, const Sql& where)
{
    return postingSet.fill(
        db,
        Sql("SELECT SiteID, GLTRSys, PeriodID, EntityID, CASE WHEN ? THEN 1 ELSE 0 END FROM GLTRHdr WHERE ?",
            isForexJournal(), where));
}

int dropJournals(db::Database& db, const Sql& journals)
{
    return db.execute(Sql("DELETE FROM PostingSet WHERE ?", isIn(journals)));
}

enum class Effect { Add, Subtract };

/// Rows are written in key order, so that two runs cannot deadlock on them.
void moveBalances(db::Database& db, const BalanceTable& table, const Sql& movements, Effect effect)
{
    const QString moved = table.each(effect == Effect::Add ? "{dr}, {cr}" : "-{dr}, -{cr}");
    db.execute(Sql(QString("INSERT INTO %1 AS b (%2, %3) SELECT %2, %4 FROM (?) m WHERE %5 ORDER BY %2 "
                           "ON CONFLICT (%2) DO UPDATE SET %6")
                       .arg(table.name, table.key(), table.each("{dr}, {cr}"), moved,
                            table.each("{dr} <> 0 OR {cr} <> 0", " OR "),
                            table.each("{dr} = b.{dr} + excluded.{dr}, {cr} = b.{cr} + excluded.{cr}")),
                   movements));
}

/// Everything that the journals of the run move, in the order of postedBalanceTables(). The lines are read
/// once for the accounts and the currencies, and the splits once for the cost centers.
void moveAllBalances(db::Database& db, Effect effect)
{
    lineSides.fill(db, "SELECT j.PeriodID, l.COAID, l.CurrencyID, l.DC, sum(l.Amount), sum(l.Amount1), "
                       "sum(l.Amount2), sum(l.STAT) FROM " +
                           ofPostingSet("GLTRDtl", "l") +
                           " GROUP BY j.PeriodID, l.COAID, l.CurrencyID, l.DC");
    const Sql sides(lineSides.name);
    moveBalances(db, accountBalances(), accountBalances().movementsFrom(sides), effect);
    moveBalances(db, costCenterBalances(), costCenterBalances().movementsOf(postingSet.name), effect);
    moveBalances(db, currencyBalances(), currencyBalances().movementsFrom(sides), effect);
}

/// Revaluation is cumulative, so a change makes it stale from the journal's period on. Posting a forex
/// journal is what brings its own period up to date.
void markForexStale(db::Database& db, Effect effect)
{
    db.execute(QString(R"(
        WITH Touched AS MATERIALIZED (
            SELECT EntityID, min(%1) AS Since FROM PostingSet GROUP BY EntityID
            UNION ALL
            SELECT n.EntityID, min(%1) FROM PostingNet n CROSS JOIN PostingSet j
            WHERE j.SiteID = n.SiteID AND j.GLTRSys = n.GLTRSys GROUP BY n.EntityID)
        UPDATE KXCalculateUFXLog AS u SET Reprocess_ = 1
        WHERE AppID = 'GL' AND Reprocess_ = 0
            AND EXISTS (SELECT 1 FROM Touched t WHERE t.EntityID = u.EntityID AND t.Since <= u.PeriodID))")
                   .arg(effect == Effect::Add ? "PeriodID + Forex" : "PeriodID"));
}

/// All of unposting but the balances.
void markUnposted(db::Database& db)
{
    sumLinesByJournal(db);
    if (findForeignNets(db))
        removeInterEntityLines(db);
    markForexStale(db, Effect::Subtract);
    db.execute(Sql("UPDATE GLTRHdr SET Posted = 0, POSTDATE = NULL WHERE ?", inSet(periodsOfSet(db))));
}

} // namespace

SetResult postSet(db::Database& db, const Sql& journals, const QString& login)
{
    int left = chooseJournals(db, journals && Sql("? = 0", headerRefusal()));
    if (left == 0)
        return {.refusal = db.value<Refusal>(
                    Sql("SELECT ? FROM GLTRHdr WHERE ? LIMIT 1", headerRefusal(), journals))};

    sumLinesByJournal(db);
    for (const Rule& rule : lineRules()) {
        left -= dropJournals(db, rule.broken);
        if (left == 0)
            return {.refusal = rule.refusal};
    }
    if (findForeignNets(db)) {
        left -= dropJournals(db, lackingInterEntityAccounts());
        if (left == 0)
            return {.refusal = Refusal::NoInterEntityAccounts};
        addInterEntityLines(db, login);
    }

    moveAllBalances(db, Effect::Add);
    markForexStale(db, Effect::Add);
    std::vector<int> periods = periodsOfSet(db);
    db.execute(Sql("UPDATE GLTRHdr SET Posted = 1, POSTDATE = ? WHERE ?", db.now(), inSet(periods)));
    return {left, std::move(periods)};
}

SetResult unpostSet(db::Database& db, const Sql& journals)
{
    const int chosen = chooseJournals(db, journals && Sql("Posted = 1") && inOpenPeriod());
    if (chosen == 0)
        return {};

    moveAllBalances(db, Effect::Subtract);
    for (const BalanceTable* table : postedBalanceTables())
        table->removeEmptyRows(db,
                               "(COAID, PeriodID) IN (SELECT COAID, PeriodID FROM " + lineSides.name + ")");
    std::vector<int> periods = periodsOfSet(db);
    markUnposted(db);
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
    markUnposted(db);
}

} // namespace books
