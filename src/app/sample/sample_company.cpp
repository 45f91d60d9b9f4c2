/*
 * Turns empty books into the sample company inside a single transaction. The supervisor is added
 * first, and the Sample made from that login is handed to the later steps, which take the
 * database, the present period and the logins from it. Masters come before the journals and
 * vouchers that draw on them, and the statement figures are computed after both, so that they
 * reflect what was booked.
 */
#include "app/sample/sample_company.h"

#include "app/sample/sample.h"
#include "books/company/new_company.h"
#include "core/clock.h"
#include "db/migration.h"
#include "suite/guarded_windows.h"
#include "suite/module_defaults.h"
#include "suite/rights.h"
#include "suite/settings.h"
#include "suite/sign_on.h"
#include "suite/users.h"

namespace app {
namespace sample {

QStringList Sample::logins() const
{
    // A supervisor whose login is CLERK, ANI or BUDI would stand here twice. With ANI as
    // supervisor the list has three logins instead of four.
    QStringList all = QStringList{supervisor, clerk} + approvers;
    all.removeDuplicates();
    return all;
}

books::GLCOA Sample::account(const QString& number, const QString& entity) const
{
    return db.first<books::GLCOA>(db::is(&books::GLCOA::Code, entity + '.' + number)).value();
}

QDate Sample::day(int period, int dayOfMonth) const
{
    // Day 1 adds nothing to the start date. If today is the 10th, day 15 of the present period
    // gives the 10th, while day 15 of an earlier period stays the 15th.
    const QDate date = db.get<books::KXPeriod>(period).StartDate.addDays(dayOfMonth - 1);
    return period == currentPeriod ? std::min(date, core::today()) : date;
}

} // namespace sample

namespace {

const QStringList dailyWindows{"TJournalHdr",      "fJournalHdr", "fJournalDetail",  "BrowseGLTrCCDtl",
                               "TBalanceSum",      "TSubLedger",  "TJournalSummary", "TCCSummary",
                               "TCCSUmmaryDetail", "SetDefault"};

void grant(db::Database& db, const QString& login, const QStringList& windows, const QStringList& withheld)
{
    for (const suite::GuardedWindow& window : suite::guardedWindows()) {
        // A window outside the list gets no rights record here, which is not the same as a record
        // with no bits set.
        if (!windows.contains(window.accessName))
            continue;
        // A right's place in the window's list is its bit, so a list may hold at most 32 rights.
        // Of three rights with the second withheld, bits 0 and 2 are set, which makes 5.
        std::uint32_t bits = 0;
        const QStringList rights = window.rightsList.split('|');
        for (int position = 0; position < rights.size(); ++position)
            bits |= withheld.contains(rights[position]) ? 0U : 1U << position;
        suite::storeRights(db, login, window.accessName, window.rightsList, bits);
    }
}

void addStaff(const sample::Sample& books, const QString& password)
{
    const std::pair<QString, QString> staff[] = {{sample::clerk, "Citra Lestari"},
                                                 {sample::approvers[0], "Ani Wijaya"},
                                                 {sample::approvers[1], "Budi Santoso"}};
    for (const auto& [login, name] : staff) {
        // The supervisor was added before the company was created. A staff entry with the same
        // login is passed over, grants included, so it keeps the supervisor's name and rights.
        if (login == books.supervisor)
            continue;
        suite::addUser(books.db, {.LoginID = login, .Name = name, .EnterEntity = true}, password);
        if (login == sample::clerk)
            grant(books.db, login, dailyWindows, {"Post/Unpost", "Post", "Approve", "Restrict ChangeNo"});
        else
            grant(books.db, login, dailyWindows + QStringList{"TApproval", "TPostJournals"}, {});
    }
}

/// The defaults are kept per login, so that the sample leaves this machine's own alone.
void prepareDesks(const sample::Sample& books)
{
    suite::SETCONFIG(books.db, "RUV_UserLimited", "1");
    for (const QString& name : books.logins()) {
        const suite::Login login{
            .CurrentLogin = name, .CurrentSiteID = "HQ", .CurrentPeriod = books.currentPeriod};
        suite::rememberPlace(books.db, login);
        suite::storeDefaults(books.db, login, {"GJ", "MAIN", "D", "2"});
    }
}

} // namespace

QString createSampleCompany(db::Database& db, const books::KXUser& supervisor, const QString& password)
{
    return db.transact([&] {
        // As any first start's write: a failed first start elsewhere must not take tables away under it.
        db::holdTablesLock(db);
        const QDate today = core::today();
        // Period 1 is January of last year, so in March the present period is 12 + 3 = 15. This
        // must agree with the firstMonth given below.
        const sample::Sample books{db, suite::addUser(db, supervisor, password).LoginID, 12 + today.month()};
        books::createCompany(db, {.name = "PT Nusa Niaga",
                                  .firstCurrency = "IDR",
                                  .secondCurrency = "USD",
                                  .rate = 15'500,
                                  .firstMonth = QDate(today.year() - 1, 1, 1),
                                  .supervisor = books.supervisor});
        addStaff(books, password);
        sample::addMasters(books);
        sample::addTemplates(books);
        sample::addStatements(books);
        sample::addJournals(books);
        sample::addVouchers(books);
        sample::computeStatements(books);
        prepareDesks(books);
        return books.supervisor;
    });
}

} // namespace app
