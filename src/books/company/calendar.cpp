/*
 * Keeps accounting periods in the order of their ids, with dates that do not overlap. Periods are
 * added and removed at the end of the list, after lastPeriod() has locked the last one. A change
 * of dates goes through checkNewDates(), which also looks at the journals, while new periods need
 * only checkDates(). Checks and writes share a transaction, so that what was checked still holds
 * when the row is written.
 */
#include "books/company/calendar.h"

#include "books/company/exchange_rates.h"
#include "books/records/cash_masters.h"
#include "core/clock.h"

#include <QLocale>

namespace books {
namespace {

// Call it inside a transaction, since the lock lasts only as long as that does. With no periods
// there is no row to lock.
std::optional<KXPeriod> lastPeriod(db::Database& db)
{
    return db.first<KXPeriod>({}, "PeriodID DESC", db::Lock::Exclusive);
}

void checkDates(db::Database& db, const KXPeriod& period)
{
    if (!period.StartDate.isValid() || period.EndDate < period.StartDate)
        throw core::Error("A period needs a start date, and an end date that is not before it.");
    // Comparing by id checks the order together with the overlap, and leaves out the period's own
    // stored row. If period 5 starts on 1 May, a period 4 that ends on 1 May is in its way, and so
    // is one that ends later.
    const auto other =
        db.first<KXPeriod>(db::Sql("(PeriodID < ? AND EndDate >= ?) OR (PeriodID > ? AND StartDate <= ?)",
                                   period.PeriodID, period.StartDate, period.PeriodID, period.EndDate));
    if (other)
        throw core::Error(QString("Accounting periods must not overlap: %1 runs from %2 to %3.")
                              .arg(other->Description, other->StartDate.toString("dd-MM-yyyy"),
                                   other->EndDate.toString("dd-MM-yyyy")));
}

void checkNewDates(db::Database& db, const KXPeriod& stored, const KXPeriod& period)
{
    // The status comes from the row as reread under the lock, as the caller's copy may be older.
    if (stored.GLStatus != PeriodStatus::Open)
        throw core::Error("The dates of a closed period cannot be changed.");
    checkDates(db, period);
    if (db.exists(db::Sql("SELECT 1 FROM GLTRHdr WHERE PeriodID = ? AND TRDate NOT BETWEEN ? AND ?",
                          period.PeriodID, period.StartDate, period.EndDate)))
        throw core::Error("The period has journals that are dated outside the new dates.");
}

} // namespace

std::vector<KXPeriod> addPeriods(db::Database& db, QDate start, int months)
{
    return db.transact([&] {
        KXPeriod period;
        // The loop raises the number before each insert, so it starts from that of the last
        // period, or of a default KXPeriod when there is none.
        period.PeriodID = lastPeriod(db).value_or(KXPeriod{}).PeriodID;
        period.GLTransfer_ = true;
        period.OtherStatus1 = period.OtherStatus2 = period.OtherStatus3 = period.FAStatus =
            PeriodStatus::ClosedPermanently;
        period.CAStatus = db.any<CATrType>() ? PeriodStatus::Open : PeriodStatus::ClosedPermanently;

        std::vector<KXPeriod> added;
        for (int month = 0; month < months; ++month) {
            ++period.PeriodID;
            // Both dates are counted from `start`, so a short month does not shift the later ones.
            // From 31 January, the second period begins on the last day of February and the third
            // on 31 March again.
            period.StartDate = start.addMonths(month);
            period.EndDate = start.addMonths(month + 1).addDays(-1);
            // A period that straddles two months is named after the one that has most of it.
            const QDate middle = period.StartDate.addDays(14);
            period.Description = QLocale::c().toString(middle, "MMMM yyyy");
            period.PeriodYear = middle.year();
            period.PeriodMonth = middle.month();
            period.YearEnd_ = middle.month() == 12;
            period.ClosingRateStart_ = period.PeriodID == 1;
            checkDates(db, period);
            db.insert(period);
            added.push_back(period);
        }
        return added;
    });
}

std::vector<KXPeriod> addYearOfPeriods(db::Database& db)
{
    return db.transact([&] {
        const auto last = lastPeriod(db);
        auto added = addPeriods(db, last ? last->EndDate.addDays(1) : QDate(core::today().year(), 1, 1), 12);
        // Shares the transaction with the new periods, so that they are not stored without this
        // step.
        carryStandardRates(db, added);
        return added;
    });
}

void changePeriod(db::Database& db, const KXPeriod& before, const KXPeriod& after)
{
    if (after.PeriodID != before.PeriodID || after.GLStatus != before.GLStatus)
        throw core::Error("A period keeps its number, and is closed and reopened from the Process menu.");
    if (after.PeriodMonth < 1 || after.PeriodMonth > 12 || after.PeriodYear < 1000)
        throw core::Error("A period needs a year of four digits and a month from 1 to 12.");
    db.transact([&] {
        // With its neighbours, which another workstation might be stretching towards it.
        db.select<KXPeriod>(
            {.where = db::between(&KXPeriod::PeriodID, before.PeriodID - 1, before.PeriodID + 1),
             .lock = db::Lock::Exclusive});
        const KXPeriod stored = db.reread(before);
        if (stored.YearClosed_ && !after.YearEnd_)
            throw core::Error("The year-end closing has run in this period, so it stays a year end.");
        // Unchanged dates are not checked, so the other fields of a closed period can still be
        // edited.
        if (after.StartDate != before.StartDate || after.EndDate != before.EndDate)
            checkNewDates(db, stored, after);
        db.update(before, after);
    });
}

void removePeriod(db::Database& db, const KXPeriod& period)
{
    db.transact([&] {
        const auto last = lastPeriod(db);
        if (!last || last->PeriodID != period.PeriodID)
            throw core::Error("Only the last period can be deleted.");
        // Tests the status of the row just locked, not of the caller's copy.
        if (last->GLStatus != PeriodStatus::Open || db.count<KXPeriod>() == 1)
            throw core::Error("A closed period cannot be deleted, nor the only one.");
        db.remove(period);
    });
}

bool isPeriodClosed(db::Database& db, int period)
{
    // A missing period is replaced by a default KXPeriod, so the answer for it rests on Open being
    // the default status.
    return db.find<KXPeriod>(period).value_or(KXPeriod{}).GLStatus != PeriodStatus::Open;
}

QString statusName(PeriodStatus status)
{
    return status == PeriodStatus::Open     ? "Open"
           : status == PeriodStatus::Closed ? "Closed"
                                            : "Closed Permanently";
}

} // namespace books
