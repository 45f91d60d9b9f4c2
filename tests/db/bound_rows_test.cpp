#include "db/bound_rows.h"
#include "db/shop.h"

namespace shop {
namespace {

class BoundRowsTest : public Shop {};
ON_BOTH_ENGINES(BoundRowsTest);

// Every value comes back as it went in, whatever its text holds, and in the order of the rows.
TEST_P(BoundRowsTest, RowsReadBackExactlyInTheirOrder)
{
    struct Row {
        qint64 number;
        QString text;
        Decimal amount;
    };
    const std::vector<Row> rows{
        {0, "", Decimal()},
        {-1, "plain", Decimal::of("-0.0001")},
        {2'147'483'648, "\"quoted\" and \\ back", Decimal::of("12.3456")},
        {-9'000'000'000'000, "line\nbreak\ttab\x01", Decimal::of("-99999999999999.9999")},
        {7, "Rp 1.000 · ñ 日本", Decimal::of("922337203685477.5807")},
        {8, "trailing  ", Decimal::of("-922337203685477.5807")},
    };
    db::BoundRows bound(database);
    for (const Row& row : rows)
        bound.row() << row.number << row.text << row.amount;

    std::vector<Row> read;
    for (db::Cursor cursor = database.query(bound.query()); cursor.next();)
        read.push_back({cursor.get<qint64>(0), cursor.get<QString>(1), cursor.get<Decimal>(2)});
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(read[index].number, rows[index].number) << index;
        EXPECT_EQ(read[index].text, rows[index].text) << index;
        EXPECT_EQ(read[index].amount, rows[index].amount) << index;
    }
}

// The rows can feed a write and a condition, as posting uses them.
TEST_P(BoundRowsTest, RowsFeedAnInsertAndACondition)
{
    db::BoundRows accounts(database);
    for (int id = 1; id <= 3; ++id)
        accounts.row() << id << QString("A%1").arg(id) << Decimal::of("1.5") * id;
    database.execute(Sql("INSERT INTO Account (ID, Code, Balance) ?", accounts.query()));

    db::BoundRows chosen(database);
    chosen.row() << 3 << QString("A3");
    chosen.row() << 1 << QString("A1");
    EXPECT_EQ(database.value<Decimal>(
                  Sql("SELECT sum(Balance) FROM Account WHERE (ID, Code) IN (?)", chosen.query())),
              Decimal::of("6"));
}

// Rows of any width read back whole, and a file's connection refuses a text that is not in the rows' form
// rather than read some rows of it.
TEST_P(BoundRowsTest, WideRowsReadWholeAndBrokenTextFails)
{
    for (const int width : {1, 32, 33, 40}) {
        db::BoundRows bound(database);
        for (int row = 0; row < 3; ++row) {
            bound.row();
            for (int column = 0; column < width; ++column)
                bound << (column % 2 == 0 ? QString::number(row * 100 + column) : QString("t%1").arg(column));
        }
        db::Cursor cursor = database.query(bound.query());
        int rows = 0;
        for (; cursor.next(); ++rows) {
            EXPECT_EQ(cursor.get<QString>(0), QString::number(rows * 100)) << width;
            EXPECT_EQ(cursor.get<QString>(width - 1), width % 2 == 1 ? QString::number(rows * 100 + width - 1)
                                                                     : QString("t%1").arg(width - 1))
                << width;
        }
        EXPECT_EQ(rows, 3) << width;
    }

    if (engine() != db::Engine::SQLite)
        return;
    for (const char* broken : {"[[1,2],[3", "[[1,\"open]]", "[[1]]]", "[[1x]]", "[[\"\\q\"]]", "[1]"}) {
        EXPECT_THROW(
            {
                for (db::Cursor cursor = database.query(Sql("SELECT c0 FROM bound_rows(?)", QString(broken)));
                     cursor.next();)
                    ;
            },
            db::Error)
            << broken;
    }
}

// A file's connection computes upper() itself, A to Z alone, as the engine's own does; the server's folds
// every letter.
TEST_P(BoundRowsTest, UpperFoldsAToZAloneOnAFile)
{
    const QString longText = QString("ab").repeated(300);
    const struct {
        db::Value given;
        QString file;
        QString server;
    } cases[] = {
        {QString("gj-01 Zz"), "GJ-01 ZZ", "GJ-01 ZZ"},
        {QString("ñé and ß"), "ñé AND ß", "ÑÉ AND ß"},
        {QString(""), "", ""},
        {longText, longText.toUpper(), longText.toUpper()},
    };
    for (const auto& each : cases) {
        const QString expected = engine() == db::Engine::SQLite ? each.file : each.server;
        EXPECT_EQ(database.value<QString>(db::Sql("SELECT upper(?)", each.given)), expected);
    }
    EXPECT_EQ(database.value<QString>("SELECT coalesce(upper(NULL), 'none')"), "none");
}

} // namespace
} // namespace shop
