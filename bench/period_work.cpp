#include "period_work.h"

#include "generated_books.h"
#include "run.h"

#include "books/forex/forex.h"
#include "books/periods/close.h"
#include "books/posting/post.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <map>

namespace bench {

using namespace books;
using db::Type;

void checkAndClose(db::Database& db, int period)
{
    require(!hasUnpostedJournals(db, period) && GL_CheckEndBalAllEntity(db, period).isEmpty() &&
                GLCheckSumBal(db, period) == 1 && GL_CheckCCBal(db, period) == 0 &&
                !hasUnpostedSystemJournals(db, period),
            "The posted books fail the checks of the close.");
    require(forexIsOutOfDate(db, period) &&
                fUFX_CurrencyList(db, period, db.get<KXPeriod>(period).ClosingRateID).isEmpty() &&
                !anEntityLacksForexSettings(db) &&
                Create_UFXAllEntity(db, GeneratedBooks::site, period, GeneratedBooks::login) > 0,
            "No forex was booked.");
    GLCreate_ClosePeriod(db, period, PeriodStatus::Closed);
}

namespace {

const std::vector<db::Pages::KeyColumn> lineKey{
    {"SiteID", Type::Text}, {"GLTRSys", Type::Integer}, {"GLDetSys", Type::Integer}};

} // namespace

int readAndSumLines(db::Database& db)
{
    std::map<std::pair<int, int>, Movements<4>> byAccount;
    std::map<std::tuple<int, int, int, QString>, Movements<3>> byCostCenter;
    db::Pages lines(
        db,
        "SELECT SiteID, GLTRSys, GLDetSys, COAID, PeriodID, DC, Amount, Amount1, Amount2, STAT FROM GLTRDtl",
        lineKey);
    db::Pages splits(
        db, "SELECT SiteID, GLTRSys, GLDetSys, CC_No, CC_ID, Amount, Amount1, Amount2 FROM GLTRCCDtl",
        {lineKey[0], lineKey[1], lineKey[2], {"CC_No", Type::Integer}, {"CC_ID", Type::Text}});
    // Both are in the order of the lines' key, so the splits of a line follow each other as it is read.
    bool split = splits.next();
    int count = 0;
    while (lines.next()) {
        ++count;
        const int account = lines.get<int>(3);
        const int period = lines.get<int>(4);
        const bool debit = lines.get<QString>(5) == "D";
        byAccount[{account, period}].add(debit, {lines.get<Decimal>(6), lines.get<Decimal>(7),
                                                 lines.get<Decimal>(8), lines.get<Decimal>(9)});
        const auto site = lines.get<QString>(0);
        const int journal = lines.get<int>(1);
        const int line = lines.get<int>(2);
        for (; split && splits.get<int>(2) == line && splits.get<int>(1) == journal &&
               splits.get<QString>(0) == site;
             split = splits.next()) {
            byCostCenter[{account, period, splits.get<int>(3), splits.get<QString>(4)}].add(
                debit, {splits.get<Decimal>(5), splits.get<Decimal>(6), splits.get<Decimal>(7)});
        }
    }
    require(!split && !byAccount.empty() && !byCostCenter.empty(), "Some splits met no line.");
    return count;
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
        require(ledger.waitForFinished(-1) && ledger.exitStatus() == QProcess::NormalExit &&
                    ledger.exitCode() == 0,
                "ledger failed: " + QString::fromLocal8Bit(ledger.readAllStandardError()));
    });
}

} // namespace bench
