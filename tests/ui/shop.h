/*
 * Supplies the window tests with a small database table, a host that answers for the surrounding
 * program, and a fixture that ties them to a simulated user. The fixture creates a scratch
 * database from the schema, then a host with its own connection to it, and tests open windows on
 * that host through `user`. Teardown goes the other way: user, host, database.
 */
#pragma once

#include "driver/rights_watch.h"
#include "driver/user.h"
#include "driver/window_test.h"
#include "ui/browse.h"
#include "ui/form.h"

// The frame is tested on a table of its own, with nothing of the ledger in it.

namespace shop {

// One row of the table. The defaults agree with those in the schema below, so a row inserted with
// few columns reads back like a fresh Article; Sold alone may be null.
struct Article {
    int Id = 0;
    QString Code;
    QString Name;
    core::Decimal Price;
    QDate Sold;
    QString Kind;
    bool Active = false;

    static const db::Table& table()
    {
        using R = Article;
        static const db::Table table{"Article",
                                     "Article",
                                     "articles",
                                     {COLUMN(Id).key(), COLUMN(Code).width(10), COLUMN(Name).width(40),
                                      COLUMN(Price), COLUMN(Sold), COLUMN(Kind).width(1), COLUMN(Active)}};
        return table;
    }
};

inline const db::Schema& schema()
{
    // Widths and names must agree with those in Article::table(). The unique index refuses a
    // second article with the same Code.
    static const db::Schema schema{{{1, R"(
        CREATE TABLE Article (Id INTEGER PRIMARY KEY, Code TEXT(10) NOT NULL, Name TEXT(40) NOT NULL DEFAULT '',
            Price AMOUNT NOT NULL DEFAULT 0, Sold DATE, Kind TEXT(1) NOT NULL DEFAULT '', Active FLAG NOT NULL DEFAULT 0);
        CREATE UNIQUE INDEX Article_Code ON Article (Code);
    )"}},
                                   {&Article::table()}};
    return schema;
}

// Grants every right, logs requests in `calls`, and keeps a single layout for all windows and
// lists, whatever their names, so the last one saved wins.
class Host : public ui::Host {
public:
    explicit Host(const db::Database& database) : database_(db::connectAgain(database)) {}

    db::Database& db() override { return *database_; }
    std::uint32_t rights(const QString&) override { return ~0U; }
    void editRights(const QString& name, const QStringList& list) override
    {
        calls << name + ':' + list.join('|');
    }
    void showHelp(const QString& name) override { calls << "help " + name; }
    void countWindow(const QString&, bool opens) override { calls << (opens ? "opened" : "closed"); }
    QString savedLayout(const QString&, const QString&) override { return layout; }
    void saveLayout(const QString&, const QString&, const QString& saved) override { layout = saved; }

    QStringList calls;
    QString layout;

private:
    std::unique_ptr<db::Database> database_;
};

class Test : public support::OnBothEngines {
protected:
    Test()
    {
        // These windows are none of the suite's.
        driver::step([] { driver::watchRights(false); });
        driver::step([this] { host = std::make_unique<Host>(*scratch); });
    }

    ~Test() override
    {
        // The user goes first, while the host its windows use still exists. The scratch database
        // is destroyed after this body, when the host's connection is already closed.
        userHolder_.reset();
        driver::step([this] { host.reset(); });
    }

    support::ScratchDatabase scratch{engine(), schema()};
    std::unique_ptr<Host> host;

private:
    std::unique_ptr<driver::User> userHolder_ = std::make_unique<driver::User>();

protected:
    // Must be declared after userHolder_, because members are initialised in the order of
    // declaration.
    driver::User& user = *userHolder_;
};

} // namespace shop
