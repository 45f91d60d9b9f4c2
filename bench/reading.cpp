/*
 * Measures reading the same journal lines and splits through db and directly through sqlite3 or
 * libpq, and reports both times and their ratio. Each direct reader wraps a query in a row class
 * with the same next, text, integer and amount methods, so one template, sumRows, can serve both.
 * It walks lines and splits side by side like a merge join and feeds them to Sums, which relies on
 * both queries sorting by the same leading key. An untimed first read by each way has to find
 * equally many lines before the timed turns begin.
 */
#include "generated_books.h"
#include "period_work.h"
#include "run.h"

#include <QUrl>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <charconv>
#include <cstring>

// What the database layer costs: the read of the lines and splits that posting is measured against, through
// db, against the same rows and columns read as a user of each engine's own C library would read them, into
// the same sums of the same exact amounts.

namespace bench {
namespace {

using db::Decimal;

// sumRows reads these columns by position: 5 is DC, 6 to 9 are the four amounts, STAT among them,
// and 10 is the currency. A column added or moved here has to be moved there too.
const char* const linesQuery =
    "SELECT SiteID, GLTRSys, GLDetSys, COAID, PeriodID, DC, Amount, Amount1, Amount2, "
    "STAT, CurrencyID FROM GLTRDtl ORDER BY SiteID, GLTRSys, GLDetSys";
// The first three sort columns must stay those of linesQuery, because the merge only moves
// forward.
const char* const splitsQuery =
    "SELECT SiteID, GLTRSys, GLDetSys, CC_No, CC_ID, Amount, Amount1, Amount2 FROM "
    "GLTRCCDtl ORDER BY SiteID, GLTRSys, GLDetSys, CC_No, CC_ID";

/// Feeds the sums that the read through db makes from rows that each engine's side reads its own way, which
/// come in the order of the lines' key. A split belongs to the line read last.
class Sums {
public:
    struct Line {
        std::string_view site;
        std::int64_t journal;
        std::int64_t line;
        int account;
        int period;
        std::string_view currency;
        bool debit;
        std::array<Decimal, 4> amounts;
    };
    struct Split {
        std::string_view site;
        std::int64_t journal;
        std::int64_t line;
        int group;
        std::string_view costCenter;
        std::array<Decimal, 3> amounts;
    };

    void addLine(const Line& line)
    {
        line_ = line;
        site_.assign(line.site);
        // The caller's view of the site points into its current row, so the key is set on a copy
        // that Sums owns. The currency is not copied and is used only during this call. Since
        // line_.site points into site_, a Sums must not be copied.
        line_.site = site_;
        sums_.addLine(line.account, line.period, line.currency, line.debit, line.amounts);
    }

    /// Whether the split belongs to the line read last; if so it is added.
    bool addSplit(const Split& split)
    {
        if (split.line != line_.line || split.journal != line_.journal || split.site != line_.site)
            return false;
        // A split carries no account, period or side of its own, so it takes those of its line.
        sums_.addSplit(line_.account, line_.period, line_.debit, split.group, split.costCenter,
                       split.amounts);
        return true;
    }

    int lines() const { return sums_.lines(); }
    // Books without a single split count as empty too, as they would leave half of the read
    // unmeasured.
    bool isEmpty() const { return sums_.accounts() == 0 || sums_.costCenters() == 0; }

private:
    LineSums sums_;
    Line line_{};
    std::string site_;
};

// The whole text has to be a number: "12a" stops at the "a" and fails, as do an empty text, which
// is how libpq gives a null, and a number beyond 64 bits.
std::int64_t integerOf(const char* text, std::size_t length)
{
    std::int64_t number = 0;
    const auto [end, failure] = std::from_chars(text, text + length, number);
    if (failure != std::errc() || end != text + length)
        require(false, QString("%1 is not a whole number.").arg(text));
    return number;
}

/// A NUMERIC of the server's text, such as "-1234.5000", in ten-thousandths.
Decimal amountOf(const char* text, std::size_t length)
{
    const char* point = static_cast<const char*>(std::memchr(text, '.', length));
    const std::size_t whole = point ? std::size_t(point - text) : length;
    std::int64_t units = integerOf(text, whole) * Decimal::unitsPerOne;
    if (point) {
        std::int64_t fraction = 0;
        std::size_t digits = length - whole - 1;
        // Further places are refused rather than rounded, which keeps the sums exact.
        if (digits > 4)
            require(false, "An amount has more than four places.");
        fraction = digits ? integerOf(point + 1, digits) : 0;
        // Pads the fraction to four places: for "7.25" there are two digits, and 25 becomes 250,
        // then 2500.
        for (; digits < 4; ++digits)
            fraction *= 10;
        // The sign comes from the text because the whole part can lose it: "-0.5" has the whole
        // part 0, yet must give -5000. For "-1234.5000", -12340000 and -5000 make -12345000.
        units += text[0] == '-' ? -fraction : fraction;
    }
    return Decimal::fromUnits(units);
}

/// Sums the lines and their splits, which both come in the order of the lines' key, and returns the number
/// of lines.
template <class Rows>
int sumRows(Rows& lines, Rows& splits)
{
    Sums sums;
    // One split is always read ahead and waits until its line comes up.
    bool split = splits.next();
    while (lines.next()) {
        sums.addLine({lines.text(0),
                      lines.integer(1),
                      lines.integer(2),
                      int(lines.integer(3)),
                      int(lines.integer(4)),
                      lines.text(10),
                      lines.text(5) == "D",
                      {lines.amount(6), lines.amount(7), lines.amount(8), lines.amount(9)}});
        while (split && sums.addSplit({splits.text(0),
                                       splits.integer(1),
                                       splits.integer(2),
                                       int(splits.integer(3)),
                                       splits.text(4),
                                       {splits.amount(5), splits.amount(6), splits.amount(7)}}))
            split = splits.next();
    }
    // A split without a line is never passed over, so it holds up those behind it and is still
    // waiting here.
    require(!split && !sums.isEmpty(), "Some splits met no line.");
    return sums.lines();
}

// SQLite

class SqliteRows {
public:
    SqliteRows(sqlite3* handle, const char* query)
    {
        // When this fails, SQLite leaves the statement null, so there is nothing to finalize
        // although a throwing constructor runs no destructor.
        require(sqlite3_prepare_v2(handle, query, -1, &statement_, nullptr) == SQLITE_OK,
                sqlite3_errmsg(handle));
    }
    ~SqliteRows() { sqlite3_finalize(statement_); }

    bool next()
    {
        // After the end, another step would start the query over, so callers must stop at the
        // first false, as sumRows does.
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            require(false, sqlite3_errmsg(sqlite3_db_handle(statement_)));
        return result == SQLITE_ROW;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string_view text(int column) const
    {
        // The text is asked for before its length, since that call may convert the value and the
        // length must be that of the result. The view holds until the next step.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return {text, std::size_t(sqlite3_column_bytes(statement_, column))};
    }
    Decimal amount(int column) const
    {
        // Amounts are stored as whole units. Without this check SQLite would quietly turn a real,
        // a text or a null into some integer.
        if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER)
            require(false, "An amount is out of range.");
        return Decimal::fromUnits(sqlite3_column_int64(statement_, column));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

int readRawSqlite(const db::Location& location)
{
    sqlite3* handle = nullptr;
    const QByteArray path = location.address.toUtf8();
    require(sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
            "The books cannot be opened.");
    int lines = 0;
    {
        // The inner block finalizes both statements first, as sqlite3_close refuses a connection
        // that still has any.
        SqliteRows lineRows(handle, linesQuery);
        SqliteRows splitRows(handle, splitsQuery);
        lines = sumRows(lineRows, splitRows);
    }
    sqlite3_close(handle);
    return lines;
}

// PostgreSQL: two cursors in one transaction, fetched a page at a time, in the server's text.

class PostgresqlRows {
public:
    PostgresqlRows(PGconn* connection, QByteArray name, const char* query)
        : connection_(connection), name_(std::move(name))
    {
        // Such a cursor can be declared only inside a transaction and ends with it, so the caller
        // begins one first and commits after the last fetch.
        PQclear(run("DECLARE " + name_ + " NO SCROLL CURSOR FOR " + query, PGRES_COMMAND_OK));
    }
    ~PostgresqlRows() { PQclear(page_); }

    bool next()
    {
        // A page with fewer rows than asked for is the last. 25,000 rows take three fetches, the
        // third bringing 5,000; 20,000 also take three, the third being empty.
        if (++row_ < rows_)
            return true;
        if (page_ && rows_ < rowsPerPage)
            return false;
        PQclear(page_);
        page_ = run("FETCH " + QByteArray::number(rowsPerPage) + " FROM " + name_, PGRES_TUPLES_OK);
        rows_ = PQntuples(page_);
        row_ = 0;
        return rows_ > 0;
    }
    // The view points into the current page and ends when next fetches another.
    std::string_view text(int column) const
    {
        return {PQgetvalue(page_, row_, column), std::size_t(PQgetlength(page_, row_, column))};
    }
    std::int64_t integer(int column) const
    {
        return integerOf(PQgetvalue(page_, row_, column), std::size_t(PQgetlength(page_, row_, column)));
    }
    Decimal amount(int column) const
    {
        return amountOf(PQgetvalue(page_, row_, column), std::size_t(PQgetlength(page_, row_, column)));
    }

private:
    static constexpr int rowsPerPage = 10'000;

    // The caller has to clear the result it gets; a failed one is cleared here before the throw.
    PGresult* run(const QByteArray& command, ExecStatusType expected) const
    {
        PGresult* result = PQexec(connection_, command.constData());
        if (PQresultStatus(result) != expected) {
            const QString message = PQerrorMessage(connection_);
            PQclear(result);
            require(false, message);
        }
        return result;
    }

    PGconn* connection_;
    QByteArray name_;
    PGresult* page_ = nullptr;
    int rows_ = 0;
    int row_ = 0;
};

int readRawPostgresql(const db::Location& location)
{
    PGconn* connection = PQconnectdb(location.address.toUtf8().constData());
    const auto run = [&](const char* command) {
        PGresult* result = PQexec(connection, command);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        require(ok, PQerrorMessage(connection));
    };
    require(PQstatus(connection) == CONNECTION_OK, PQerrorMessage(connection));
    // The queries name their tables without a schema.
    run("SET search_path = DBA");
    run("BEGIN");
    int lines = 0;
    {
        PostgresqlRows lineRows(connection, "lines", linesQuery);
        PostgresqlRows splitRows(connection, "splits", splitsQuery);
        lines = sumRows(lineRows, splitRows);
    }
    run("COMMIT");
    PQfinish(connection);
    return lines;
}

void measureReading(const Run& run)
{
    const GeneratedBooks books(run.engine, run.scaled(1'000'000));
    const auto throughDb = [&] { return readAndSumLines(books.db()); };
    const auto raw = [&] {
        return run.engine == db::Engine::SQLite ? readRawSqlite(books.location())
                                                : readRawPostgresql(books.location());
    };
    // Only the numbers of lines are compared, not the sums. This also runs each way once before
    // the clock matters.
    require(throughDb() == raw(), "The two reads met different lines.");
    // In turns, so that whatever else the machine is doing slows both alike; the least of each counts.
    constexpr int turns = 3;
    double db = 0;
    double direct = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const double one = secondsOf(throughDb);
        const double other = secondsOf(raw);
        // The first turn sets the value, because a minimum taken with the initial 0 would stay 0.
        db = turn == 0 ? one : std::min(db, one);
        direct = turn == 0 ? other : std::min(direct, other);
    }
    run.report("read_seconds", db);
    run.report("read_raw_seconds", direct);
    // A ratio of 1.25 means that db takes a quarter longer than the engine's own library.
    run.report("read_vs_raw", db / direct);
}

const Family reading("reading", measureReading);

} // namespace
} // namespace bench
