/*
 * Builds the books that the benchmarks run on, each in a database of its own on SQLite or
 * PostgreSQL. Master data goes in first, then headers, lines and splits, and each step reads what
 * earlier ones left: headers take their dates from the periods, lines are computed in SQL from
 * headers joined to accounts, and splits from lines. Rows follow from the journal's id by
 * arithmetic, with no random source, so equal sizes give equal rows. Copying or dropping a
 * database needs its connection closed first.
 */
#include "generated_books.h"

#include "run.h"

#include "books/records/accounts.h"
#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_types.h"
#include "books/records/periods.h"
#include "books/records/rates.h"
#include "books/schema/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace bench {

using namespace books;
using db::Sql;

namespace {

// Account ids run from 1 to 2500 in entity 01 and from 2501 to 5000 in 02. The 623 in addLines()
// depends on this size: the highest account number it reaches is 8 + 4 * 622 + 3 = 2499, so change
// both together.
constexpr int accountsPerEntity = 2500;
constexpr int costCenters = 20;
constexpr int journalRates = 1;
constexpr int closingRates = 2;

// Where the books are kept

db::Location server()
{
    const QString address = qEnvironmentVariable("TARNE_TEST_POSTGRES");
    require(!address.isEmpty(), "TARNE_TEST_POSTGRES is not set. Run ./benchmark.");
    return {address};
}

QString databaseName(const db::Location& location)
{
    return QUrl(location.address).path().mid(1);
}

db::Location newLocation(db::Engine engine, const db::Location* original = nullptr)
{
    // The process id keeps the names of concurrent runs apart, and the count those within one run.
    static int count = 0;
    const QString name = QString("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
    if (engine == db::Engine::SQLite) {
        static const QTemporaryDir folder;
        require(folder.isValid(), "There is no temporary folder.");
        require(!original || QFile::copy(original->address, folder.filePath(name)),
                "The books cannot be copied.");
        return {folder.filePath(name)};
    }
    // PostgreSQL refuses a template that another session is connected to, so the caller must have
    // closed the original's connection.
    db::Database(server()).execute(
        "CREATE DATABASE " + name +
        (original ? " STRATEGY FILE_COPY TEMPLATE " + databaseName(*original) : ""));
    QUrl url(server().address);
    url.setPath('/' + name);
    return {url.toString()};
}

// Master data

void addCalendar(db::Database& db)
{
    for (const char* currency : {"IDR", "USD"})
        db.insert(KXCurrency{currency});
    db.put(KXSetup{.ID = 1, .Currency1 = "IDR", .Currency2 = "USD"});
    db.insert(KXXRType{"STD"});
    const QDate start(2017, 1, 1);
    // The closing rate is 337.5 rupiah above the journals' rate, which leaves the dollar accounts
    // a difference to book; checkAndClose() requires that some forex is booked.
    for (const auto& [ratePeriod, dollar] : {std::pair(journalRates, 10000.0), {closingRates, 10337.5}}) {
        db.insert(KXXRPeriod{ratePeriod, start, start.addYears(2).addDays(-1), "STD"});
        db.insert(KXXRate{ratePeriod, "IDR", "IDR", 1});
        db.insert(KXXRate{ratePeriod, "IDR", "USD", dollar});
    }
    for (int period = 1; period <= 24; ++period) {
        const QDate first = start.addMonths(period - 1);
        db.insert(KXPeriod{.PeriodID = period,
                           .Description = first.toString("yyyy-MM"),
                           .StartDate = first,
                           .EndDate = first.addMonths(1).addDays(-1),
                           .GLTransfer_ = true,
                           .PeriodYear = first.year(),
                           .PeriodMonth = first.month(),
                           .ClosingRateID = closingRates,
                           .YearEnd_ = first.month() == 12});
    }
}

void addJournalTypes(db::Database& db)
{
    db.insert(KXSite{GeneratedBooks::site});
    db.insert(GLBatch{"MAIN"});
    db.insert(GLBatchUsers{"MAIN", GeneratedBooks::login});
    for (const bool forex : {false, true}) {
        const QString type = forex ? "FX" : "GJ";
        db.insert(GLJournalType{.JournalType = type,
                                .System_ = forex,
                                .SystemType = forex ? "GL" : "NS",
                                .Numbering = digitOf(NumberingMode::YYMM),
                                .XRType = "STD",
                                .UFX_ = forex,
                                .CL = 5});
        db.insert(GLJournalTypeUsers{type, GeneratedBooks::login});
    }
}

/// By its number within the entity an account is an expense that is split, an asset, a liability or revenue.
/// The first eight are kept for the entity's special accounts.
void addEntity(db::Database& db, const QString& id, int firstAccount)
{
    // Entity and accounts refer to each other, so the entity goes in without its special accounts,
    // and the update at the end names them once they exist.
    const KXEntity bare{.EntityID = id, .GL_UFXType = "FX", .BatchID = "MAIN"};
    db.insert(bare);
    for (int number = 0; number < accountsPerEntity; ++number) {
        // Numbers 9 and 10 of each hundred leave 1 and 2 when divided by four, so dollar accounts
        // are assets or liabilities, and only the second and third lines of a journal can meet
        // them.
        const bool inDollars = number > 8 && (number % 100 == 9 || number % 100 == 10);
        const QString code = QString("%1.%2").arg(id).arg(number, 4, 10, QChar('0'));
        db.insert(GLCOA{.COAID = firstAccount + number,
                        .Code = code,
                        .EntityID = id,
                        .AUTOADJUSTFX = inDollars,
                        .CurrencyID = inDollars ? "USD" : "IDR",
                        .LongDesc = "Account " + code,
                        .AccType = QString("XALR").at(number % 4)});
        if (number % 4 == 0)
            db.insert(GLCOACCDTL{firstAccount + number, 1});
    }
    KXEntity entity = bare;
    entity.FX_GL_ACCOUNT = firstAccount + 3;
    entity.LYRE_ACCOUNT = firstAccount + 6;
    db.update(bare, entity);
}

void addChart(db::Database& db)
{
    db.put(GLCostCenterNames{1, "Department"});
    for (int number = 0; number < costCenters; ++number)
        db.insert(GLCostCenter{1, QString("D%1").arg(number)});
    addEntity(db, "01", 1);
    addEntity(db, "02", 1 + accountsPerEntity);
    // Ids 2 and 3 are the numbers 1 and 2 within entity 01, an asset and a liability. The next row
    // names their counterparts in 02.
    db.insert(GLXEntity{"01", "02", 2, 3});
    db.insert(GLXEntity{"02", "01", 2 + accountsPerEntity, 3 + accountsPerEntity});
}

// Journals. Multiplying by a prime scatters them over accounts, amounts and cost centers.

void addHeaders(db::Database& db, int journals, int periods, int onlyPeriod)
{
    db.nextIds("GLTRHdr", journals);
    for (int period = 1, first = 1; period <= periods; ++period) {
        // Rounding the cumulative share down leaves no gap or overlap: 10 journals over 3 periods
        // end at 3, 6 and 10. The product is taken in 64 bits so that it does not overflow.
        const int last = static_cast<int>(qint64(journals) * period / periods);
        // Skipped periods still move the first id on, which keeps the remaining journals' ids as
        // they are in full books.
        if (onlyPeriod != 0 && period != onlyPeriod) {
            first = last + 1;
            continue;
        }
        const QDate start = db.get<KXPeriod>(period).StartDate;
        for (int day = 0, from = first; day < 28; ++day) {
            const int to = first - 1 + (last - first + 1) * (day + 1) / 28;
            // The recursion yields its starting id even on a day without journals: with 10 in the
            // period, day 0 has from = 1 and to = 0, and the last condition drops that row. Even
            // ids belong to entity 01 and odd ones to 02; addLines() relies on the same parity.
            db.execute(Sql(R"(
                INSERT INTO GLTRHdr (SiteID, GLTRSys, EntityID, PeriodID, TRDate, BatchID, JournalType, JournalNo,
                                     XRPeriod, XRStdRate, Remarks, Approved, ADDED_BY)
                WITH RECURSIVE ids (n) AS (SELECT ? UNION ALL SELECT n + 1 FROM ids WHERE n < ?)
                SELECT ?, n, '0' || (1 + n % 2), ?, ?, 'MAIN', 'GJ', 'GJ' || (100000000 + n), ?, 10000,
                    'Generated journal', 1, ?
                FROM ids WHERE n <= ?)",
                           from, to, GeneratedBooks::site, period, start.addDays(day), journalRates,
                           GeneratedBooks::login, to));
            from = to + 1;
        }
        first = last + 1;
    }
}

void addLines(db::Database& db)
{
    const Decimal rupiah = 100;
    const Decimal dollars = Decimal::of("0.01");
    db.execute(Sql(R"(
        INSERT INTO GLTRDtl (SiteID, GLTRSys, GLDetSys, EntityID, PeriodID, COAID, Code, CurrencyID, DC,
                             Amount, Amount1, Amount2, Description, XRRateAcc)
        SELECT l.SiteID, l.GLTRSys, l.No, a.EntityID, l.PeriodID, a.COAID, a.Code, a.CurrencyID,
            CASE WHEN l.No <= 2 THEN 'D' ELSE 'C' END,
            l.Units * CASE WHEN a.CurrencyID = 'USD' THEN ? ELSE ? END, l.Units * ?, l.Units * ?,
            'Line ' || l.No || ' of journal ' || l.GLTRSys, CASE WHEN a.CurrencyID = 'USD' THEN 10000 ELSE 1 END
        FROM (SELECT h.SiteID, h.GLTRSys, h.PeriodID, n.No,
                  1 + (h.GLTRSys % 99991 * 7919 + n.No % 2 * 4567) % 9973 AS Units,
                  1 + ? * ((h.GLTRSys + CASE WHEN n.No = 2 AND h.GLTRSys % 101 = 0 THEN 1 ELSE 0 END) % 2)
                      + 8 + 4 * ((h.GLTRSys % 99991 * 7907 + n.No * 131) % 623) + n.No - 1 AS COAID
              FROM GLTRHdr h
              CROSS JOIN (SELECT 1 AS No UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) n) l
        JOIN GLCOA a ON a.COAID = l.COAID
        ORDER BY l.GLTRSys, l.No)",
                   dollars, rupiah, rupiah, dollars, accountsPerEntity));

    // The two parts take two and three fifths and go to neighboring cost centers, so they never
    // share one: journal 1 puts 40 percent on D2 and 60 on D3.
    db.execute(Sql(R"(
        INSERT INTO GLTRCCDtl (SiteID, GLTRSys, GLDetSys, CC_No, CC_ID, PCT_, Pct, Amount, Amount1, Amount2)
        SELECT l.SiteID, l.GLTRSys, l.GLDetSys, 1, 'D' || ((l.GLTRSys / 7 + s.Fifths) % ?), 1, s.Fifths * ?,
            l.Amount * s.Fifths / 5, l.Amount1 * s.Fifths / 5, l.Amount2 * s.Fifths / 5
        FROM GLTRDtl l CROSS JOIN (SELECT 2 AS Fifths UNION ALL SELECT 3) s
        WHERE l.GLDetSys = 1
        ORDER BY l.GLTRSys)",
                   costCenters, Decimal(20)));
}

} // namespace

GeneratedBooks::GeneratedBooks(db::Engine engine, int lines, int periods, int onlyPeriod)
    : location_(newLocation(engine)), journals_(lines / linesPerJournal), db_(books::open(location_))
{
    const bool onServer = engine == db::Engine::PostgreSQL;
    db_->transact([&] {
        addCalendar(*db_);
        addJournalTypes(*db_);
        addChart(*db_);
        // Checking each reference row by row would take the server longer than all the measurements.
        if (onServer)
            db_->execute("SET LOCAL session_replication_role = replica");
        // SET LOCAL lasts until the commit, so on the server foreign keys go unchecked for the
        // journals but were checked for the master data above.
        addHeaders(*db_, journals_, periods, onlyPeriod);
        addLines(*db_);
    });
    // VACUUM cannot run inside a transaction, so this has to follow the commit.
    settle();
    db_.reset();
    db_ = books::open(location_);
}

GeneratedBooks::GeneratedBooks(GeneratedBooks& original) : journals_(original.journals_)
{
    // This destroys the original's Database, so a reference taken from its db() before the copy
    // dangles afterwards; call db() again.
    original.db_.reset();
    location_ = newLocation(original.location_.engine(), &original.location_);
    original.db_ = books::open(original.location_);
    db_ = books::open(location_);
}

GeneratedBooks::~GeneratedBooks()
{
    db_.reset();
    // An exception that left the destructor would end the program, so a failed drop is only
    // logged.
    try {
        if (location_.engine() == db::Engine::SQLite)
            QFile::remove(location_.address);
        else
            db::Database(server()).execute("DROP DATABASE " + databaseName(location_));
    } catch (const core::Error& error) {
        qWarning("%s", error.what());
    }
}

void GeneratedBooks::settle() const
{
    if (location_.engine() == db::Engine::PostgreSQL) {
        db_->execute("VACUUM ANALYZE");
        // Writes changed pages out now, so that this work does not fall into a later measurement.
        db_->execute("CHECKPOINT");
    }
}

PostingRange GeneratedBooks::range(int period) const
{
    return proposedRange(*db_, period, "01", "02", login);
}

} // namespace bench
