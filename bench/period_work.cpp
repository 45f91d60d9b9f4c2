/*
 * Supplies the work that posting is measured beside: closing a period, reading and summing all
 * lines in memory, and giving the same lines to the ledger command. The read takes headers, lines
 * and splits of a page in that order, because a line is compared with its header's entity, and a
 * split takes account, period and side from its line. LineSums gathers lines and splits in two
 * tables under packed 64-bit keys.
 */
#include "period_work.h"

#include "generated_books.h"
#include "run.h"

#include "books/forex/forex.h"
#include "books/periods/close.h"
#include "books/posting/post.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace bench {

using namespace books;
using db::Sql;
using db::Type;

void checkAndClose(db::Database& db, int period)
{
    // The && chain makes the calls in this order and stops at the first that fails. Note that
    // GLCheckSumBal() passes with 1 but GL_CheckCCBal() with 0.
    require(!hasUnpostedJournals(db, period) && GL_CheckEndBalAllEntity(db, period).isEmpty() &&
                GLCheckSumBal(db, period) == 1 && GL_CheckCCBal(db, period) == 0 &&
                !hasUnpostedSystemJournals(db, period),
            "The posted books fail the checks of the close.");
    // A result of zero counts as a failure, so the books need dollar balances and a closing rate
    // unlike the journals', such as 10337.5 against 10000.
    require(forexIsOutOfDate(db, period) &&
                fUFX_CurrencyList(db, period, db.get<KXPeriod>(period).ClosingRateID).isEmpty() &&
                !anEntityLacksForexSettings(db) &&
                Create_UFXAllEntity(db, GeneratedBooks::site, period, GeneratedBooks::login) > 0,
            "No forex was booked.");
    GLCreate_ClosePeriod(db, period, PeriodStatus::Closed);
}

namespace {

// In this order a journal's lines follow one another, which writeLedgerJournal() needs to write
// one heading for each journal.
const std::vector<db::Pages::KeyColumn> lineKey{
    {"SiteID", Type::Text}, {"GLTRSys", Type::Integer}, {"GLDetSys", Type::Integer}};

/// Journals are read so many at a time, as posting reads them.
constexpr int journalsPerPage = 2'500;

std::string_view viewOf(QByteArrayView text)
{
    // Borrows the bytes, so the view lasts no longer than the text behind it; whatever is kept
    // must be copied, as Names::of() does.
    return {text.data(), std::size_t(text.size())};
}

// What a split needs from its line: GLTRCCDtl is read without account, period or side.
struct PageLine {
    int journal;
    int line;
    int account;
    int period;
    bool debit;
};

} // namespace

// Numbers texts from 0 in order of first appearance, so IDR, USD, IDR gives 0, 1, 0. It tries the
// previous answer first and then searches from the start.
std::uint64_t LineSums::Names::of(std::string_view text)
{
    if (last_ < names_.size() && names_[last_] == text)
        return last_;
    const auto found = std::ranges::find(names_, text);
    // For a new text this is the old size, the very index it gets when appended. It is worked out
    // before the append, which may invalidate the iterators.
    last_ = std::size_t(found - names_.begin());
    if (found == names_.end())
        names_.emplace_back(text);
    return last_;
}

// A key holds the period in its top 16 bits and the account in the next 32; the lowest 16 hold the currency,
// or the cost center's group in four bits and its number in twelve.

namespace {

std::uint64_t keyOf(int account, int period)
{
    // The unsigned casts keep a negative number from filling the higher fields with ones. Period 1
    // and account 5 give 0x0001000000050000, with the low 16 bits clear for the caller.
    return std::uint64_t(std::uint16_t(period)) << 48 | std::uint64_t(std::uint32_t(account)) << 16;
}

} // namespace

void LineSums::addLine(int account, int period, std::string_view currency, bool debit,
                       const std::array<db::Decimal, 4>& amounts)
{
    ++lines_;
    byCurrency_[keyOf(account, period) | currencies_.of(currency)].add(debit, amounts);
}

void LineSums::addSplit(int account, int period, bool debit, int group, std::string_view costCenter,
                        const std::array<db::Decimal, 3>& amounts)
{
    const std::uint64_t number = costCenters_.of(costCenter);
    // A larger group would run into the account's bits and a larger number into the group's,
    // mixing the sums of different keys. Group 1 with the fourth cost center, number 3, gives 1 <<
    // 12 | 3 = 4099.
    require(group >= 0 && group < 16 && number < 4096, "Too many cost centers for the read's sums.");
    byCostCenter_[keyOf(account, period) | std::uint64_t(group) << 12 | number].add(debit, amounts);
}

std::size_t LineSums::accounts() const
{
    ProbedSums<4> byAccount;
    byCurrency_.forEach([&](std::uint64_t key, const Movements<4>& moved) {
        // Clearing the low 16 bits drops the currency, so the IDR and USD sums of one account and
        // period fall together and count once.
        Movements<4>& sums = byAccount[key & ~std::uint64_t(0xffff)];
        for (std::size_t column = 0; column < moved.sums.size(); ++column)
            sums.sums[column] += moved.sums[column];
    });
    return byAccount.size();
}

int readAndSumLines(db::Database& db)
{
    LineSums sums;
    // A journal's entity, by its place in the page.
    std::vector<int> entities;
    std::vector<PageLine> page;
    std::vector<std::string> entityNames;
    const auto entityOf = [&](QByteArrayView name) {
        const auto found = std::ranges::find(entityNames, viewOf(name));
        if (found == entityNames.end())
            entityNames.emplace_back(viewOf(name));
        return int(found - entityNames.begin());
    };
    int foreignLines = 0;
    int approved = 0;
    db.transact([&] {
        for (const QString& site : db.values<QString>("SELECT DISTINCT SiteID FROM GLTRHdr ORDER BY 1")) {
            const int last = db.value<int>(Sql("SELECT max(GLTRSys) FROM GLTRHdr WHERE SiteID = ?", site));
            // Pages step by id, not by row count, so gaps only make a page shorter. The site came
            // from GLTRHdr, so min and max are not null.
            for (int first = db.value<int>(Sql("SELECT min(GLTRSys) FROM GLTRHdr WHERE SiteID = ?", site));
                 first <= last; first += journalsPerPage) {
                const Sql range("SiteID = ? AND GLTRSys BETWEEN ? AND ?", site, first,
                                first + journalsPerPage - 1);
                // The columns that posting reads: the headers' for its rules, and the lines' and splits'.
                std::vector<db::Cursor> rows = db.queries(
                    {Sql("SELECT GLTRSys, EntityID, JournalType, Posted, Void_, Approved, BatchID, TRDate, Remarks "
                         "FROM GLTRHdr WHERE ?",
                         range),
                     Sql("SELECT GLTRSys, GLDetSys, COAID, EntityID, CurrencyID, DC, Side_, Amount, Amount1, "
                         "Amount2, STAT, PeriodID FROM GLTRDtl WHERE ?",
                         range),
                     Sql("SELECT GLTRSys, GLDetSys, CC_No, CC_ID, Amount, Amount1, Amount2 FROM GLTRCCDtl "
                         "WHERE ?",
                         range)});
                // Slot n belongs to journal first + n. A line without a header in the page meets
                // -1 and counts as foreign.
                entities.assign(journalsPerPage, -1);
                for (db::Cursor& headers = rows[0]; headers.next();) {
                    // Posting's rules, which the read asks of every header without judging by them: the books
                    // are read before posting and after.
                    if (!headers.get<bool>(4) && headers.get<bool>(5) && !headers.utf8(2).isEmpty() &&
                        !headers.utf8(6).isEmpty() && headers.get<QDate>(7).isValid() &&
                        !headers.utf8(8).isEmpty())
                        ++approved;
                    entities[std::size_t(headers.get<int>(0) - first)] = entityOf(headers.utf8(1));
                }
                page.clear();
                for (db::Cursor& lines = rows[1]; lines.next();) {
                    const PageLine& line =
                        page.emplace_back(lines.get<int>(0), lines.get<int>(1), lines.get<int>(2),
                                          lines.get<int>(11), lines.utf8(5) == "D");
                    if (entityOf(lines.utf8(3)) != entities[std::size_t(line.journal - first)])
                        ++foreignLines;
                    require(lines.utf8(6).size() <= 1, "A line was entered in no known column.");
                    sums.addLine(line.account, line.period, viewOf(lines.utf8(4)), line.debit,
                                 {lines.get<Decimal>(7), lines.get<Decimal>(8), lines.get<Decimal>(9),
                                  lines.get<Decimal>(10)});
                }
                const auto byKey = [](const PageLine& line) { return std::pair(line.journal, line.line); };
                // The query has no ORDER BY, so the order is checked and made only if needed; the
                // binary search below relies on it.
                if (!std::ranges::is_sorted(page, {}, byKey))
                    std::ranges::sort(page, {}, byKey);
                // The splits mostly come in the order of the lines, so the line of a split is looked for
                // where the last one was found, then after it.
                auto at = page.begin();
                for (db::Cursor& splits = rows[2]; splits.next();) {
                    const std::pair key(splits.get<int>(0), splits.get<int>(1));
                    if (at != page.end() && byKey(*at) != key)
                        ++at;
                    // Where only the first of four lines is split, the next journal's split lies
                    // four lines on, so the single step misses it and this search finds it. It
                    // also copes with splits in any order.
                    if (at == page.end() || byKey(*at) != key)
                        at = std::ranges::lower_bound(page, key, {}, byKey);
                    require(at != page.end() && byKey(*at) == key, "Some splits met no line.");
                    sums.addSplit(at->account, at->period, at->debit, splits.get<int>(2),
                                  viewOf(splits.utf8(3)),
                                  {splits.get<Decimal>(4), splits.get<Decimal>(5), splits.get<Decimal>(6)});
                }
            }
        }
    });
    require(sums.accounts() > 0 && sums.costCenters() > 0 && foreignLines > 0 && approved > 0,
            "The read summed nothing.");
    return sums.lines();
}

void writeLedgerJournal(db::Database& db, const QString& path)
{
    QFile file(path);
    require(file.open(QFile::WriteOnly | QFile::Truncate | QFile::Text),
            "The ledger journal cannot be written.");
    QTextStream out(&file);
    db::Pages lines(db,
                    "SELECT l.SiteID, l.GLTRSys, l.GLDetSys, h.TRDate, h.JournalNo, l.Code, l.DC, l.Amount1 "
                    "FROM GLTRDtl l JOIN GLTRHdr h ON h.SiteID = l.SiteID AND h.GLTRSys = l.GLTRSys",
                    lineKey);
    int journal = 0;
    while (lines.next()) {
        if (lines.get<int>(1) != journal) {
            journal = lines.get<int>(1);
            out << '\n' << lines.get<QDate>(3).toString("yyyy/MM/dd") << ' ' << lines.get<QString>(4) << '\n';
        }
        const Decimal amount = lines.get<Decimal>(7);
        // Credits are negated so that each transaction adds up to zero, as ledger demands. Ledger
        // also needs at least two spaces between account and amount.
        out << "    " << lines.get<QString>(5) << "  "
            << (lines.get<QString>(6) == "D" ? amount : -amount).toString(4) << '\n';
    }
    require(journal != 0 && out.status() == QTextStream::Ok, "The ledger journal is empty.");
}

double secondsOfLedgerBalance(const QString& path)
{
    QProcess ledger;
    ledger.setStandardOutputFile(QProcess::nullDevice());
    return secondsOf([&] {
        ledger.start("ledger", {"-f", path, "bal"});
        // There is no time limit, as large books may take long. A failed start, a crash and a
        // nonzero exit code all end in this error.
        require(ledger.waitForFinished(-1) && ledger.exitStatus() == QProcess::NormalExit &&
                    ledger.exitCode() == 0,
                "ledger failed: " + QString::fromLocal8Bit(ledger.readAllStandardError()));
    });
}

} // namespace bench
