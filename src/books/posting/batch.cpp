#include "books/posting/batch.h"

#include "books/periods/transfer.h"
#include "books/posting/post.h"
#include "books/posting/posting_set.h"

namespace books {

using db::Sql;

Sql KX_CheckTrType(const QString& login)
{
    return Sql("JournalType IN (SELECT JournalType FROM GLJournalTypeUsers WHERE LoginID = ?)", login);
}

Sql KX_CheckBatch(const QString& login)
{
    return Sql("BatchID IN (SELECT BatchID FROM GLBatchUsers WHERE LoginID = ?)", login);
}

namespace {

/// The types that are no budget types and that the login may use.
Sql postableTypesOf(const QString& login)
{
    return Sql("SELECT JournalType FROM GLJournalType WHERE Budget_ = 0 AND ?", KX_CheckTrType(login));
}

} // namespace

Sql PostingRange::periods() const
{
    return Sql("EndDate >= ? AND StartDate <= ?", firstDate, lastDate);
}

Sql PostingRange::condition() const
{
    return db::between(&GLTRHdr::TRDate, firstDate, lastDate) &&
           Sql("BatchID BETWEEN ? AND ?", firstBatch, lastBatch) &&
           Sql("JournalType BETWEEN ? AND ?", firstType, lastType) &&
           Sql("EntityID BETWEEN ? AND ?", firstEntity, lastEntity) &&
           db::inTypedRange(db::col(&GLTRHdr::JournalNo), firstNumber, lastNumber) && Sql("Void_ = 0") &&
           // A run asks this of every header, so the type is looked up once; a header without a type is in
           // no IN.
           Sql("JournalType IN (?)", postableTypesOf(login)) && KX_CheckBatch(login);
}

QStringList postableTypes(db::Database& db, const QString& login)
{
    const auto types = db.values<QString>(Sql("? ORDER BY 1", postableTypesOf(login)));
    return {types.begin(), types.end()};
}

QStringList postableBatches(db::Database& db, const QString& login)
{
    const auto batches =
        db.values<QString>(Sql("SELECT BatchID FROM GLBatch WHERE ? ORDER BY 1", KX_CheckBatch(login)));
    return {batches.begin(), batches.end()};
}

PostingRange proposedRange(db::Database& db, int period, const QString& firstEntity,
                           const QString& lastEntity, const QString& login)
{
    const KXPeriod dates = db.find<KXPeriod>(period).value_or(KXPeriod{});
    const QStringList batches = postableBatches(db, login);
    const QStringList types = postableTypes(db, login);
    return {.firstDate = dates.StartDate,
            .lastDate = dates.EndDate,
            .firstBatch = batches.value(0),
            .lastBatch = batches.value(batches.size() - 1),
            .firstType = types.value(0),
            .lastType = types.value(types.size() - 1),
            .firstEntity = firstEntity,
            .lastEntity = lastEntity,
            .login = login};
}

namespace {

/// Locks the periods of these journals exclusively, which keeps every other writer from their headers too.
/// Gives the first and last of them, or nothing when there are none.
std::optional<std::pair<int, int>> lockPeriodsOf(db::Database& db, const PostingRange& range,
                                                 const Sql& journals, bool withNext)
{
    const auto periods =
        db.values<int>(Sql("SELECT p.PeriodID FROM KXPeriod p WHERE ? AND EXISTS "
                           "(SELECT 1 FROM GLTRHdr WHERE PeriodID = p.PeriodID AND ?) ORDER BY 1",
                           range.periods(), journals));
    if (periods.empty())
        return std::nullopt;
    lockPeriods(db, periods.front(), periods.back() + (withNext ? 1 : 0), db::Lock::Exclusive);
    return std::pair(periods.front(), periods.back());
}

BatchResult runBatch(db::Database& db, const PostingRange& range, Direction direction, bool transfer)
{
    const bool posting = direction == Direction::Post;
    return db.transact([&] {
        // A journal is dated in its own period. Naming those periods lets the headers be read period by
        // period, so that a range costs what it holds and not what the books hold.
        const auto periods =
            db.values<int>(Sql("SELECT PeriodID FROM KXPeriod WHERE ? ORDER BY 1", range.periods()));
        const Sql waiting = Sql(posting ? "Posted = 0" : "Posted = 1") &&
                            Sql("PeriodID IN (?)", Sql::list({periods.begin(), periods.end()})) &&
                            range.condition();
        const auto locked = lockPeriodsOf(db, range, waiting, transfer);
        if (!locked)
            return BatchResult{0, db.count<GLTRHdr>(waiting)};

        // Others may add journals to the range meanwhile, but only in the periods that are not locked. The
        // run reads its periods alone, so its condition need not name them.
        RunJournals run{Sql(posting ? "Posted = 0" : "Posted = 1") && range.condition(), {}};
        std::vector<db::Value> others;
        for (const int period : periods) {
            if (period < locked->first || period > locked->second)
                others.push_back(period);
            else
                run.periods.push_back(period);
        }
        const SetResult result = posting ? postSet(db, run, range.login) : unpostSet(db, run);
        if (transfer) {
            for (const int period : result.periods)
                transferIfAllowed(db, period);
        }
        // What the pass looked at and did not change is left, with what the other periods hold.
        const int left =
            result.seen - result.journals +
            (others.empty() ? 0 : db.count<GLTRHdr>(waiting && Sql("PeriodID IN (?)", Sql::list(others))));
        return BatchResult{result.journals, left};
    });
}

} // namespace

BatchResult GL_BatchPostJournal(db::Database& db, const PostingRange& range, bool transfer)
{
    return runBatch(db, range, Direction::Post, transfer);
}

BatchResult GL_BatchUnPostJournal(db::Database& db, const PostingRange& range, bool transfer)
{
    return runBatch(db, range, Direction::Unpost, transfer);
}

} // namespace books
