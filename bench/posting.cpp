#include "generated_books.h"
#include "period_work.h"
#include "run.h"

#include "books/posting/post.h"
#include "books/records/balances.h"
#include "books/records/journals.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

// Posting and closing one period of a million lines, against what no posting can avoid: the bare SQL, its
// reading of the lines once, and its writing of the rows that posting leaves. The ledger command's balance of
// the same lines is a figure beside them.

namespace bench {
namespace {

using namespace books;

constexpr int period = 1;

const QString lineColumns =
    "SiteID, GLTRSys, GLDetSys, EntityID, PeriodID, COAID, Code, CurrencyID, DC, Amount, "
    "Amount1, Amount2, Description, XRRateAcc, Side_, Changed_by, InterEntity_";

/// The lines by which each entity of a journal that reaches into the other balances by itself, as posting
/// adds them, in the columns above. These books have a journal's lines numbered from 1 to 4, and nets in both
/// currencies on the same side, so that each entity gets one line.
db::Sql interEntityLines()
{
    return db::Sql(R"(
        SELECT n.SiteID AS SiteID, n.GLTRSys AS GLTRSys, ? + 1 + party.Home AS GLDetSys, a.EntityID AS EntityID,
            n.PeriodID AS PeriodID, a.COAID AS COAID, a.Code AS Code, 'IDR' AS CurrencyID,
            CASE WHEN party.Home = n.IsDebit THEN 'D' ELSE 'C' END AS DC, abs(n.Net1) AS Amount,
            abs(n.Net1) AS Amount1, abs(n.Net2) AS Amount2,
            'Inter-entity with ' || CASE WHEN party.Home = 1 THEN n.Foreign_ ELSE n.Home_ END AS Description,
            1 AS XRRateAcc, 'B' AS Side_, ? AS Changed_by, 1 AS InterEntity_
        FROM (SELECT h.SiteID, h.GLTRSys, h.PeriodID, h.EntityID AS Home_, l.EntityID AS Foreign_,
                  sum(CASE WHEN l.DC = 'D' THEN l.Amount1 ELSE -l.Amount1 END) AS Net1,
                  sum(CASE WHEN l.DC = 'D' THEN l.Amount2 ELSE -l.Amount2 END) AS Net2,
                  CASE WHEN sum(CASE WHEN l.DC = 'D' THEN l.Amount1 ELSE -l.Amount1 END) > 0 THEN 1 ELSE 0 END
                      AS IsDebit
              FROM GLTRDtl l JOIN GLTRHdr h ON h.SiteID = l.SiteID AND h.GLTRSys = l.GLTRSys
              WHERE l.EntityID <> h.EntityID GROUP BY h.SiteID, h.GLTRSys, h.PeriodID, h.EntityID, l.EntityID) n
        CROSS JOIN (SELECT 0 AS Home UNION ALL SELECT 1) party
        JOIN GLXEntity x ON x.EntityID = CASE WHEN party.Home = 1 THEN n.Home_ ELSE n.Foreign_ END
            AND x.Entity2 = CASE WHEN party.Home = 1 THEN n.Foreign_ ELSE n.Home_ END
        JOIN GLCOA a ON a.COAID = CASE WHEN party.Home = n.IsDebit THEN x.COAID_DB ELSE x.COAID_CR END
        WHERE n.Net1 <> 0 OR n.Net2 <> 0)",
                   GeneratedBooks::linesPerJournal, GeneratedBooks::login);
}

/// Works out in temporary tables of the connection every row that posting adds: the inter-entity lines
/// (`WrittenLines`) and the rows of the three tables of balances (`WrittenCurrencies`, `WrittenAccounts`,
/// `WrittenCostCenters`). Posting sums a journal's lines once, by account and currency, and takes both kinds
/// of balance from those sums; so does this.
void workOutPostedRows(db::Database& db)
{
    const auto sums = [](const QString& amount, const QString& debit, const QString& credit) {
        return QString("sum(CASE WHEN l.DC = 'D' THEN %1 ELSE 0 END) AS %2, "
                       "sum(CASE WHEN l.DC = 'C' THEN %1 ELSE 0 END) AS %3")
            .arg(amount, debit, credit);
    };
    // A server cannot be given values for a statement that makes a table, so the table is made empty first.
    db.execute("CREATE TEMPORARY TABLE WrittenLines AS SELECT " + lineColumns + " FROM GLTRDtl WHERE 1 = 0");
    db.execute(db::Sql("INSERT INTO WrittenLines (" + lineColumns + ") ?", interEntityLines()));
    // The "+" keeps SQLite from reading through the index by account, which is the slower way.
    const QString account = db.engine() == db::Engine::SQLite ? "+COAID" : "COAID";
    db.execute(QString(R"(
        CREATE TEMPORARY TABLE WrittenCurrencies AS
        SELECT %5 AS COAID, PeriodID, CurrencyID, %1, %2, %3, %4
        FROM (SELECT COAID, PeriodID, CurrencyID, DC, Amount, Amount1, Amount2, STAT FROM GLTRDtl
              UNION ALL SELECT COAID, PeriodID, CurrencyID, DC, Amount, Amount1, Amount2, 0 FROM WrittenLines) l
        GROUP BY %5, PeriodID, CurrencyID)")
                   .arg(sums("Amount", "Dr", "Cr"), sums("Amount1", "Dr1", "Cr1"),
                        sums("Amount2", "Dr2", "Cr2"), sums("STAT", "StatDr", "StatCr"), account));
    db.execute(R"(
        CREATE TEMPORARY TABLE WrittenAccounts AS
        SELECT COAID, PeriodID, sum(Dr) AS Dr, sum(Cr) AS Cr, sum(Dr1) AS Dr1, sum(Cr1) AS Cr1, sum(Dr2) AS Dr2,
            sum(Cr2) AS Cr2, sum(StatDr) AS StatDr, sum(StatCr) AS StatCr
        FROM WrittenCurrencies GROUP BY COAID, PeriodID)");
    // The inter-entity lines have no splits.
    db.execute(QString(R"(
        CREATE TEMPORARY TABLE WrittenCostCenters AS
        SELECT l.COAID, l.PeriodID, c.CC_No, c.CC_ID, %1, %2, %3 FROM GLTRCCDtl c CROSS JOIN GLTRDtl l
        WHERE l.SiteID = c.SiteID AND l.GLTRSys = c.GLTRSys AND l.GLDetSys = c.GLDetSys
        GROUP BY l.COAID, l.PeriodID, c.CC_No, c.CC_ID)")
                   .arg(sums("c.Amount", "Dr", "Cr"), sums("c.Amount1", "Dr1", "Cr1"),
                        sums("c.Amount2", "Dr2", "Cr2")));
}

/// Writes the rows worked out above, in key order, and marks every header posted.
void writePostedRows(db::Database& db)
{
    db.execute("INSERT INTO GLTRDtl (" + lineColumns + ") SELECT " + lineColumns +
               " FROM WrittenLines ORDER BY SiteID, GLTRSys, GLDetSys");
    db.execute(R"(
        INSERT INTO GLCurrencyBalance (COAID, PeriodID, CurrencyID, Dr, Cr, Dr1, Cr1, Dr2, Cr2)
        SELECT COAID, PeriodID, CurrencyID, Dr, Cr, Dr1, Cr1, Dr2, Cr2 FROM WrittenCurrencies
        ORDER BY PeriodID, COAID, CurrencyID)");
    db.execute(R"(
        INSERT INTO GLBalance (COAID, PeriodID, Dr, Cr, Dr1, Cr1, Dr2, Cr2, StatDr, StatCr)
        SELECT COAID, PeriodID, Dr, Cr, Dr1, Cr1, Dr2, Cr2, StatDr, StatCr FROM WrittenAccounts
        ORDER BY PeriodID, COAID)");
    db.execute(R"(
        INSERT INTO GLTransCCBalance (COAID, PeriodID, CC_No, CC_ID, Dr, Cr, Dr1, Cr1, Dr2, Cr2)
        SELECT COAID, PeriodID, CC_No, CC_ID, Dr, Cr, Dr1, Cr1, Dr2, Cr2 FROM WrittenCostCenters
        ORDER BY PeriodID, COAID, CC_No, CC_ID)");
    db.execute(db::Sql("UPDATE GLTRHdr SET Posted = 1, POSTDATE = ?", db.now()));
}

/// The least that any posting must do, in bare SQL that knows that every journal is to be posted.
void postByBareSql(db::Database& db)
{
    db.transact([&] {
        require(!db.exists(R"(
            SELECT 1 FROM GLTRDtl GROUP BY SiteID, GLTRSys
            HAVING sum(CASE WHEN DC = 'D' THEN Amount1 ELSE -Amount1 END) <> 0
                OR sum(CASE WHEN DC = 'D' THEN Amount2 ELSE -Amount2 END) <> 0)"),
                "A generated journal does not balance.");
        workOutPostedRows(db);
        writePostedRows(db);
    });
}

/// The rows that posting writes, worked out beforehand, written alone in one durable transaction: what
/// posting's writes cost without its reads.
double secondsToWriteAlone(db::Database& db, bool steps = false)
{
    db.transact([&] { workOutPostedRows(db); });
    const StepTimer timer(db, steps);
    return secondsOf([&] { db.transact([&] { writePostedRows(db); }); });
}

/// Every row of the tables that posting writes, stamps aside, in key order, as one digest. Posting must leave
/// the very rows that the floor leaves.
QByteArray postedRows(db::Database& db)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const db::Table* table :
         {&GLBalance::table(), &GLTransCCBalance::table(), &GLCurrencyBalance::table(), &GLTRHdr::table(),
          &GLTRDtl::table(), &GLTRCCDtl::table()}) {
        digest.addData(table->name.toUtf8());
        for (db::Cursor rows = db.query(*table, {}); rows.next();) {
            for (int index = 0; const db::Column& column : table->columns) {
                const core::Value value = rows.value(index++, column.type);
                if (column.type != core::Type::Stamp)
                    digest.addData((value.toString() + '|').toUtf8());
            }
        }
    }
    return digest.result();
}

double secondsToPost(const GeneratedBooks& books, bool steps = false)
{
    const PostingRange range = books.range(period);
    const StepTimer timer(books.db(), steps);
    return secondsOf([&] {
        require(GL_BatchPostJournal(books.db(), range, false) == BatchResult{books.journals(), 0},
                "Not every journal was posted.");
    });
}

/// The median time to post one journal in each of two posted books. They take turns, so that whatever else
/// the machine is doing slows both alike.
std::array<double, 2> secondsToPostOne(const std::array<const GeneratedBooks*, 2>& both)
{
    const int repetitions = std::min({101, both[0]->journals(), both[1]->journals()});
    std::array<std::vector<double>, 2> seconds;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (std::size_t index = 0; index < both.size(); ++index) {
            db::Database& db = both[index]->db();
            const JournalKey journal(GeneratedBooks::site,
                                     1 + repetition * (both[index]->journals() / repetitions));
            GL_UnPostJournal(db, journal).orThrow();
            seconds[index].push_back(
                secondsOf([&] { GL_PostJournal(db, journal, GeneratedBooks::login).orThrow(); }));
        }
    }
    return {medianOf(seconds[0]), medianOf(seconds[1])};
}

/// Each side of the posting figures has this many turns, and the least time of each counts: a turn slowed by
/// whatever else the machine was doing then does not count. With three, the ratios of the least times moved
/// by a few hundredths from one run to the next.
constexpr int turns = 5;

/// The least time of the turns to post the books, all but the last on a copy of them.
double leastSecondsToPost(GeneratedBooks& books)
{
    double least = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const std::optional<GeneratedBooks> copy =
            turn == turns - 1 ? std::nullopt : std::optional<GeneratedBooks>(books);
        const double seconds = secondsToPost(copy ? *copy : books);
        least = turn == 0 ? seconds : std::min(least, seconds);
    }
    return least;
}

void measurePosting(const Run& run)
{
    const double tenth = [&] {
        GeneratedBooks tenthBooks(run.engine, run.scaled(100'000));
        return leastSecondsToPost(tenthBooks);
    }();

    GeneratedBooks books(run.engine, run.scaled(1'000'000));
    const QTemporaryDir folder;
    require(folder.isValid(), "There is no temporary folder.");
    const QString journal = folder.filePath("books.ledger");
    writeLedgerJournal(books.db(), journal);
    const auto readOnce = [&] {
        return secondsOf([&] { require(readAndSumLines(books.db()) > 0, "There are no lines."); });
    };
    // The sides take their turns one after another. The floor and all but the last posting work on copies
    // of the books, and the last posting on the books.
    double read = readOnce();
    double ledger = secondsOfLedgerBalance(journal);
    double floor = 0;
    double writes = 0;
    double post = 0;
    double peak = 0;
    QByteArray floorRows;
    const auto least = [](int turn, double& least, double seconds) {
        least = turn == 0 ? seconds : std::min(least, seconds);
    };
    for (int turn = 0; turn < turns; ++turn) {
        const bool last = turn == turns - 1;
        {
            const GeneratedBooks copy(books);
            least(turn, floor, secondsOf([&] { postByBareSql(copy.db()); }));
            if (turn == 0)
                floorRows = postedRows(copy.db());
        }
        {
            const GeneratedBooks copy(books);
            least(turn, writes, secondsToWriteAlone(copy.db(), run.steps && last));
            if (turn == 0)
                require(postedRows(copy.db()) == floorRows,
                        "The writes alone left other rows than the floor.");
        }
        {
            const std::optional<GeneratedBooks> copy =
                last ? std::nullopt : std::optional<GeneratedBooks>(books);
            const GeneratedBooks& posted = copy ? *copy : books;
            double seconds = 0;
            peak =
                std::max(peak, peakMegabytesOf([&] { seconds = secondsToPost(posted, run.steps && last); }));
            least(turn, post, seconds);
            require(postedRows(posted.db()) == floorRows, "Posting left other rows than the floor.");
        }
        read = std::min(read, readOnce());
        ledger = std::min(ledger, secondsOfLedgerBalance(journal));
    }

    const GeneratedBooks small(run.engine, run.scaled(10'000));
    secondsToPost(small);
    const auto [oneInSmall, oneInLarge] = secondsToPostOne({&small, &books});
    // A close changes the books for good, so each turn closes a copy of the posted books of its own.
    double close = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const GeneratedBooks copy(books);
        least(turn, close, secondsOf([&] { checkAndClose(copy.db(), period); }));
    }

    run.report("post_seconds", post);
    run.report("post_floor_seconds", floor);
    run.report("post_vs_floor", post / floor);
    run.report("post_read_seconds", read);
    run.report("post_vs_read", post / read);
    run.report("post_writes_seconds", writes);
    run.report("post_vs_ideal", post / (read + writes));
    run.report("post_ledger_seconds", ledger);
    run.report("post_vs_ledger", post / ledger);
    run.report("post_tenth_seconds", tenth);
    run.report("post_growth", post / tenth);
    run.report("post_one_seconds", oneInLarge);
    run.report("post_one_small_seconds", oneInSmall);
    run.report("post_one_growth", oneInLarge / oneInSmall);
    run.report("close_seconds", close);
    run.report("close_vs_post", close / post);
    run.report("post_peak_mb", peak);
}

const Family posting("posting", measurePosting);

} // namespace
} // namespace bench
