// How long a user waits in the program itself, on small books and on large ones.

#include "generated_books.h"
#include "run.h"

#include "app/program.h"
#include "books/records/accounts.h"
#include "books/records/approval.h"
#include "books/records/journals.h"
#include "core/clock.h"
#include "driver/user.h"
#include "driver/widgets.h"
#include "suite/users.h"
#include "vanto/inquiry/exports.h"

#include <QAction>
#include <QApplication>
#include <QTableView>

namespace bench {
namespace {

using namespace books;
using db::Sql;

constexpr int period = 1;
constexpr int visits = 15;
constexpr int linesEntered = 10;
/// One of those that the generated journals leave alone.
constexpr int ledgerAccount = 8;
const QString password = "benchmark";

/// Nine journals in ten are posted, and the last tenth waits for the user's approval. The ledger's account
/// is given the same 200 lines whatever the size of the books.
void prepare(GeneratedBooks& books)
{
    db::Database& db = books.db();
    const int approved = books.journals() / 10 * 9;
    db.transact([&] {
        suite::addUser(db, {.LoginID = GeneratedBooks::login, .Name = "Super", .SecurityLevel = 3}, password);
        db.insert(KXApprovalSet{.AppSetID = "ONE"});
        db.insert(KXApprovalSetDtl{.AppSetID = "ONE", .AppSetDtlID = 1});
        db.insert(KXApprovalSetUsers{.AppSetDtlID = 1, .LoginID = GeneratedBooks::login});
        db.execute(
            "UPDATE GLJournalType SET Role_ = '0', EDIT_ = 1, AppSetID = 'ONE' WHERE JournalType = 'GJ'");
        db.execute(Sql("UPDATE GLTRDtl SET COAID = ?, Code = ? "
                       "WHERE SiteID = ? AND GLTRSys <= 400 AND GLDetSys = 4 AND EntityID = '01'",
                       ledgerAccount, db.get<GLCOA>(ledgerAccount).Code, GeneratedBooks::site));
        db.execute(Sql("UPDATE GLTRHdr SET Approved = 0 WHERE GLTRSys > ?", approved));
        db.execute(Sql("INSERT INTO GLTrHdrApproval (SiteID, GLTRsys, ApproverNo, ApproverID, Approved) "
                       "SELECT SiteID, GLTRSys, 1, ?, Approved FROM GLTRHdr",
                       GeneratedBooks::login));
    });
    books.settle();
    require(GL_BatchPostJournal(db, books.range(period), false).done == approved,
            "Not every approved journal was posted.");
    books.settle();
    books.disconnect();
}

/// Notices when a list paints rows.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }

    bool hasSeenRows = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* list = qobject_cast<QTableView*>(receiver->parent());
            hasSeenRows |= list && receiver == list->viewport() && list->model()->rowCount() > 0;
        }
        return false;
    }
};

/// The seconds that each thing took, on every visit.
using Waits = std::map<QString, std::vector<double>>;

/// One run of the program, from its start to its end. Each has a new connection, with nothing in its cache.
class Visit {
public:
    Visit(const GeneratedBooks& books, Waits& waits) : books_(books), waits_(waits) {}

    ~Visit()
    {
        // No window may be open when the books close.
        user_.reset();
        driver::step([this] {
            workplace_.reset();
            watch_.reset();
        });
    }

    void run()
    {
        start();
        timeList("journal_list", [this] { menu("Journals"); });
        timeList("list_end", [this] { user_->key("End"); });
        require(user_->highlighted().contains(lastNumber()), "End did not reach the last journal.");
        user_->key("Home");
        time("entry", [this] { enterJournal(); });
        require(user_->highlighted().contains(remarks), "The journal was not saved.");
        timeList("list_by_date", [this] { user_->clickHeader("Date"); });
        timeList("list_by_date_end", [this] { user_->key("End"); });
        require(user_->highlighted().contains(remarks), "End did not reach the latest journal.");
        timeList("list_by_remarks", [this] { user_->clickHeader("Remarks"); });
        user_->closeWindow();

        timeWindow("pending_approvals", [this] { menu("Pending Approval"); });
        timeWindow("journal_summary", [this] { menu("Journal Summary"); });
        timeWindow("summary_balance", [this] { menu("Summary Balance"); });
        timeWindow("subsidiary_ledger",
                   [this] { user_->open([] { vanto::TSUBLEDGER(ledgerAccount, period); }); });
    }

private:
    static inline const QString remarks = "Entered by hand";

    void time(const QString& name, const std::function<void()>& work)
    {
        waits_[name].push_back(secondsOf(work));
    }

    void timeList(const QString& name, const std::function<void()>& show)
    {
        driver::step([this] { watch_ = std::make_unique<PaintWatch>(); });
        time(name, show);
        require(driver::onWindowThread([this] { return std::exchange(watch_, {})->hasSeenRows; }),
                name + " has painted no rows.");
    }

    void timeWindow(const QString& name, const std::function<void()>& open)
    {
        timeList(name, open);
        user_->closeWindow();
    }

    void start()
    {
        time("start", [this] {
            user_->open([this] { workplace_ = app::Workplace::enter(books_.location()); });
            user_->type("Login ID:", GeneratedBooks::login).type("Password:", password).press("OK");
        });
        require(workplace_ != nullptr, "The main window did not open.");
        user_->changeLogin([](suite::Login& login) {
            login.defaults.GLDefaultJournalType = "GJ";
            login.defaults.DefaultBatchID = "MAIN";
        });
    }

    void menu(const QString& text)
    {
        user_->open([text] {
            auto* action = driver::frontWindow().findChild<QAction*>(text);
            require(action != nullptr, "No menu has " + text + ".");
            action->trigger();
        });
    }

    /// Those entered on earlier visits come after the generated ones.
    QString lastNumber() const
    {
        const auto entered = static_cast<int>(waits_["entry"].size());
        return entered > 0 ? QString::asprintf("GJ1701%05d", entered)
                           : QString::asprintf("GJ1%08d", books_.journals());
    }

    void enterJournal()
    {
        user_->press("Insert").type("Remarks:", remarks);
        for (int line = 0; line < linesEntered; ++line) {
            // Assets and liabilities in rupiah, which need no cost center.
            const int account = 13 + line / 2 * 4 + line % 2;
            user_->press("Insert").type("Account Code:", QString::asprintf("01.%04d", account));
            user_->choose("Debit/Credit:", line % 2 == 0 ? "Debit" : "Credit");
            user_->type("Amount:", "250000").press("OK");
        }
        user_->press("OK");
    }

    const GeneratedBooks& books_;
    Waits& waits_;
    std::unique_ptr<app::Workplace> workplace_;
    std::unique_ptr<PaintWatch> watch_;
    std::optional<driver::User> user_{std::in_place};
};

void measureWindows(const Run& run)
{
    // The small books keep their size at any scale, or their lists would not fill a page.
    GeneratedBooks small(run.engine, 10'000);
    GeneratedBooks large(run.engine, std::max(10'000, run.scaled(1'000'000)));
    prepare(small);
    prepare(large);

    // They take turns, so that whatever else the machine is doing slows both alike.
    Waits inSmall;
    Waits inLarge;
    core::setClock(QDateTime(QDate(2017, 1, 30), QTime(10, 0)));
    const double peak = peakMegabytesOf([&] {
        for (int visit = 0; visit < visits; ++visit) {
            Visit(small, inSmall).run();
            Visit(large, inLarge).run();
        }
    });
    core::setClock({});

    for (const auto& [name, seconds] : inLarge) {
        run.report(name + "_small_ms", 1000 * medianOf(inSmall[name]));
        run.report(name + "_large_ms", 1000 * medianOf(seconds));
    }
    const auto growth = [&](const QString& name) {
        return medianOf(inLarge[name]) / medianOf(inSmall[name]);
    };
    run.report("list_growth",
               std::max({growth("journal_list"), growth("pending_approvals"), growth("journal_summary"),
                         growth("summary_balance"), growth("subsidiary_ledger")}));
    run.report("list_end_vs_open", medianOf(inLarge["list_end"]) / medianOf(inLarge["journal_list"]));
    run.report("entry_growth", growth("entry"));
    run.report("start_growth", growth("start"));
    run.report("ui_peak_mb", peak);
}

const Family windows("windows", measureWindows);

} // namespace
} // namespace bench
