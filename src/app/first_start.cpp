#include "app/first_start.h"

#include "app/sample/sample_company.h"
#include "books/company/new_company.h"
#include "core/clock.h"
#include "db/migration.h"
#include "suite/masters/new_password.h"
#include "suite/module_defaults.h"
#include "suite/settings.h"
#include "suite/sign_on.h"
#include "suite/users.h"
#include "suite/windows.h"
#include "ui/long_work.h"
#include "ui/translator.h"

#include <QLocale>

namespace app {
namespace {

using namespace suite::vocabulary;

/// What each choice of company gives; of about the same length, so that the window keeps its size.
const char* const sampleText =
    "A trading group with a closed year and a month under way, to look around in. Its "
    "clerk CLERK and its approvers ANI and BUDI get the same password.";
const char* const ownText =
    "Your own company, with the site HQ, the entity 01 and its special accounts, months "
    "from the first month to the end of the next year, and the journal types and batch "
    "of its first journals.";

class FirstStart : public Dialog {
public:
    FirstStart(suite::Context& context, const std::function<db::Database&()>& books)
        : Dialog(context, "FirstStart", "Welcome to Tarne"), books_(books)
    {
        widthsFrom(supervisor_);
        const Rule isOwn = [this] { return !wantsSample_; };
        setBody(Stack{
            paragraph("These books are empty. Choose a password for their supervisor, and a company."),
            group("Supervisor", supervisorFields()),
            group(
                "Company",
                // Both choices stay in sight, so that the window keeps its size and place when one is chosen.
                Stack{radios(wantsSample_, {{true, "The sample company"}, {false, "A new company"}}),
                      paragraph([this] { return QString(wantsSample_ ? sampleText : ownText); }),
                      pane(companyFields()).enabledWhen(isOwn)})});
        setButtons({}, Row{okButton(), cancelButton(), helpButton()});
    }

    const QString& supervisor() const { return company_.supervisor; }

private:
    Item supervisorFields()
    {
        Fields fields{{"Login ID:", entry(supervisor_.LoginID).upperCase().required()},
                      {"Name:", entry(supervisor_.Name)}};
        password_.addTo(*this, fields, "Password:");
        return fields;
    }

    Item companyFields()
    {
        Choices months;
        for (int month = 1; month <= 12; ++month)
            months.push_back({month, QLocale::c().monthName(month)});
        // A note shows data as it stands, so the program's own words beside the entries are translated here.
        const auto currency = [this](QString& id, const char* role) {
            return Row{entry(id).width(3).upperCase().required(),
                       note([role] { return ui::translated(role); })};
        };
        return Fields{
            {"Company Name:", entry(company_.name).width(50).required()},
            {"Currency 1:", currency(company_.firstCurrency, "The books are kept in this currency,")},
            {"Currency 2:", currency(company_.secondCurrency, "and every amount also in this one.")},
            {"Exchange Rate:", Row{entry(company_.rate, "@n18.4"), note([this] {
                                       return ui::translated("%1 for 1 %2")
                                           .arg(company_.firstCurrency, company_.secondCurrency);
                                   })}},
            {"First Month:", Row{dropList(month_, months),
                                 entry(year_, "@n_4").named("Year").check([this] { checkYear(); })}}};
    }

    void checkYear()
    {
        if (year_ < 1900 || year_ > 9000)
            refuse(warning("Type the year with its four digits."));
    }

    void complete() override
    {
        if (wantsSample_)
            createSample();
        else
            createOwn();
        Dialog::complete();
    }

    void createSample()
    {
        rehearse([this](db::Database& db) { suite::addUser(db, supervisor_, password_.text()); });
        company_.supervisor =
            ui::longWork(books_(), "Writing the sample company...", [this](db::Database& db) {
                return createSampleCompany(db, supervisor_, password_.text());
            });
    }

    void createOwn()
    {
        company_.firstMonth = QDate(year_, month_, 1);
        refusing([this] { books::checkCompany(company_); });
        rehearse([this](db::Database& db) { fillOwn(db); });
        db::Database& books = books_();
        books.transact([&] {
            // Another workstation's failed first start may be taking the books' tables away again; it waits
            // for this whole write, and then finds the supervisor, rather than each holding a table the
            // other needs.
            db::holdTablesLock(books);
            fillOwn(books);
        });
    }

    void fillOwn(db::Database& books)
    {
        company_.supervisor = suite::addUser(books, supervisor_, password_.text()).LoginID;
        books::createCompany(books, company_);
        const suite::Login login{.CurrentLogin = company_.supervisor, .CurrentPeriod = 1};
        suite::rememberPlace(books, login);
        // Kept in the books, as the sample's are, so that the machine's own stay as they are.
        suite::SETCONFIG(books, "RUV_UserLimited", "1");
        suite::storeDefaults(
            books, login,
            {.GLDefaultJournalType = books::generalJournalType, .DefaultBatchID = books::mainBatch});
    }

    /// What the books would refuse is what the user typed, and is told as a refusal.
    void refusing(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const core::Error& error) {
            refuse(warning(error.message()));
        }
    }

    /// Does the work in the window's own books and undoes it, so that the books are made only for work that
    /// they will take: a refusal then leaves nothing where there was nothing.
    void rehearse(const std::function<void(db::Database&)>& work)
    {
        struct Undone {};
        db::Database& own = db();
        refusing([&] {
            try {
                own.transact([&] {
                    work(own);
                    throw Undone{};
                });
            } catch (const Undone&) {
            }
        });
    }

    const std::function<db::Database&()>& books_;

    suite::KXUser supervisor_{
        .LoginID = "ADMIN", .SecurityLevel = suite::KXUser::supervisorLevel, .EnterEntity = true};
    suite::NewPassword password_;
    books::NewCompany company_{.firstCurrency = "IDR", .secondCurrency = "USD"};
    bool wantsSample_ = true;
    int month_ = core::today().month();
    int year_ = core::today().year();
};

} // namespace

std::optional<QString> firstStart(suite::Context& context, const std::function<db::Database&()>& books)
{
    FirstStart dialog(context, books);
    return dialog.run() == Response::Completed ? std::optional(dialog.supervisor()) : std::nullopt;
}

} // namespace app
