/*
 * Keeps the score of a seeded trial and compares whole databases as text. Failed checks and audit
 * breaches alike pass through require, which counts them among the figures that the destructor
 * prints. The comparison of two databases relies on both row lists being sorted the same way.
 */
#include "support/trial.h"

#include "support/audit.h"

#include <gtest/gtest.h>

#include <iostream>

namespace support {
namespace {

int seed()
{
    return qEnvironmentVariableIntValue("TARNE_TRIAL_SEED");
}

/// One statement, since a trial asks some thousand times.
QString selectAllRows(db::Database& db)
{
    const auto stored = db.values<QString>(db.engine() == db::Engine::SQLite
                                               ? "SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"
                                               : "SELECT tablename FROM pg_tables WHERE schemaname = 'dba'");
    QString select = "SELECT 'Counter|' || Name || '|' || LastID FROM TarneCounter";
    for (const db::Table* table : db.tables()) {
        // A table that is declared but not stored would make the whole statement fail, so it is
        // left out.
        if (std::ranges::find(stored, table->name.toLower()) == stored.end())
            continue;
        select += " UNION ALL SELECT '" + table->name + "'";
        for (const db::Column& column : table->columns) {
            const QString shown = column.sqlName() + (column.type == core::Type::Stamp ? " IS NULL" : "");
            // Without coalesce a single NULL would turn the whole concatenated row into NULL. NULL
            // and empty text therefore look alike here.
            select += " || '|' || coalesce(CAST(" + shown + " AS TEXT), '')";
        }
        select += " FROM " + table->name;
    }
    return select;
}

} // namespace

// Twice the seed plus the engine keeps the engines on different dice: if they count as 0 and 1,
// seed 3 gives 6 and 7, and seed 4 gives 8 and 9. The violations figure is entered at once, so it
// is printed even when it stays 0.
Trial::Trial(db::Engine engine, QString violations)
    : prefix_(engine == db::Engine::PostgreSQL ? "pg_" : ""), violations_(std::move(violations)),
      random_(2 * seed() + static_cast<int>(engine)), figures_{{violations_, 0}}
{
}

Trial::~Trial()
{
    for (const auto& [name, value] : figures_)
        std::cout << (prefix_ + name).toStdString() << ' ' << value << std::endl;
}

int Trial::sized(int shortRun, int longRun)
{
    return qEnvironmentVariableIsEmpty("TARNE_SOAK") ? shortRun : longRun;
}

bool Trial::require(bool holds, const QString& otherwise)
{
    if (!holds) {
        ++figures_[violations_];
        ADD_FAILURE() << otherwise.toStdString() << " (TARNE_TRIAL_SEED=" << seed() << ')';
    }
    return holds;
}

void Trial::audit(db::Database& db, const QString& when)
{
    for (const QString& breach : support::audit(db))
        require(false, when + ": " + breach);
}

QStringList allRows(db::Database& db)
{
    // Built from the first database passed in and reused for the rest of the process, so later
    // databases need the same tables.
    static const db::Sql select(selectAllRows(db));
    const auto found = db.values<QString>(select);
    QStringList rows(found.begin(), found.end());
    rows.sort();
    return rows;
}

QString differenceOf(const QStringList& expected, const QStringList& found)
{
    QStringList missing;
    QStringList extra;
    // Duplicates count: a row expected twice but found once is missing once.
    std::ranges::set_difference(expected, found, std::back_inserter(missing));
    std::ranges::set_difference(found, expected, std::back_inserter(extra));
    return "\nmissing: " + missing.mid(0, 4).join("\n  ") + "\nextra: " + extra.mid(0, 4).join("\n  ");
}

} // namespace support
