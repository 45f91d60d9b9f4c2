/*
 * Carries the endings of one period into the beginnings of the next, for each balance table that
 * has beginnings. It works out only the differences from the beginnings already stored and adds
 * those, so a repeat with nothing new changes nothing. Once a year is closed, its result accounts
 * start again from 0 and their total goes to the entity's retained earnings. The public routines
 * lock the earlier period before the later one, check their own conditions and leave the work to
 * carryForward().
 */
#include "books/periods/transfer.h"

#include "books/journals/gate.h"
#include "books/posting/balances.h"
#include "books/posting/posting_set.h"
#include "books/posting/signs.h"
#include "books/rates/rates.h"
#include "core/error.h"

namespace books {

using db::Sql;

namespace {

// Sets the aliases b, a and e that the other SQL fragments here rely on. The blanks at both ends
// let it stand directly behind a table name.
const QString withAccountAndEntity =
    " b JOIN GLCOA a ON a.COAID = b.COAID JOIN KXEntity e ON e.EntityID = a.EntityID ";

/// The account `a` of the entity `e` starts each year at 0.
const QString isRolled =
    "(a.AccType IN ('R', 'X') OR (a.COAID = coalesce(e.RE_ACCOUNT, 0) AND a.COAID <> coalesce(e.LYRE_ACCOUNT, 0)))";

// The movement is debit less credit, given the sign of the account's type before it is added to
// the beginning.
QString endingOf(const QString& begin, const QString& debit, const QString& credit)
{
    return "b." + begin + " + " + debitPositiveSql("a.AccType", "b." + debit + " - b." + credit);
}

void requireRetainedEarnings(db::Database& db, int period)
{
    // An entity with no such account is caught too, since a null matches no row. Without this test
    // the inner join in yearsResult() would drop that entity's result unnoticed. Only entities
    // with balances in the period are looked at.
    const auto entity = db.value<QString>(Sql("SELECT e.EntityID FROM GLBalance" + withAccountAndEntity + R"(
        WHERE b.PeriodID = ? AND NOT EXISTS (
            SELECT 1 FROM GLCOA r WHERE r.COAID = e.LYRE_ACCOUNT AND r.EntityID = e.EntityID AND r.AccType = 'L')
        ORDER BY 1 LIMIT 1)",
                                              period));
    if (!entity.isEmpty()) {
        throw core::Error(
            QString("The Last Year's Retained Earning Account of entity %1 must be a liability or "
                    "equity account of that entity.")
                .arg(entity));
    }
}

/// The year's result of each entity, as rows for the beginning of its retained earnings. Amounts in the
/// lines' own currencies cannot be added up, so that column follows the working currency that the account is
/// in.
Sql yearsResult(db::Database& db, int period)
{
    // The minus turns debit-positive endings into profit: -500 and 300 become 500 and -300, which
    // together add 200 to retained earnings.
    const auto profit = [](const QString& currency) {
        return "-" +
               debitPositiveSql("a.AccType", endingOf("Begin" + currency, "Dr" + currency, "Cr" + currency));
    };
    const WorkingCurrencies currencies = workingCurrencies(db);
    // Gives one row for each rolled balance; missingBeginnings() adds them up by account. UNION
    // ALL matches columns by position, so their order must stay that of the holder and the
    // measures.
    return Sql(
        QString("SELECT r.COAID, CASE r.CurrencyID WHEN ? THEN %1 WHEN ? THEN %2 ELSE 0 END, %1, %2, 0 "
                "FROM GLBalance %3 JOIN GLCOA r ON r.COAID = e.LYRE_ACCOUNT WHERE b.PeriodID = ? AND %4")
            .arg(profit("1"), profit("2"), withAccountAndEntity, isRolled),
        currencies.first, currencies.second, period);
}

/// A query for what the next period's beginnings lack: the holder, and the difference in each measure.
Sql missingBeginnings(db::Database& db, const BalanceTable& table, const KXPeriod& from)
{
    const QString holder = table.holder.join(", ");
    // After the year's closing the rolled accounts bring no ending. If one still has a beginning
    // of 80 in the next period, only the -80 of the last part remains, which takes it to 0.
    std::vector<Sql> parts{Sql(QString("SELECT b.%1, %2 FROM %3 %4 WHERE b.PeriodID = ? AND ?")
                                   .arg(table.holder.join(", b."),
                                        table.each(endingOf("{begin}", "{dr}", "{cr}") + " AS {begin}"),
                                        table.name, withAccountAndEntity),
                               from.PeriodID, from.YearClosed_ ? !Sql(isRolled) : Sql())};
    // The result is known by account only, so tables fed by splits get no share of it.
    if (from.YearClosed_ && !table.fedBySplits)
        parts.push_back(yearsResult(db, from.PeriodID));
    // The stored beginnings count as negative. An ending of 120 against a beginning of 100 leaves
    // 20 to add, and a beginning of 50 with no ending leaves -50.
    parts.emplace_back(
        QString("SELECT %1, %2 FROM %3 WHERE PeriodID = ?").arg(holder, table.each("-{begin}"), table.name),
        from.PeriodID + 1);

    return Sql(
        QString("SELECT %1, %2 FROM (?) parts GROUP BY %1 HAVING %3")
            .arg(holder, table.each("sum({begin}) AS {begin}"), table.each("sum({begin}) <> 0", " OR ")),
        Sql::join(parts, " UNION ALL "));
}

void carryForward(db::Database& db, const KXPeriod& from, const KXPeriod& to)
{
    // Checked before the first table is written, and only when yearsResult() will need the
    // account.
    if (from.YearClosed_)
        requireRetainedEarnings(db, from.PeriodID);

    for (const BalanceTable* table : balanceTablesWithBeginnings()) {
        // A holder new to the next period gets a row; an existing row has the difference added,
        // not its beginning replaced. KXPeriod is joined only to put the period's id in front of
        // each row.
        const int changed = db.execute(Sql(
            QString("INSERT INTO %1 AS b (%2, %3) SELECT p.PeriodID, m.* FROM KXPeriod p CROSS JOIN (?) m "
                    "WHERE p.PeriodID = ? ORDER BY %2 ON CONFLICT (%2) DO UPDATE SET %4")
                .arg(table->name, table->key(), table->each("{begin}"),
                     table->each("{begin} = b.{begin} + excluded.{begin}")),
            missingBeginnings(db, *table, from), to.PeriodID));
        // A closed next period is no obstacle as long as its beginnings are already right.
        if (changed == 0)
            continue;
        // Thrown after the rows were written, so this function must run inside a transaction that
        // the error rolls back.
        if (to.GLStatus != PeriodStatus::Open)
            throw core::Error(
                QString("Period %1 is closed, so its beginning balances cannot change. Reopen it first.")
                    .arg(to.PeriodID));
        // A negative difference can bring a row down to nothing, as when the only ending behind it
        // is gone.
        table->removeEmptyRows(db, Sql("PeriodID = ?", to.PeriodID));
    }
}

KXPeriod lockNextPeriod(db::Database& db, int period)
{
    const auto next = lockPeriods(db, period + 1, period + 1, db::Lock::Exclusive);
    if (next.empty())
        throw core::Error("Next Accounting Period has not been set.");
    return next.front();
}

} // namespace

void GLCreate_TransferBalance(db::Database& db, int period)
{
    db.transact([&] {
        const KXPeriod from = lockPeriod(db, period, db::Lock::Exclusive);
        if (!from.GLTransfer_)
            throw core::Error("Balance Transfer for General Ledger isn't allowed for this period.");
        carryForward(db, from, lockNextPeriod(db, period));
    });
}

void transferIfAllowed(db::Database& db, int period)
{
    db.transact([&] {
        const auto periods = lockPeriods(db, period, period + 1, db::Lock::Exclusive);
        // The size test comes first, as either period may be missing. Where
        // GLCreate_TransferBalance() would throw, this routine just does nothing.
        if (periods.size() == 2 && periods[0].GLTransfer_ && periods[1].GLStatus == PeriodStatus::Open)
            carryForward(db, periods[0], periods[1]);
    });
}

void GL_YearEndClosing(db::Database& db, int period)
{
    db.transact([&] {
        const KXPeriod before = lockPeriod(db, period, db::Lock::Exclusive);
        if (!before.YearEnd_)
            throw core::Error(QString("Period %1 is not the last period of a year.").arg(period));
        const KXPeriod next = lockNextPeriod(db, period);
        if (next.GLStatus != PeriodStatus::Open)
            throw core::Error("Next period has to be reopened first.");

        // carryForward() decides by YearClosed_ whether to roll the accounts, so it must be given
        // the changed copy and not the one read before.
        KXPeriod after = before;
        after.YearClosed_ = true;
        db.update(before, after);
        carryForward(db, after, next);
    });
}

void GL_ResetBalance(db::Database& db, int period)
{
    db.transact([&] {
        // Locked before the current period, in the same order as the other routines, so that two
        // of them cannot each wait for the other.
        const auto previous = lockPeriods(db, period - 1, period - 1, db::Lock::Exclusive);
        const KXPeriod current = lockPeriod(db, period, db::Lock::Exclusive);
        if (current.GLStatus != PeriodStatus::Open)
            throw core::Error(QString("Period %1 is closed, so its balances cannot be reset.").arg(period));

        // The clearing comes first, because the differences are measured against the beginnings it
        // leaves. With no earlier period there is nothing to carry in afterwards.
        unpostAndClear(db, period);
        if (!previous.empty())
            carryForward(db, previous.front(), current);
    });
}

} // namespace books
