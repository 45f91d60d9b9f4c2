/*
 * Builds a scratch database from the books' schema and checks that its own catalogue and the
 * record descriptions say the same. Each column on either side is boiled down to one string, and
 * the two lists are compared in any order. The test asks the database for its views and tables,
 * walks the schema's records, and sends each to the view or the table comparison by whether its
 * name is among the views. At the end the names themselves are compared, in both directions.
 */
#include "books/schema/schema.h"
#include "support/scratch_database.h"

#include <QRegularExpression>

namespace {

using core::Type;

/// A column in words, so that a difference can be read off the failure: "code character varying 100 key".
QString describe(const QString& name, const QString& type, int width, bool key, bool nullable)
{
    return QString("%1 %2 %3%4%5")
        .arg(name.toLower(), type.toLower())
        .arg(width)
        .arg(key ? " key" : "", nullable ? " null" : "");
}

class Records : public support::OnBothEngines {
protected:
    bool onSqlite() const { return engine() == db::Engine::SQLite; }

    /// Lower-case names, without the database layer's own bookkeeping.
    std::vector<QString> stored(bool views)
    {
        // LIKE ignores ASCII case in SQLite but not in PostgreSQL, hence the lower-case pattern in
        // the second query. The 'sqlite%' filter drops SQLite's internal tables, which no record
        // describes.
        return scratch->values<QString>(
            onSqlite()
                ? db::Sql(
                      "SELECT lower(name) FROM sqlite_schema WHERE type = ? AND name NOT LIKE 'Tarne%' AND name NOT LIKE 'sqlite%'",
                      views ? "view" : "table")
                : db::Sql(
                      "SELECT table_name FROM information_schema.tables WHERE table_schema = 'dba' AND table_type = ? AND table_name NOT LIKE 'tarne%'",
                      views ? "VIEW" : "BASE TABLE"));
    }

    QString storageType(Type type) const
    {
        // SQLite's spelling comes first, PostgreSQL's second. A type without an entry makes at()
        // throw, so a new core::Type needs a line here before a record can use it.
        static const std::map<Type, std::pair<QString, QString>> spellings = {
            {Type::Flag, {"integer", "integer"}},
            {Type::Integer, {"integer", "integer"}},
            {Type::Rate, {"real", "double precision"}},
            {Type::Amount, {"integer", "numeric"}},
            {Type::Text, {"text", "character varying"}},
            {Type::Date, {"text", "date"}},
            {Type::Time, {"text", "time without time zone"}},
            {Type::Stamp, {"text", "timestamp without time zone"}},
        };
        return onSqlite() ? spellings.at(type).first : spellings.at(type).second;
    }

    /// Each column's name, type, width, whether it is part of the key, and whether it takes NULL.
    db::Cursor catalogue(const QString& table)
    {
        // pk is the column's place in the key counted from 1, or 0 outside it, so pk > 0 is the
        // flag. The width is a constant 0 here; checkedWidth supplies the real one.
        if (onSqlite())
            return scratch->query(
                {R"(SELECT name, type, 0, pk > 0, NOT "notnull" FROM pragma_table_info(?))", table});
        // information_schema.columns lists views as well, so both comparisons can use this. The
        // subquery counts the primary indexes that contain the column, which gives 1 or 0;
        // to_regclass looks the bare name up on the search path.
        return scratch->query({R"(
            SELECT column_name, data_type, character_maximum_length,
                (SELECT count(*) FROM pg_index i
                 WHERE i.indrelid = to_regclass(table_name) AND i.indisprimary AND ordinal_position = ANY (i.indkey)),
                CASE is_nullable WHEN 'YES' THEN 1 ELSE 0 END
            FROM information_schema.columns WHERE table_schema = 'dba' AND table_name = lower(?))",
                               table});
    }

    /// SQLite keeps a width only as a check.
    int checkedWidth(const QString& table, const QString& column)
    {
        const auto definition =
            scratch->value<QString>({"SELECT sql FROM sqlite_schema WHERE name = ?", table});
        // A check such as length("Code") <= 100 yields 100, with or without the quotes. Without a
        // match the captured text is empty and toInt gives 0, which agrees with a maxLength of 0.
        return QRegularExpression(QString(R"(length\("?%1"?\) <= (\d+))").arg(column))
            .match(definition)
            .captured(1)
            .toInt();
    }

    void expectTableAgrees(const db::Table& table)
    {
        std::vector<QString> inRecord;
        for (const db::Column& column : table.columns) {
            // Dates, times and stamps must take NULL even where the record does not set
            // noneIsNull.
            const bool isMoment =
                column.type == Type::Date || column.type == Type::Time || column.type == Type::Stamp;
            inRecord.push_back(describe(column.name, storageType(column.type), column.maxLength, column.isKey,
                                        column.noneIsNull || isMoment));
        }
        std::vector<QString> inDatabase;
        for (db::Cursor row = catalogue(table.name); row.next();) {
            const auto name = row.get<QString>(0);
            const int width = onSqlite() ? checkedWidth(table.name, name) : row.get<int>(2);
            inDatabase.push_back(
                describe(name, row.get<QString>(1), width, row.get<bool>(3), row.get<bool>(4)));
        }
        EXPECT_THAT(inDatabase, testing::UnorderedElementsAreArray(inRecord));
    }

    /// A view has no declared keys or widths, and only PostgreSQL knows the types of its expressions.
    void expectViewAgrees(const db::Table& view)
    {
        std::vector<QString> inRecord;
        for (const db::Column& column : view.columns)
            inRecord.push_back(column.name.toLower() + ' ' + (onSqlite() ? "" : storageType(column.type)));
        std::vector<QString> inDatabase;
        for (db::Cursor row = catalogue(view.name); row.next();) {
            // PostgreSQL widens sums and counts of integers to bigint, which a record still calls
            // an integer.
            const QString type = row.get<QString>(1).replace("bigint", "integer");
            inDatabase.push_back(row.get<QString>(0).toLower() + ' ' + (onSqlite() ? "" : type));
        }
        EXPECT_THAT(inDatabase, testing::UnorderedElementsAreArray(inRecord));
    }

    support::ScratchDatabase scratch{engine(), books::schema()};
};
ON_BOTH_ENGINES(Records);

TEST_P(Records, AgreeWithTheSchema)
{
    const std::vector<QString> views = stored(true);
    std::vector<QString> inDatabase = stored(false);
    inDatabase.insert(inDatabase.end(), views.begin(), views.end());

    std::vector<QString> withRecord;
    for (const db::Table* table : books::schema().tables) {
        SCOPED_TRACE(table->name.toStdString());
        withRecord.push_back(table->name.toLower());
        // A record missing from the database is taken for a table, and fails there against an
        // empty catalogue.
        if (std::ranges::count(views, withRecord.back()) > 0)
            expectViewAgrees(*table);
        else
            expectTableAgrees(*table);
        EXPECT_FALSE(table->keyColumns().empty());
        EXPECT_NO_THROW(scratch->query(*table, {}).next());
    }
    EXPECT_THAT(inDatabase, testing::UnorderedElementsAreArray(withRecord));
}

} // namespace
