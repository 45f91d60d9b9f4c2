/*
 * Declares two records, the schema that creates their tables, and a fixture that gives each test a
 * scratch database built from it. A record's table() and the SQL in schema() describe the same
 * columns, so a change to a name, a width or whether NULL is allowed belongs in both.
 */
#pragma once

#include "support/scratch_database.h"

// A small schema with every type, and every kind of key and reference.

namespace shop {

using db::Decimal;
using db::Sql;

struct Currency {
    QString CurrencyID;
    QString Description;

    static const db::Table& table()
    {
        using R = Currency;
        static const db::Table table{"Currency",
                                     "Currency",
                                     "currencies",
                                     {COLUMN(CurrencyID).key().width(3), COLUMN(Description).width(40)}};
        return table;
    }
};

// Stored as a number. Debit is 0, which is also the column's default, so reordering the names
// would change what stored rows mean.
enum class Side { Debit, Credit };

// Tests fill this by position, so the order of the fields matters.
struct Account {
    int ID = 0;
    QString Code;
    QString CurrencyID;
    Decimal Balance;
    double Rate = 0;
    Side Order = Side::Debit;
    QDate Opened;
    QTime Cutoff;
    QDateTime Changed;
    bool Blocked = false;

    bool operator==(const Account&) const = default;

    static const db::Table& table()
    {
        using R = Account;
        static const db::Table table{"Account",
                                     "Account",
                                     "accounts",
                                     {COLUMN(ID).key(), COLUMN(Code).width(10),
                                      COLUMN(CurrencyID).width(3).nullable(), COLUMN(Balance), COLUMN(Rate),
                                      COLUMN(Order), COLUMN(Opened), COLUMN(Cutoff), COLUMN(Changed),
                                      COLUMN(Blocked)}};
        return table;
    }
};

// Currency comes first because Account refers to it. The apostrophe in the comment on ID opens no
// string, so code that takes the script apart must recognise comments.
inline db::Schema schema()
{
    return {{{1, R"(
        CREATE TABLE Currency (CurrencyID TEXT(3) NOT NULL PRIMARY KEY, Description TEXT(40) NOT NULL);
        CREATE TABLE Account (
            ID INTEGER NOT NULL PRIMARY KEY, -- isn't it?
            Code TEXT(10) NOT NULL UNIQUE,
            CurrencyID TEXT(3) REFERENCES Currency ON DELETE RESTRICT,
            Balance AMOUNT NOT NULL DEFAULT 0,
            Rate RATE NOT NULL DEFAULT 0,
            "Order" INTEGER NOT NULL DEFAULT 0,
            Opened DATE, Cutoff TIME, Changed STAMP,
            Blocked FLAG NOT NULL DEFAULT 0
        );
    )"}},
            {&Currency::table(), &Account::table()}};
}

class Shop : public support::OnBothEngines {
protected:
    // Has to stay ahead of database, which binds to its content: members are initialised in the
    // order of their declaration.
    support::ScratchDatabase scratch{engine(), schema()};
    db::Database& database = *scratch;
};

} // namespace shop
