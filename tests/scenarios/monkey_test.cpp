#include "app/sample/sample_company.h"
#include "books/company/new_company.h"
#include "books/records/company.h"
#include "books/records/journals.h"
#include "books/records/suite.h"
#include "core/clock.h"
#include "driver/widgets.h"
#include "driver/window_test.h"
#include "scenarios/busy_books.h"
#include "scenarios/monkey.h"
#include "suite/calling.h"
#include "suite/guarded_windows.h"
#include "suite/rights.h"
#include "suite/users.h"
#include "support/trial.h"

#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <unistd.h>

// With TARNE_TRIAL_TRACE set each step is printed, which shows the way to a crash or a hang.

namespace scenarios {
namespace {

using ui::Request;

constexpr std::array requests{Request::None,   Request::Insert, Request::Change,
                              Request::Delete, Request::Select, Request::View};
constexpr int stepsPerVisit = 30;
/// In each of the three companies: the long run's eight seeds take over 200,000 steps on each engine.
constexpr int stepsOfLongRun = 8'400;
/// A long run has so many seeds in a row, and each makes enough visits that together they bring every request
/// to every window.
constexpr std::size_t seedsOfLongRun = 8;
constexpr int secondsToHang = 300;

QVariant ofFrontWindow(const char* property)
{
    return driver::front() ? driver::front()->property(property) : QVariant();
}

/// What a front window asks of the window beneath it: adding or changing a record through a form, or deleting
/// one. Empty when it asks for none of these.
QString verbOf(const QWidget& window)
{
    const QString title = window.property("title").toString();
    if (title.startsWith("Record Will Be Added"))
        return "Insert";
    if (title.startsWith("Record Will Be Changed"))
        return "Change";
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return box && box->text().contains("delete the highlighted record") ? "Delete" : QString();
}

/// SUPER has every right. LOOKER may open the windows that have further rights, but has none of those, and
/// NOBODY has no right at all. SINGLE differs in one right from one of those two, the same right in every
/// window that names it: it has Access and that right alone, or every right but that one.
class Monkey : public support::OnBothEngines {
protected:
    Monkey()
    {
        core::setClock(QDateTime(QDate(2017, 3, 15), QTime(10, 0)));
        trial_["monkey_steps"] = 0;
    }
    ~Monkey() override
    {
        alarm(0);
        core::setClock(std::nullopt);
    }

    void addSupervisor() { suite::addUser(db, {.LoginID = "SUPER", .SecurityLevel = 3}, "secret"); }

    /// `start` sets the short runs on different windows.
    void roam(int start)
    {
        user_.signOn(scratch.location(), "SUPER").open([this](suite::Context& context) {
            context.db().observe([this](const db::Sql& sql) { watch(sql); });
        });
        const auto entities = db.all<books::KXEntity>();
        const auto& procedures = allProcedures();
        const std::size_t pairs = procedures.size() * requests.size();
        const std::size_t visitsPerSeed = (pairs + seedsOfLongRun - 1) / seedsOfLongRun;
        std::size_t number = start + qEnvironmentVariableIntValue("TARNE_TRIAL_SEED") * visitsPerSeed;
        const std::size_t end = number + support::Trial::sized(0, static_cast<int>(visitsPerSeed));
        const bool isShort = support::Trial::sized(true, false);
        for (int visits = 0;
             trial_["monkey_steps"] < support::Trial::sized(800, stepsOfLongRun) || number < end; ++visits) {
            // A prime stride comes to every pair once before it repeats any.
            const std::size_t pair = number++ * 7919 % pairs;
            const Procedure& procedure = procedures[pair / requests.size()];
            Request request = requests[pair % requests.size()];
            // A short run has too few visits to come upon a form in view, or a user who lacks a right, by the
            // odds of a long one.
            if (isShort && procedure.isForm && visits % 2 == 0)
                request = Request::View;
            const auto logins =
                isShort ? std::vector{"SUPER", "SINGLE", "SINGLE", "LOOKER", "NOBODY"}
                        : std::vector{"SUPER", "SUPER", "SUPER", "SINGLE", "SINGLE", "LOOKER", "NOBODY"};
            visit(procedure, request, logins[choose_(static_cast<int>(logins.size()))]);
            // An entity may be given other earnings accounts, but the audit knows a past year's roll only by
            // the present ones.
            for (const books::KXEntity& entity : entities) {
                if (db.find<books::KXEntity>(entity.EntityID))
                    db.put(entity);
            }
        }
        trial_.audit(db, "At the end");
    }

private:
    /// Sets the users afresh, since the last visit may have changed them or their rights.
    void signOn(const QString& login)
    {
        db.transact([&] {
            if (!db.find<books::KXUser>(login))
                suite::addUser(db, {.LoginID = login}, "secret");
            db.execute(db::Sql("UPDATE KXUser SET SecurityLevel = ? WHERE LoginID = ?",
                               login == "SUPER" ? 3 : 1, login));
            db.removeAll<books::KXUserRights>(db::is(&books::KXUserRights::LoginID, login));
            for (const suite::GuardedWindow& window : suite::guardedWindows()) {
                if (login == "LOOKER" && window.rightsList.contains('|'))
                    db.insert(
                        books::KXUserRights{.LoginID = login, .AccessName = window.accessName, .Granted = 1});
                if (login == "SINGLE")
                    db.insert(
                        books::KXUserRights{.LoginID = login,
                                            .AccessName = window.accessName,
                                            .Granted = static_cast<int>(singleRights(window.rightsList))});
            }
        });
        user_.changeLogin([&](suite::Login& signedOn) {
            signedOn.CurrentLogin = login;
            signedOn.CurrentLevel = login == "SUPER" ? 3 : 1;
            signedOn.CurrentSiteID = "HQ";
            signedOn.CurrentPeriod = period;
        });
    }

    /// The rights of SINGLE in a window with this list.
    std::uint32_t singleRights(const QString& rightsList) const
    {
        const QStringList items = rightsList.split('|');
        std::uint32_t bits = 0;
        for (int position = 0; position < std::min<int>(items.size(), 32); ++position) {
            const bool isSingle = items[position].trimmed() == single_;
            if (position == 0 ? !(isSingle && !singleGranted_) : isSingle == singleGranted_)
                bits |= std::uint32_t(1) << position;
        }
        return bits;
    }

    /// Picks the right that SINGLE is to differ in, among those of the window, once a visit has shown them.
    void chooseSingleRight(const Procedure& procedure)
    {
        QStringList rights = rightsSeen_.value(procedure.name);
        if (rights.isEmpty()) {
            const auto& windows = suite::guardedWindows();
            rights = windows[choose_(static_cast<int>(windows.size()))].rightsList.split('|');
        }
        rights.removeIf([](const QString& right) { return right.trimmed().isEmpty(); });
        single_ = rights.isEmpty() ? "Access" : rights[choose_(static_cast<int>(rights.size()))].trimmed();
        singleGranted_ = choose_(2) == 0;
    }

    void visit(const Procedure& procedure, Request request, const QString& login)
    {
        login_ = login;
        if (login == "SINGLE")
            chooseSingleRight(procedure);
        signOn(login);
        trail_.clear();
        const QStringList before = guardedRows(procedure);
        const QString single =
            login != "SINGLE" ? QString()
                              : QString(" (only %1 %2)").arg(singleGranted_ ? "with" : "without", single_);
        note(QString("%1%2 calls %3 with request %4")
                 .arg(login, single, procedure.name)
                 .arg(static_cast<int>(request)));
        user_.open([&, request] { call(procedure, request, choose_); });

        const auto [rights, accessName] = driver::onWindowThread([] {
            return std::pair{ofFrontWindow("rightsList").toStringList(),
                             ofFrontWindow("accessName").toString()};
        });
        if (!rights.isEmpty())
            rightsSeen_[procedure.name] = rights;
        // The rights of a form guard only the lists in it. Its own record is guarded by whoever calls it.
        const bool isList = !procedure.isForm && !procedure.name.startsWith('F');
        const bool onlyLooks =
            login == "LOOKER" || (login == "SINGLE" && singleGranted_ && single_ == "Access");
        const bool mayNotWrite =
            (procedure.isForm && request == Request::View) || (isList && onlyLooks && rights.size() > 1);
        require(rights.isEmpty() || (suite::rightsOf(db, login, accessName) & 1) != 0,
                "A window opened without the right");
        workWindows();
        if (mayNotWrite) {
            const QStringList after = guardedRows(procedure);
            require(after == before, "The books changed" + support::differenceOf(before, after));
        }
    }

    void workWindows()
    {
        for (int steps = 1; steps < stepsPerVisit && driver::onWindowThread(driver::front); ++steps) {
            if (const QString message = frontMessage(); !message.isEmpty())
                read(message);
            else if (steps == 1)
                ++trial_["monkey_windows"];
            note(doAnything(choose_));
            checkFrontIsAllowed();
        }
        for (const QString& message : closeEverything().messages)
            read(message);
        for (const QString& statement : std::exchange(writesInView_, {}))
            require(false, "A window that only shows ran " + statement);
    }

    /// A form that adds or changes, or the question before a delete, may come up only where the window
    /// beneath it has that right and is not showing a record. It is asked once for each window that comes to
    /// the front.
    void checkFrontIsAllowed()
    {
        struct Asked {
            QString verb;
            QString accessName;
            QStringList rights;
            bool overView = false;
        };
        const Asked asked = driver::onWindowThread([this] {
            QWidget* window = driver::front();
            if (!window || window == lastFront_)
                return Asked{};
            lastFront_ = window;
            const QWidget* beneath = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            if (!beneath)
                return Asked{};
            return Asked{verbOf(*window), beneath->property("accessName").toString(),
                         beneath->property("rightsList").toStringList(),
                         beneath->property("title").toString() == "View Record"};
        });
        if (asked.verb.isEmpty())
            return;
        require(!asked.overView, asked.verb + " was offered in a window that only shows");
        // A window with two lists may name a right for each, as Insert and Insert2.
        const auto named = [&](const QString& right) { return right.trimmed() == asked.verb; };
        const auto similar = [&](const QString& right) { return right.contains(asked.verb); };
        if (std::ranges::count_if(asked.rights, named) != 1 ||
            std::ranges::count_if(asked.rights, similar) != 1)
            return;
        const auto position = std::ranges::find_if(asked.rights, named) - asked.rights.begin();
        require((suite::rightsOf(db, login_, asked.accessName) >> position & 1) != 0,
                asked.verb + " was offered without the right in " + asked.accessName);
    }

    /// Runs on the windows' thread.
    void watch(const db::Sql& sql)
    {
        static const QRegularExpression writes("^\\s*(INSERT|UPDATE|DELETE)");
        if (!sql.text().contains(writes))
            return;
        ++trial_["monkey_writes"];
        if (ofFrontWindow("title") == "View Record" && !makesApprovalRowsInView(sql))
            writesInView_ << sql.text();
    }

    /// OK in a view of a general or a system journal makes the journal's approval rows anew.
    static bool makesApprovalRowsInView(const db::Sql& sql)
    {
        static const QStringList forms{"fJournalHdr", "fSystemJournalHdr"};
        return forms.contains(ofFrontWindow("accessName").toString()) &&
               sql.text().contains(books::GLTrHdrApproval::table().name + " ");
    }

    /// What only a user with the right may change. A supervisor sets rights from any window, a window may
    /// draw an id for its scratch rows, and the entity list opens two windows that have no rights of their
    /// own.
    QStringList guardedRows(const Procedure& procedure)
    {
        QStringList free{"KXUserRights", "Counter"};
        if (procedure.name == "FJOURNALHDR" || procedure.name == "FSYSTEMJOURNALHDR")
            free << books::GLTrHdrApproval::table().name;
        if (!procedure.isForm && procedure.name.startsWith("TKXENTIT"))
            free << books::KXCompanyInfo::table().name << books::KXEntConfig::table().name;
        QStringList rows = support::allRows(db);
        rows.removeIf([&](const QString& row) { return free.contains(row.left(row.indexOf('|'))); });
        return rows;
    }

    void read(const QString& message)
    {
        trail_ << "(" + message.left(100).simplified() + ")";
        require(!tellsOfDefect(message), message.left(600));
    }

    void note(const QString& step)
    {
        alarm(secondsToHang);
        ++trial_["monkey_steps"];
        trail_ << step;
        if (qEnvironmentVariableIsSet("TARNE_TRIAL_TRACE"))
            std::cerr << step.toStdString() << std::endl;
    }

    void require(bool holds, const QString& otherwise)
    {
        trial_.require(holds, otherwise + "\nafter: " + trail_.join("; "));
    }

protected:
    support::ScratchDatabase scratch{engine(), books::schema()};
    db::Database& db = *scratch;
    int period = 3;

private:
    support::Trial trial_{engine(), "monkey_failures"};
    const Chooser choose_ = [this](int count) { return trial_.between(0, count - 1); };
    QStringList trail_;
    QStringList writesInView_;
    QString login_;
    QString single_;
    bool singleGranted_ = false;
    QMap<QString, QStringList> rightsSeen_;
    QPointer<QWidget> lastFront_;
    driver::User user_;
};
ON_BOTH_ENGINES(Monkey);

TEST_P(Monkey, BreaksNothingInBusyBooks)
{
    support::Company company(db);
    addSupervisor();
    makeBusy(company);
    roam(0);
}

TEST_P(Monkey, BreaksNothingInTheSampleCompany)
{
    app::createSampleCompany(db, {.LoginID = "SUPER", .SecurityLevel = 3}, "secret");
    period = 15;
    roam(200);
}

TEST_P(Monkey, BreaksNothingInANewCompany)
{
    addSupervisor();
    books::createCompany(db, {"PT Contoh", "IDR", "USD", 15'500, QDate(2017, 1, 1), "SUPER"});
    roam(100);
}

} // namespace
} // namespace scenarios
