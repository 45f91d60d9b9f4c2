/*
 * Runs SQL through the database and checks what comes back: exact amounts, typed reads, bound
 * values, conditions built from parts, nested and paged queries, and the clock. Sql joins a text
 * with the values for its question marks, query() hands out a cursor that is read row by row, and
 * value(), values() and all() gather results in one call. Many tests fill Account first and then
 * compare its codes in a known order. A statement that is kept for reuse or left half read must
 * not disturb later ones.
 */
#include "core/clock.h"
#include "db/shop.h"

namespace shop {
namespace {

using db::Value;
using support::errorOf;
using testing::ElementsAre;

class Statements : public Shop {
protected:
    // On a fresh database nextId() counts from 1, so the IDs follow the order of the list. Tests
    // lean on this: ID 8 is the eighth code, Zoo.
    void addAccounts(const QStringList& codes)
    {
        for (const QString& code : codes)
            database.insert(Account{database.nextId("Account"), code});
    }

    QStringList codes(const Sql& where)
    {
        QStringList found;
        for (const Account& account : database.all<Account>(where, "Code"))
            found << account.Code;
        return found;
    }
};
ON_BOTH_ENGINES(Statements);

TEST_P(Statements, SumsAreExact)
{
    database.insert(Account{1, "A", "", Decimal::of("0.1")});
    database.insert(Account{2, "B", "", Decimal::of("0.2")});
    EXPECT_EQ(database.value<Decimal>("SELECT sum(Balance) FROM Account"), Decimal::of("0.3"));
    // Here the engine itself compares the sum with a bound amount. HAVING without GROUP BY treats
    // the whole table as one group, so a row comes back only if the two are equal.
    EXPECT_TRUE(
        database.exists(Sql("SELECT sum(Balance) FROM Account HAVING sum(Balance) = ?", Decimal::of("0.3"))));
}

TEST_P(Statements, AnAmountOutOfRangeIsNeitherReadNorStored)
{
    // With the other amount it makes 950000000000000.0001, past the upper end of
    // 922337203685477.5807.
    const Decimal large = Decimal::of("900000000000000.0001");
    // Their sum is too much for a Decimal, though not for NUMERIC(19,4).
    const Decimal more = Decimal::of("50000000000000");
    database.insert(Account{1, "A", "", large});
    database.insert(Account{2, "B", "", more});

    const QString refusal = "An amount is out of range.";
    EXPECT_EQ(errorOf([&] { database.value<Decimal>("SELECT sum(Balance) FROM Account"); }), refusal);
    EXPECT_EQ(errorOf([&] { database.values<Decimal>("SELECT Balance + Balance FROM Account"); }), refusal);
    // The second account alone could take the addition, but the statement fails as a whole and
    // both balances stay.
    EXPECT_EQ(errorOf([&] { database.execute(Sql("UPDATE Account SET Balance = Balance + ?", more)); }),
              refusal);
    EXPECT_THAT(database.values<Decimal>("SELECT Balance FROM Account ORDER BY ID"),
                ElementsAre(large, more));
}

TEST_P(Statements, EveryAmountReadsBackExactly)
{
    // The last two lie at the ends of the range. -0.0001 and -0.5 have a whole part of 0, which
    // cannot carry the sign by itself.
    for (const char* text :
         {"0", "-0.0001", "-0.5", "0.5", "-12.3456", "99999999999999.9999", "-99999999999999.9999",
          "100000000000000", "922337203685477.5807", "-922337203685477.5807"}) {
        const Decimal amount = Decimal::of(text);
        database.put(Account{1, "A", "", amount});
        // As the engine spells what it was given, and as it spells what it holds.
        EXPECT_EQ(database.value<Decimal>(Sql("SELECT ?", amount)), amount) << text;
        EXPECT_EQ(database.value<Decimal>("SELECT Balance FROM Account"), amount) << text;
    }
}

TEST_P(Statements, AValueReadsAsTheTypeAsked)
{
    // PostgreSQL answers a comparison with a boolean and SQLite with 0 or 1, and either has to
    // read as a flag or a number. A text that is no proper date, such as 30 February or one with a
    // single-digit month, reads as a null date and does not throw.
    const std::tuple<const char*, db::Type, Value> cases[] = {
        {"SELECT 42", db::Type::Text, "42"},
        {"SELECT '42'", db::Type::Integer, 42},
        {"SELECT ' 7 '", db::Type::Integer, 7},
        {"SELECT 1 = 1", db::Type::Flag, true},
        {"SELECT 1 = 0", db::Type::Integer, 0},
        {"SELECT 2", db::Type::Flag, true},
        {"SELECT '2017-08-08'", db::Type::Date, QDate(2017, 8, 8)},
        {"SELECT '2017-08-08 10:11:12'", db::Type::Date, QDate(2017, 8, 8)},
        {"SELECT ' 2017-08-08 '", db::Type::Date, QDate(2017, 8, 8)},
        {"SELECT '2017-02-30'", db::Type::Date, QDate()},
        {"SELECT '2017-8-08'", db::Type::Date, QDate()},
        {"SELECT NULL", db::Type::Text, QString()},
        {"SELECT NULL", db::Type::Amount, Decimal()},
    };
    for (const auto& [select, type, expected] : cases) {
        auto rows = database.query(select);
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0, type), expected) << select;
    }
}

TEST_P(Statements, AColumnReadsAlikeByEveryWay)
{
    database.insert(Account{1, "Kas ü", "", Decimal::of("-12.3456")});
    database.insert(Account{2, "K2", "", Decimal()});
    const QString select =
        "SELECT ID, Code, Balance, ID = 1, NULL, CAST(ID AS TEXT), Balance * 2 FROM Account "
        "ORDER BY 1";
    for (auto rows = database.query(select); rows.next();) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(rows.get<qint64>(column), rows.value(column, db::Type::Integer).as<qint64>()) << column;
            EXPECT_EQ(rows.get<int>(column), rows.value(column, db::Type::Integer).as<int>()) << column;
            EXPECT_EQ(rows.get<bool>(column), rows.value(column, db::Type::Flag).as<bool>()) << column;
            const QString text = rows.value(column, db::Type::Text).as<QString>();
            EXPECT_EQ(rows.get<QString>(column), text) << column;
            EXPECT_EQ(QString::fromUtf8(rows.utf8(column)), text) << column;
            // Each column's bytes stay while the others are read.
            EXPECT_EQ(QString::fromUtf8(rows.utf8(1)), rows.get<QString>(1)) << column;
        }
        for (const int column : {2, 4, 6})
            EXPECT_EQ(rows.get<Decimal>(column), rows.value(column, db::Type::Amount).as<Decimal>())
                << column;
    }
    // The loop only compares the ways of reading with each other, so all could be wrong alike. The
    // first row is therefore checked against known values too: -12.3456 * 2 is -24.6912, and NULL
    // gives no bytes.
    auto rows = database.query(select);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.get<Decimal>(2), Decimal::of("-12.3456"));
    EXPECT_EQ(rows.get<Decimal>(6), Decimal::of("-24.6912"));
    EXPECT_EQ(rows.utf8(1), QByteArrayView("Kas \xc3\xbc"));
    EXPECT_TRUE(rows.get<bool>(3));
    EXPECT_EQ(rows.utf8(4), QByteArrayView());
}

TEST_P(Statements, AReadThatFailsOnALaterRowThrowsAndDoomsItsTransaction)
{
    // The IDs are 1, 2 and 3. The first two are selected as they are; for the third,
    // -9223372036854775805 - 3 gives -9223372036854775808.
    addAccounts({"A", "B", "C"});
    // The third row is the least 64-bit integer, which has no opposite: SQLite finds out as it steps to it.
    const Sql select("SELECT CASE WHEN ID < 3 THEN ID ELSE abs(? - ID) END FROM Account ORDER BY ID",
                     qint64(-9'223'372'036'854'775'805));
    const QString refusal = "An amount is out of range.";
    EXPECT_EQ(errorOf([&] { database.values<int>(select); }), refusal);
    EXPECT_EQ(errorOf([&] {
                  // EXPECT_THROW swallows the error inside the action, yet transact() must still
                  // end with it and roll back account 9.
                  database.transact([&] {
                      database.insert(Account{9, "D"});
                      EXPECT_THROW(database.values<int>(select), db::Error);
                  });
              }),
              refusal);
    EXPECT_EQ(database.count<Account>(), 3);
}

TEST_P(Statements, ATextIsOnlyAText)
{
    for (const QString text : {R"('"\'; drop table Account; --)", "\\", "? $1 :a %1", "two\nlines"}) {
        database.put(Currency{"USD", text});
        EXPECT_EQ(database.first<Currency>(db::is(&Currency::Description, text)).value().Description, text);
    }
    EXPECT_EQ(database.count<Account>(), 0);
    // Of the three question marks only the bare one is a placeholder; the others stand in a string
    // and in a quoted name. The apostrophe in the trailing comment opens no string.
    EXPECT_EQ(database.value<QString>(Sql("SELECT 'it''s ?' || ? AS \"a?\" -- isn't it?", "!")), "it's ?!");
    EXPECT_THROW(Sql("SELECT ?, ?", 1), std::logic_error);
}

TEST_P(Statements, APlaceholderNeedsNoColumnToTellItsType)
{
    const QDateTime moment({2017, 8, 8}, {1, 2, 3, 4});
    for (const Value& value : std::vector<Value>{true, -1, 5'000'000'000, 1e-7, Decimal::of("-0.0001"), "007",
                                                 moment, moment.date(), moment.time()}) {
        // Nothing around the first and last placeholder tells PostgreSQL their type, so each value
        // must bring its own. False has to equal 0 and the null date has to arrive as NULL, or no
        // row would come back.
        auto rows = database.query(Sql("SELECT ? WHERE ? = 0 AND ? IS NULL", value, false, QDate()));
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0, value.type()), value);
    }
    // The substr() call gives Cash. Rate, Order and Blocked are left out and take the schema's
    // defaults, which equal those of the struct.
    EXPECT_EQ(database.execute(Sql(
                  "INSERT INTO Account (ID, Code, Balance, Opened, Changed) SELECT ?, substr(?, ?), ?, ?, ?",
                  1, "xCash", 2, Decimal(5), moment.date(), QDateTime())),
              1);
    EXPECT_EQ(database.get<Account>(1),
              (Account{.ID = 1, .Code = "Cash", .Balance = 5, .Opened = moment.date()}));
}

TEST_P(Statements, NoRowReadsAsNoneButAFailureThrows)
{
    EXPECT_EQ(database.value<int>("SELECT ID FROM Account"), 0);
    // A sum over no rows gives one row that holds NULL, while the read above gives no row; both
    // come out as zero.
    EXPECT_EQ(database.value<Decimal>("SELECT sum(Balance) FROM Account"), Decimal());
    EXPECT_THROW(database.value<int>("SELECT Nothing_ FROM Account"), db::Error);
    EXPECT_THROW(database.value<int>("SELECT 1; SELECT 2"), db::Error);
    EXPECT_EQ(database.value<int>("SELECT 1"), 1);
}

TEST_P(Statements, SearchesIgnoreCaseKnowNoWildcardsAndSortByByte)
{
    // Byte order puts capitals before small letters and _ (0x5F) between them, so c_sh precedes
    // cash. The accented letters start with 0xC3 in UTF-8 and come last.
    addAccounts({"cash", "Cash 2", "Cashier", "c_sh", "100%!", "École", "écu", "Zoo"});
    const db::Column& code = db::col(&Account::Code);
    // The range from cashier to zoo holds c_sh, which fits a comparison in capitals: _ lies after
    // A (0x41) but before a (0x61).
    const std::pair<Sql, QStringList> cases[] = {
        {{}, {"100%!", "Cash 2", "Cashier", "Zoo", "c_sh", "cash", "École", "écu"}},
        {matches(code, "CASH"), {"cash"}},
        {matches(code, "éCOLE"), {"École"}},
        {matches(code, "абвгдежзийклмнопрстуфхцчшщыэюя"), {}},
        {startsWith(code, "cAs"), {"Cash 2", "Cashier", "cash"}},
        {startsWith(code, "cash "), {"Cash 2", "cash"}},
        {startsWith(code, "c_"), {"c_sh"}},
        {startsWith(code, "É"), {"École", "écu"}},
        {contains(code, "_"), {"c_sh"}},
        {contains(code, "%!"), {"100%!"}},
        {contains(code, "H 2"), {"Cash 2"}},
        {inTypedRange(code, "cashier", "zoo"), {"Cashier", "Zoo", "c_sh"}},
        {matches(db::col(&Account::ID), "8"), {"Zoo"}},
    };
    for (const auto& [where, expected] : cases)
        EXPECT_EQ(codes(where), expected) << where.text().toStdString();
    // CurrencyID is NULL in all eight rows, and an empty prefix must still take them.
    EXPECT_EQ(codes(startsWith(db::col(&Account::CurrencyID), "")).size(), 8);
}

TEST_P(Statements, ConditionsCombine)
{
    addAccounts({"A", "B", "C"});
    const Sql aOrB("Code = ? OR Code = ?", "A", "B"), b = db::is(&Account::Code, "B");
    // A combined condition must keep its parts together: without parentheses, the first case would
    // also let A through, and NOT would reach only as far as the test for A. An empty Sql stands
    // for no condition and counts as true: joined by || it takes every row, negated it takes none.
    // An empty list matches nothing, and a range that starts at an empty text includes NULL.
    const std::pair<Sql, QStringList> cases[] = {
        {aOrB && b, {"B"}},
        {!aOrB, {"C"}},
        {Sql() && b, {"B"}},
        {Sql() || b, {"A", "B", "C"}},
        {!Sql(), {}},
        {Sql("? AND ID > ? AND ?", Sql(), 1, db::never() || aOrB), {"B"}},
        {Sql("ID IN (?)", Sql::list({1, 3})), {"A", "C"}},
        {Sql("ID IN (?)", Sql::list({})), {}},
        {db::between(&Account::ID, 2, 3) && db::between(&Account::CurrencyID, "", "Z"), {"B", "C"}},
    };
    for (const auto& [where, expected] : cases)
        EXPECT_EQ(codes(where), expected) << where.text().toStdString();
}

TEST_P(Statements, AQueryCanRunInsideItself)
{
    addAccounts({"A", "B"});
    const Sql all = "SELECT Code FROM Account ORDER BY Code";
    QString pairs;
    // Both levels run the same text at once, so each run needs a position of its own; a shared one
    // would upset the outer loop.
    for (auto outer = database.query(all); outer.next();) {
        for (const QString& inner : database.values<QString>(all))
            pairs += outer.get<QString>(0) + inner + ' ';
    }
    EXPECT_EQ(pairs, "AA AB BA BB ");
}

TEST_P(Statements, AHalfReadQueryDoesNotHideLaterWrites)
{
    addAccounts({"A", "B"});
    // Takes the first of two rows. If the query stayed open in SQLite, its snapshot would hide the
    // account that the other connection adds, and the count would be 2.
    EXPECT_EQ(database.value<QString>("SELECT Code FROM Account ORDER BY Code"), "A");
    const auto other = db::connectAgain(database);
    other->insert(Account{3, "C"});
    EXPECT_EQ(database.count<Account>(), 3);
    if (engine() == db::Engine::SQLite) {
        // Nor does it keep the file's log from being written back in full, which a reader would hold up.
        EXPECT_EQ(database.value<QString>("SELECT Code FROM Account ORDER BY Code"), "A");
        EXPECT_EQ(other->value<int>("PRAGMA wal_checkpoint(TRUNCATE)"), 0);
    }
}

TEST_P(Statements, AReadKeptForReuseFollowsItsTableWhenItIsMadeAgain)
{
    const Sql read = "SELECT * FROM Scratch ORDER BY 1";
    // The first table has one column, so a row whose A is 1 reads column 0 twice and gives 11; the
    // later row reads column 1 and gives 2b.
    const auto rows = [&] {
        QStringList found;
        for (auto cursor = database.query(read); cursor.next();)
            found << cursor.get<QString>(0) + cursor.get<QString>(cursor.get<int>(0) == 1 ? 0 : 1);
        return found;
    };
    database.execute("CREATE TABLE Scratch (A INTEGER)");
    database.execute("INSERT INTO Scratch VALUES (1)");
    EXPECT_EQ(rows(), QStringList({"11"}));
    database.execute("DROP TABLE Scratch");
    EXPECT_THROW(rows(), db::Error);
    database.execute("CREATE TABLE Scratch (A INTEGER, B TEXT)");
    database.execute("INSERT INTO Scratch VALUES (2, 'b')");
    EXPECT_EQ(rows(), QStringList({"2b"}));
    // Another workstation's change of the table is seen as well.
    db::connectAgain(database)->execute("ALTER TABLE Scratch ADD COLUMN C TEXT");
    // SELECT * now yields three columns. PostgreSQL refuses to run a prepared statement whose
    // result columns have changed, so it has to be prepared anew.
    EXPECT_EQ(rows(), QStringList({"2b"}));
    database.execute("DROP TABLE Scratch");
}

TEST_P(Statements, PagesReadEveryRowOnceInTheOrderOfTheirKey)
{
    database.insert(Currency{"IDR", "Rupiah"});
    database.insert(Currency{"USD", "Dollar"});
    const QStringList codes{"A", "B", "C", "D", "E", "F", "G"};
    // Odd IDs get IDR and even ones USD, so by currency and then ID the codes run A, C, E, G and
    // then B, D, F.
    for (int id = 1; id <= codes.size(); ++id)
        database.insert(Account{id, codes[id - 1], id % 2 == 1 ? "IDR" : "USD"});
    const std::vector<db::Pages::KeyColumn> key{{"CurrencyID", db::Type::Text}, {"ID", db::Type::Integer}};
    const auto read = [&](const Sql& select, int rowsPerPage, const std::function<void()>& between = {}) {
        QStringList found;
        for (db::Pages pages(database, select, key, rowsPerPage); pages.next();) {
            found << pages.get<QString>(2);
            if (between && found.size() == 1)
                between();
        }
        return found;
    };
    const Sql all = "SELECT CurrencyID, ID, Code FROM Account";
    // Pages that divide the rows, that do not, and that hold them all.
    for (const int rowsPerPage : {1, 3, 7, 8})
        EXPECT_EQ(read(all, rowsPerPage), QStringList({"A", "C", "E", "G", "B", "D", "F"})) << rowsPerPage;
    EXPECT_TRUE(read(Sql("? WHERE ID > ?", all, 99), 3).isEmpty());

    // Each page is read anew, after the last key read, and other statements may run in between.
    EXPECT_EQ(read(all, 2,
                   [&] {
                       // Only the first row has been handed out here. H sorts after the other IDR
                       // rows and is still met; Z, with ID 0, sorts before the row just read and
                       // is passed over.
                       database.insert(Account{8, "H", "IDR"});
                       database.insert(Account{0, "Z", "IDR"});
                   }),
              QStringList({"A", "C", "E", "G", "H", "B", "D", "F"}));
}

// The first rows from a seek come in the order given, however few of them the query's own condition takes.
TEST_P(Statements, TheFirstRowsFromASeekComeInOrderWithTheConditionAsAColumn)
{
    database.insert(Currency{"IDR", "Rupiah"});
    for (int id = 1; id <= 9; ++id)
        database.insert(Account{id, QString("C%1").arg(10 - id), "IDR"});
    QStringList found;
    // The four rows after ID 2 are 3 to 6, with the codes C7, C6, C5 and C4. The last is not
    // greater than C4, so it comes back marked 0, where a WHERE would have dropped it.
    for (db::Cursor rows = database.query(Sql("SELECT ID, CASE WHEN Code > ? THEN 1 ELSE 0 END FROM ?", "C4",
                                              database.firstRows("Account", Sql("ID > ?", 2), "ID", 4)));
         rows.next();)
        found << QString("%1:%2").arg(rows.get<int>(0)).arg(rows.get<int>(1));
    EXPECT_EQ(found, QStringList({"3:1", "4:1", "5:1", "6:0"}));
}

TEST_P(Statements, PagesOfATableFollowItsOrderAsTheEngineSortsIt)
{
    database.insert(Currency{"IDR", "Rupiah"});
    database.insert(Currency{"USD", "Dollar"});
    const QDate day(2017, 8, 8);
    const std::tuple<const char*, const char*, QDate> accounts[] = {
        {"E", "USD", day}, {"B", "", {}}, {"D", "IDR", day},           {"A", "", day.addDays(-1)},
        {"C", "IDR", {}},  {"G", "", {}}, {"F", "USD", day.addDays(1)}};
    for (int id = 0; const auto& [code, currency, opened] : accounts)
        database.insert(Account{.ID = ++id, .Code = code, .CurrencyID = currency, .Opened = opened});
    const auto codes = [](const std::vector<Account>& accounts) {
        QStringList found;
        for (const Account& account : accounts)
            found << account.Code;
        return found;
    };
    // Columns that may be NULL, and the key alone.
    for (const Sql& order : {Sql("Opened"), Sql("CurrencyID, Opened"), Sql("Code"), Sql()}) {
        const Sql where("ID <> 4");
        const auto columns = db::Pages::orderOf(Account::table(), order);
        ASSERT_TRUE(columns) << order.text().toStdString();
        // Six rows remain without ID 4. With one row to a page, a page ends on each NULL, and a
        // plain > comparison with NULL would find nothing after it.
        for (const int rowsPerPage : {1, 2, 6}) {
            std::vector<Account> paged;
            for (db::Pages pages(database, Account::table(), where, *columns, rowsPerPage); pages.next();)
                pages.read(Account::table(), &paged.emplace_back());
            EXPECT_EQ(codes(paged),
                      codes(database.all<Account>(where, order.isEmpty() ? "ID" : order + ", ID")))
                << order.text().toStdString() << " " << rowsPerPage;
        }
    }
    // A descending column or an expression gives no columns to page by, so callers have to check
    // the result before they use it.
    EXPECT_FALSE(db::Pages::orderOf(Account::table(), "Code DESC"));
    EXPECT_FALSE(db::Pages::orderOf(Account::table(), "upper(Code)"));
}

TEST_P(Statements, TheClockIsTheServersOrForAFileTheWorkstations)
{
    core::setClock(QDateTime({2001, 1, 1}, {12, 0}));
    const QDateTime stamp = database.now();
    // Put back before the checks, since core::now() below is meant to give the real time, and so
    // that later tests do not inherit the year 2001.
    core::setClock(std::nullopt);
    if (engine() == db::Engine::SQLite)
        EXPECT_EQ(stamp.date(), QDate(2001, 1, 1));
    else
        EXPECT_LT(qAbs(stamp.secsTo(core::now())), 60);
}

} // namespace
} // namespace shop
