#include "app/command_line.h"
#include "app/program.h"
#include "app/sample/sample_company.h"
#include "app/translation_block.h"
#include "books/company/new_company.h"
#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_types.h"
#include "books/records/rates.h"
#include "books/schema/schema.h"
#include "core/clock.h"
#include "core/picture.h"
#include "db/migration.h"
#include "db/sqlite.h"
#include "driver/looks.h"
#include "driver/user.h"
#include "driver/widgets.h"
#include "suite/module_defaults.h"
#include "suite/settings.h"
#include "suite/users.h"
#include "support/matchers.h"
#include "support/scratch_database.h"
#include "ui/message.h"
#include "ui/translator.h"
#include "vanto/frame/exports.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

/// While it is set, a write to the books' write-ahead log finds the disk full.
std::atomic<bool> logIsFull = false;

} // namespace

/// SQLite writes through this, and finds it here before it looks in the C library.
extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset)
{
    if (logIsFull) {
        char target[4096];
        const ssize_t length =
            readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), target, sizeof target - 1);
        if (length > 4 && std::string_view(target, length).ends_with("-wal")) {
            errno = ENOSPC;
            return -1;
        }
    }
    return syscall(SYS_pwrite64, file, bytes, count, offset);
}

namespace app {
namespace {

using support::Says;
using testing::Contains;
using testing::IsSupersetOf;

TEST(Arguments, AWrongOneIsToldAndOpensNothing)
{
    const std::pair<QStringList, const char*> wrong[] = {
        {{"tarne", "--frobnicate"}, "Unknown option 'frobnicate'"},
        {{"tarne", "--database"}, "Missing value"},
        {{"tarne", "--database="}, "Missing value"},
        {{"tarne", "books.tarne"}, "--database"}};
    for (const auto& [arguments, reason] : wrong) {
        EXPECT_TRUE(parseCommandLine(arguments).isWrong);
        EXPECT_THAT(parseCommandLine(arguments).answer, Says(reason));
    }
    EXPECT_FALSE(parseCommandLine({"tarne", "--help"}).isWrong);
    const CommandLine good = parseCommandLine({"tarne", "--database", "my books"});
    EXPECT_EQ(good.books.address, "my books");
    EXPECT_EQ(good.answer, "");
}

TEST(Opening, BooksThatCannotBeOpenedAreToldAndLeftAlone)
{
    const auto errorOf = [](const QString& address) {
        return driver::onWindowThread([&] { return support::errorOf([&] { Workplace::enter({address}); }); });
    };
    const QString unreachable = errorOf("postgresql://ani:hunter2@127.0.0.1:1/books");
    EXPECT_THAT(unreachable, Says("127.0.0.1:1/books"));
    EXPECT_THAT(unreachable, testing::Not(Says("hunter2")));

    QTemporaryDir folder;
    QFile letter(folder.filePath("letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::ReadWrite));
    letter.write("Dear Sirs,");
    letter.flush();
    EXPECT_EQ(errorOf(letter.fileName()),
              QDir::toNativeSeparators(QFileInfo(letter.fileName()).absoluteFilePath()) +
                  " is not a Tarne database.");
    letter.seek(0);
    EXPECT_EQ(letter.readAll(), "Dear Sirs,");
}

TEST(Opening, WhatTheBooksLackIsToldInIndonesianToo)
{
    QStringList reasons;
    for (const int code : {11, 26, 1544, 4874})
        reasons << db::sqliteError(code, "disk trouble", "/books/pt.tarne").message();
    reasons << support::errorOf([] { db::isBlank({"/no/such/folder/pt.tarne"}); });
    // As when the server has stopped under an open window and the connection cannot be made again.
    reasons << support::errorOf([] { db::Database({"postgresql://ani@127.0.0.1:1/books"}); });
    // What the books refuse to store.
    const support::ScratchDatabase books(db::Engine::SQLite, books::schema());
    reasons << support::errorOf([&] { books->insert(books::KXCurrency{"RUPIAH", "Rupiah", "", "Rp"}); });
    reasons << support::errorOf([&] {
        books->insert(books::KXXRPeriod{7, QDate(2017, 1, 1), QDate(10000, 1, 1)});
    });
    // Each as its box shows it in the Indonesian windows.
    driver::step([] {
        ui::addTranslations(translationBlock());
        vanto::VANTOTRANSLATOR();
    });
    driver::User user;
    for (const QString& reason : reasons) {
        SCOPED_TRACE(reason.toStdString());
        user.open([&] { ui::tell({reason, "File Error", ui::Icon::Stop}); });
        const QString shown =
            driver::onWindowThread([] { return driver::front()->property("text").toString(); });
        EXPECT_NE(shown, reason);
        EXPECT_FALSE(shown.contains(QRegularExpression("\\b(cannot|the|is|at most|year)\\b")));
        user.answer("OK", QString(shown).replace('\n', '|'));
    }
    driver::step([] { ui::clearTranslations(); });
}

// The database's refusals name a row by its table's words, and the tables that still use it.
TEST(Opening, EveryTableThatARefusalNamesIsNamedInIndonesianToo)
{
    ui::addTranslations(translationBlock());
    vanto::VANTOTRANSLATOR();
    // Words that Indonesian has taken as they are.
    const QStringList same{"Bank", "Batch", "Voucher"};
    QStringList english;
    for (const db::Table* table : books::schema().tables) {
        if (same.contains(table->singular))
            continue;
        for (const QString& told :
             {table->singular + " X1 already exists.", "Currency X1 is used by " + table->plural + '.'}) {
            const QString translated = ui::translated(told);
            if (translated.contains(table->singular + ' ') || translated.contains(' ' + table->plural + '.'))
                english << translated;
        }
    }
    ui::clearTranslations();
    EXPECT_THAT(english, testing::IsEmpty());
}

TEST(Opening, WhatAFieldExpectsIsToldInIndonesianToo)
{
    ui::addTranslations(translationBlock());
    for (const char* picture : {"@n-14.2", "@n14.2", "@n6", "@n-6", "@d6-", "@t1", "@s10", "@K##.####K"}) {
        const QString expected = core::Picture(picture).expectation();
        EXPECT_NE(ui::translated(expected), expected) << picture;
        EXPECT_FALSE(ui::translated(expected).contains("Type")) << picture;
    }
    ui::clearTranslations();
}

class Program : public support::OnBothEngines {
protected:
    ~Program() override
    {
        visitor.reset();
        leave();
        core::setClock({});
    }

    void start()
    {
        user.open([this] { workplace = Workplace::enter(place.location()); });
    }

    void leave()
    {
        driver::step([this] { workplace.reset(); });
    }

    void fillFirstStart()
    {
        start();
        user.type("Login ID:", "boss")
            .type("Password:", "open sesame")
            .type("Repeat Password:", "open sesame");
        user.tick("A new company");
        user.type("Company Name:", "PT Contoh").choose("First Month:", "March").type("Year", "2017");
        user.type("Exchange Rate:", "13300");
    }

    driver::User& menu(const QString& text)
    {
        return user.open([text] {
            auto* action = driver::frontWindow().findChild<QAction*>(text);
            if (!action)
                driver::fail("No menu has \"" + text + '"');
            action->trigger();
        });
    }

    driver::User& activate(const char* name)
    {
        return user.open([name] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == name)
                    window->activateWindow();
            }
        });
    }

    driver::User& signOn(const QString& login, const QString& password)
    {
        return user.type("Login ID:", login).type("Password:", password).press("OK");
    }

    support::ScratchLocation place{engine()};
    std::unique_ptr<Workplace> workplace;
    /// Goes first, so that no window is open when the books close.
    std::optional<driver::User> visitor{std::in_place};
    driver::User& user = *visitor;
};
ON_BOTH_ENGINES(Program);

TEST_P(Program, EntitySetupOutlastsItsListButNeitherItsLoginNorTheProgram)
{
    const auto openSetups = [] {
        return driver::onWindowThread([] {
            return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* window) {
                return window->objectName() == "TKXEntitiesSetup" && window->isVisible();
            });
        });
    };
    const auto leaveSetupOpen = [&] {
        activate("MainWindow");
        menu("Entity Accounts").press("Entity Setup");
        activate("TKXEntities").press("Exit");
    };
    fillFirstStart();
    user.press("OK");
    leaveSetupOpen();
    activate("TKXEntitiesSetup").type("From Item Group :", "5").press("OK");
    EXPECT_EQ(suite::GETENTCONFIG(*books::open(place.location()), "01", "ItmGrpF"), "5");

    leaveSetupOpen();
    leaveSetupOpen();
    activate("MainWindow");
    menu("Change Login").press("Cancel");
    EXPECT_EQ(openSetups(), 2);
    menu("Change Login");
    signOn("boss", "open sesame");
    EXPECT_EQ(openSetups(), 0);

    leaveSetupOpen();
    driver::step([this] {
        QApplication::closeAllWindows();
        workplace.reset();
    });
    EXPECT_EQ(user.title(), "");
}

TEST_P(Program, ANewcomerMakesACompanyAndAClerkPrintsTheCurrencies)
{
    fillFirstStart();
    // The words beside the choices tell what the chosen one gives.
    EXPECT_THAT(user.texts(), testing::AllOf(Contains(Says("Your own company")),
                                             testing::Not(Contains(Says("A trading group")))));
    user.screenshot("FirstStart-own").press("OK");
    EXPECT_THAT(user.texts(), Contains("Period: March 2017 (Open)"));
    menu("Change Period").doubleClick("April 2017");
    EXPECT_THAT(user.texts(), IsSupersetOf({"Login ID: BOSS", "Site ID: HQ", "Entity ID: 01",
                                            "Period: April 2017 (Open)"}));

    menu("Currencies").key("Ctrl+F8").tick("Print", false).press("OK");
    EXPECT_FALSE(user.canSee("Print"));
    user.press("Exit");

    menu("Users").press("Insert").type("Login ID:", "clerk").type("Password:", "tulips");
    user.type("Repeat Password:", "tulips").press("OK");
    user.press("Rights").doubleClick("Currencies").tick("Access").tick("Print").press("OK");
    EXPECT_EQ(user.highlighted(), "Currencies|Access, Print");
    user.press("Exit").press("Exit");

    menu("Change Login");
    signOn("clerk", "tulips");
    menu("Accounting Periods").expectMessage("restricted");
    EXPECT_FALSE(menu("Currencies").canUse("Insert"));
    EXPECT_THAT(user.press("Print").reportLines(),
                testing::ElementsAre(
                    "PT Contoh", "Master Currency", "Currency ID | Description | Format Type | Local Symbol",
                    "IDR | Indonesian Rupiah | Rp", "USD | US Dollar | $", Says("Printed by CLERK")));
    user.savePdf("currencies.pdf").press("Close").press("Exit");
    EXPECT_TRUE(QFile::remove("currencies.pdf"));

    leave();
    QFileInfoList written = QDir().entryInfoList(QDir::Files);
    if (engine() == db::Engine::SQLite)
        written << QFileInfo(place.location().address);
    for (const QFileInfo& each : written) {
        QFile file(each.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("open sesame") || bytes.contains("tulips"))
            << qPrintable(each.fileName());
    }
}

TEST_P(Program, ANewCompanyGetsFromItsFirstJournalToAClosedPeriod)
{
    core::setClock(QDate(2017, 3, 15).startOfDay());
    fillFirstStart();
    user.press("OK");
    const auto defaults = suite::loadDefaults(*books::open(place.location()), {.CurrentLogin = "BOSS"});
    EXPECT_EQ(defaults.GLDefaultJournalType + ' ' + defaults.DefaultBatchID, "GJ MAIN");
    menu("Chart Of Accounts");
    // The panel beside the list has a box for each of the two segments in use, and four for the rest.
    const int boxes = driver::onWindowThread([] {
        const auto lines = driver::front()->findChildren<QLineEdit*>();
        return int(
            std::ranges::count_if(lines, [](auto* line) { return line->isVisible() && line->isReadOnly(); }));
    });
    EXPECT_EQ(boxes, 2 + 4);
    // A new account proposes the first working currency, and Enter on its type saves it with that.
    for (const auto& [number, name] : {std::pair{"1100", "Bank"}, {"1200", "Cash"}}) {
        user.press("Insert").type("Description:", name).type("Account:", number);
        EXPECT_EQ(user.value("Currency:"), "IDR");
        user.focus("Account Type:").key("Enter");
    }
    user.press("Exit");

    // Its first journal takes its journal type and batch without a visit to the defaults.
    menu("Journals").press("Insert");
    EXPECT_EQ(user.value("Journal Type:") + " / " + user.value("Batch ID:"), "General Journal / Main Batch");
    for (const auto& [account, side] : {std::pair{"01.1200", "Debit"}, {"01.1100", "Credit"}}) {
        user.press("Insert").type("Account Code:", account).choose("Debit/Credit:", side);
        user.type("Amount:", "133000").press("OK");
    }
    user.press("OK").press("Exit");
    menu("Pending Approval").press("Approve").press("Exit");
    menu("Post Journals").press("OK").expectMessage("1 Journal(s) posted successfully.|0 Journal(s) failed");
    menu("Set Closing Rate").type("Rate ID :", "1").press("OK").answer("Yes");
    menu("Closing Accounting Period").press("Close").expectMessage("Success : Closing Accounting Period 1");
    EXPECT_THAT(user.texts(), Contains("Period: March 2017 (Closed)"));

    const QTemporaryDir folder;
    const QString trialBalance = folder.filePath("trial balance.pdf");
    EXPECT_THAT(menu("Summary Balance").press("Print").reportLines(), Contains(Says("133,000.00")));
    user.savePdf(trialBalance).press("Close").press("Exit");
    EXPECT_GT(QFileInfo(trialBalance).size(), 1000);

    menu("Change Period").doubleClick("April 2017");
    menu("Chart Of Accounts").highlight("01.1200").press("Subsidiary Ledger");
    EXPECT_EQ(user.value("Beginning :"), "133,000.00");
}

TEST_P(Program, APasswordAndTheMenusLeadToTheSamplesBalanceSheet)
{
    core::setClock(QDate(2017, 3, 15).startOfDay());
    start();
    user.type("Password:", "open sesame").type("Repeat Password:", "open sesame").press("OK");
    EXPECT_THAT(user.texts(), Contains("Period: March 2017 (Open)"));
    EXPECT_THAT(menu("Journal Summary").rows(), Contains(Says("GJ17030001")));
    user.press("Exit");
    // The sample's figures are there before anyone refreshes them.
    menu("Financial Report Formatter").highlight("Balance Sheet").press("Print").answer("No");
    const QStringList lines = user.reportLines();
    const auto figuresOf = [&](const QString& row) {
        const auto line =
            std::ranges::find_if(lines, [&](const QString& text) { return text.startsWith(row); });
        return line == lines.end() ? QString() : line->mid(row.size()).simplified();
    };
    EXPECT_TRUE(figuresOf("Total assets").contains(QRegularExpression("[1-9]")))
        << qPrintable(lines.join('\n'));
    EXPECT_EQ(figuresOf("Total assets"), figuresOf("Total liabilities and equity"));
    user.press("Close").highlight("Balance Sheet").press("Print").answer("Yes");
    EXPECT_EQ(user.reportLines(), lines);
}

TEST_P(Program, APdfIsNamedForItsReportAndPeriodAndGoesWhereTheLastWent)
{
    core::setClock(QDate(2017, 3, 15).startOfDay());
    start();
    user.type("Password:", "open sesame").type("Repeat Password:", "open sesame").press("OK");
    const auto proposal = [this] {
        user.press("Save as PDF");
        return driver::onWindowThread([] {
            auto& dialog = dynamic_cast<QFileDialog&>(driver::frontWindow());
            const QString path = dialog.selectedFiles().value(0);
            static_cast<QDialog&>(dialog).reject();
            return path;
        });
    };
    const QTemporaryDir folder;
    menu("Financial Report Formatter").highlight("Balance Sheet").press("Print").answer("No");
    // The first goes to the user's documents, wherever the program was started; home only where there
    // are no documents.
    const QString documents = QDir::home().filePath("Documents");
    ASSERT_TRUE(QDir::home().mkpath("Documents"));
    const QString working = QDir::currentPath();
    const QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    const QString first = proposal();
    QDir::setCurrent(working);
    QDir(documents).removeRecursively();
    EXPECT_EQ(QFileInfo(first).fileName(), "BS Balance Sheet March 2017.pdf");
    EXPECT_EQ(QFileInfo(first).absolutePath(), documents);
    EXPECT_EQ(QFileInfo(proposal()).absolutePath(), QDir::homePath());
    user.savePdf(folder.filePath("sheet.pdf")).press("Close");
    user.highlight("Income Statement").press("Print").answer("No");
    EXPECT_EQ(proposal(), folder.filePath("IS Income Statement March 2017.pdf"));
    user.press("Close").press("Exit");

    // The figures stay those of the period they were computed for, whichever the login is in now.
    menu("Change Period").doubleClick("February 2017");
    menu("Financial Report Formatter").highlight("Income Statement").press("Print").answer("No");
    EXPECT_EQ(QFileInfo(proposal()).fileName(), "IS Income Statement March 2017.pdf");
}

TEST_P(Program, TheGLJournalOpensOnAJournalChosenAmongThoseTheLoginMaySee)
{
    core::setClock(QDate(2017, 3, 15).startOfDay());
    start();
    user.type("Password:", "open sesame").type("Repeat Password:", "open sesame").press("OK");
    EXPECT_THAT(menu("G/L Journal").rows(), Contains(Says("GJ17030001")));
    user.doubleClick("GJ17030001");
    EXPECT_EQ(user.title(), "G/L Journal");
    EXPECT_EQ(user.value("Journal No:"), "GJ17030001");
    user.press("Exit");

    // A batch that no longer lists the login hides its journals; leaving the lookup opens nothing.
    books::open(place.location())
        ->removeAll<books::GLBatchUsers>(db::is(&books::GLBatchUsers::LoginID, QString("ADMIN")));
    EXPECT_THAT(menu("G/L Journal").rows(), testing::Not(Contains(Says("GJ17030001"))));
    user.key("Esc");
    EXPECT_EQ(driver::onWindowThread([] { return driver::front()->objectName(); }), "MainWindow");
}

TEST_P(Program, TheWelcomeTellsWhatEachChoiceGivesInBothLanguagesAndKeepsItsPlace)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the window is the same on both engines";
    // The words of each choice, in each language; the controls keep their English names.
    const std::tuple<const char*, QString, QString, QString, QStringList> languages[] = {
        {"English", "Your own company", "A trading group", "IDR for 1 USD", {"January", "March", "December"}},
        {"Indonesian",
         "Perusahaan Anda sendiri",
         "Grup dagang",
         "IDR untuk 1 USD",
         {"Januari", "Maret", "Desember"}}};
    QStringList faults;
    for (const auto& [language, ownWords, sampleWords, rateWords, months] : languages) {
        if (QString(language) == "Indonesian") {
            driver::step([] {
                ui::addTranslations(translationBlock());
                vanto::VANTOTRANSLATOR();
            });
        }
        start();
        EXPECT_THAT(user.texts(), Contains(rateWords));
        user.tick("A new company");
        EXPECT_THAT(user.choices("First Month:"), IsSupersetOf(months)) << language;
        for (const bool isOwn : {true, false}) {
            user.tick(isOwn ? "A new company" : "The sample company");
            const QString& shown = isOwn ? ownWords : sampleWords;
            const QString& gone = isOwn ? sampleWords : ownWords;
            EXPECT_THAT(user.texts(),
                        testing::AllOf(Contains(Says(shown)), testing::Not(Contains(Says(gone)))))
                << language;
            faults << driver::faultsOfEveryLook(
                QString("FirstStart-%1-%2").arg(isOwn ? "own" : "sample", language));
        }
        user.press("Cancel");
    }
    driver::step([] { ui::clearTranslations(); });
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_P(Program, ARefusedFirstStartWritesNothing)
{
    const QString& path = place.location().address;
    const std::tuple<QString, QString, QString> refusals[] = {
        {"Exchange Rate:", "0", "A rate must be greater than 0."},
        {"Currency 2:", "IDR", "A company needs two different working currencies."},
    };
    for (const auto& [field, value, message] : refusals) {
        SCOPED_TRACE(message.toStdString());
        fillFirstStart();
        user.type(field, value).press("OK").expectMessage(message, "Warning");
        EXPECT_EQ(user.title(), "Welcome to Tarne");
        user.press("Cancel");
        EXPECT_FALSE(workplace);
        EXPECT_TRUE(db::isBlank(place.location()));
        if (engine() == db::Engine::SQLite) {
            EXPECT_FALSE(QFile::exists(path) || QFile::exists(path + "-wal"));
        }
    }
    // A refusal leaves the window as it was, so that the company can be made once it is mended.
    fillFirstStart();
    user.type("Exchange Rate:", "0").press("OK").expectMessage("A rate must be greater than 0.");
    user.type("Exchange Rate:", "13300").press("OK");
    EXPECT_TRUE(workplace);
    EXPECT_THAT(user.texts(), Contains("Login ID: BOSS"));
}

TEST_P(Program, AFirstStartThatCannotBeWrittenLeavesThePlaceAsItWas)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the disk is filled under SQLite's own writes";
    const QString& path = place.location().address;
    // The books are made, and the disk is full when the company is written into them.
    for (const auto& [fileIsThere, sample] : {std::pair{false, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << fileIsThere << sample);
        if (fileIsThere) {
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        }
        fillFirstStart();
        if (sample) {
            user.tick("The sample company");
        }
        logIsFull = true;
        user.press("OK").expectMessage("The database's disk is full, so nothing was saved.");
        logIsFull = false;
        EXPECT_EQ(user.title(), "Welcome to Tarne");
        user.press("Cancel");
        EXPECT_FALSE(workplace);
        // The file stays, emptied, since another program may have opened it meanwhile.
        EXPECT_TRUE(db::isBlank(place.location()));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(QFileInfo(path).size(), 0);
        EXPECT_FALSE(QFile::exists(path + "-wal") || QFile::exists(path + "-shm"));
    }
    // Once there is room, the same window makes the company in the books it has made.
    fillFirstStart();
    logIsFull = true;
    user.press("OK").expectMessage("disk is full");
    logIsFull = false;
    user.press("OK");
    EXPECT_TRUE(workplace);
    EXPECT_THAT(user.texts(), Contains("Login ID: BOSS"));
}

TEST_P(Program, AFailedFirstStartKeepsTheBooksThatASecondWorkstationWritesMeanwhile)
{
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "workstations share books on a server";
    // While the window asks, the books are made elsewhere, with a currency that this company cannot add.
    fillFirstStart();
    books::open(place.location())->insert(books::KXCurrency{"IDR", "Rupiah"});
    user.press("OK").expectMessage("already exists");

    // A second workstation writes its own first start, the sample company, and finishes its transaction
    // only once the first one's clean-up has had to wait for it.
    std::promise<void> written;
    bool isWritten = false;
    QString secondFailure;
    std::thread second([&, location = place.location()] {
        try {
            const auto books = books::open(location);
            db::Database watcher(location);
            books->transact([&] {
                // Its own company has no room for the currency either, until it takes it away.
                books->removeAll<books::KXCurrency>({});
                app::createSampleCompany(
                    *books, {.LoginID = "ANI", .SecurityLevel = suite::KXUser::supervisorLevel}, "tulips");
                written.set_value();
                isWritten = true;
                const db::Sql isWaiting("SELECT count(*) FROM pg_locks WHERE NOT granted AND database = "
                                        "(SELECT oid FROM pg_database WHERE datname = current_database())");
                for (int tries = 0; tries < 2000 && watcher.value<int>(isWaiting) == 0; ++tries)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // Any table may still be needed by the end of a first start, so none may be held by the
                // clean-up meanwhile; the server would take a while to cancel one of the two.
                books->execute("SET LOCAL lock_timeout = '500ms'");
                for (
                    const QString& table : books->values<QString>(
                        "SELECT quote_ident(relname) FROM pg_class JOIN pg_namespace n ON n.oid = relnamespace "
                        "WHERE nspname = 'dba' AND relkind = 'r'"))
                    books->value<int>(db::Sql("SELECT count(*) FROM " + table));
            });
        } catch (const core::Error& error) {
            secondFailure = error.message() + ' ' + error.detail();
            if (!isWritten)
                written.set_exception(std::current_exception());
        }
    });
    written.get_future().wait();
    user.press("Cancel");
    second.join();
    EXPECT_FALSE(workplace);

    EXPECT_EQ(secondFailure, "");
    const auto books = books::open(place.location());
    EXPECT_TRUE(books->find<suite::KXUser>("ANI"));
    EXPECT_EQ(books->get<books::KXSetup>(1).Currency1, "IDR");
}

TEST_P(Program, AFailedFirstStartLosesNoBooksOfAnotherProgramOnTheSameFile)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "two programs on one computer share a file";
    // While the window asks, the books are made by another program, with a currency that this company
    // cannot add. That program has the file open, and has not yet written its supervisor.
    fillFirstStart();
    auto other = books::open(place.location());
    other->insert(books::KXCurrency{"IDR", "Rupiah"});
    user.press("OK").expectMessage("already exists");
    user.press("Cancel");
    EXPECT_FALSE(workplace);

    // Its supervisor is then either written into the file at the place, or refused.
    const QString refusal = support::errorOf([&] {
        suite::addUser(*other, {.LoginID = "ANI", .SecurityLevel = suite::KXUser::supervisorLevel}, "tulips");
    });
    ASSERT_TRUE(QFile::exists(place.location().address));
    const bool isThere =
        db::Database(place.location())
                .value<int>("SELECT count(*) FROM sqlite_schema WHERE name = 'KXUser'") > 0 &&
        books::open(place.location())->find<suite::KXUser>("ANI").has_value();
    EXPECT_EQ(isThere, refusal == "(no error)") << qPrintable(refusal);

    // Once that program has given up, the place is taken for a first start again.
    other.reset();
    start();
    EXPECT_EQ(user.title(), "Welcome to Tarne");
    user.press("Cancel");
}

TEST_P(Program, ACancelledFirstStartLeavesThePlaceAsItWas)
{
    const QString& path = place.location().address;
    const bool isFile = engine() == db::Engine::SQLite;
    // A path that leads nowhere yet, then an empty file; each at once, and after a company that is refused.
    for (const bool fileIsThere : isFile ? std::vector{false, true} : std::vector{false})
        for (const bool refusedFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << fileIsThere << refusedFirst);
            if (fileIsThere) {
                ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
            }
            if (refusedFirst) {
                fillFirstStart();
                user.type("Currency 1:", "IDR").type("Currency 2:", "IDR").press("OK");
                user.expectMessage("two different working currencies");
            } else {
                start();
            }
            user.press("Cancel");
            EXPECT_FALSE(workplace);
            EXPECT_TRUE(db::isBlank(place.location()));
            if (isFile) {
                EXPECT_EQ(QFile::exists(path), fileIsThere);
                EXPECT_EQ(QFileInfo(path).size(), 0);
                EXPECT_FALSE(QFile::exists(path + "-wal") || QFile::exists(path + "-shm"));
            }
        }
}

TEST_P(Program, AUserComesBackWithTheirPasswordPeriodAndLanguage)
{
    fillFirstStart();
    user.press("OK");
    menu("Change Period").doubleClick("May 2017");
    menu("Change Password").type("Present Password:", "guess").type("New Password:", "roses");
    user.type("Repeat Password:", "roses").press("OK").expectMessage("present password is wrong");
    user.type("Present Password:", "open sesame").press("OK").expectMessage("has been changed");
    menu("Set Language").tick("Bahasa Indonesia").press("OK");
    EXPECT_THAT(user.texts(), Contains("ID Lokasi: HQ"));
    leave();

    start();
    signOn("boss", "open sesame").expectMessage("The login or the password is wrong.");
    signOn("nobody", "roses").expectMessage("The login or the password is wrong.");
    EXPECT_FALSE(workplace);
    signOn("boss", "roses");
    EXPECT_THAT(user.texts(), Contains(Says("Periode: May 2017")));
    menu("Change Login").press("Cancel");
    EXPECT_THAT(user.texts(), Contains("ID Login: BOSS"));
}

TEST_P(Program, APasswordKeepsItsBlanksWhereverItIsChosen)
{
    fillFirstStart();
    user.type("Password:", " open sesame ").type("Repeat Password:", " open sesame ");
    user.press("OK");
    menu("Users").press("Insert").type("Login ID:", "clerk").type("Password:", "tulips  ");
    user.type("Repeat Password:", "tulips  ").press("OK").press("Exit");
    menu("Change Password").type("Present Password:", " open sesame ").type("New Password:", "  roses");
    user.type("Repeat Password:", "  roses").press("OK").expectMessage("has been changed");

    const std::pair<const char*, QString> refused[] = {
        {"boss", " open sesame "}, {"boss", "roses"}, {"clerk", "tulips"}};
    for (const auto& [login, password] : refused) {
        menu("Change Login");
        signOn(login, password).expectMessage("The login or the password is wrong.").press("Cancel");
    }
    for (const auto& [login, password] : {std::pair{"clerk", "tulips  "}, {"boss", "  roses"}}) {
        menu("Change Login");
        signOn(login, password);
        EXPECT_THAT(user.texts(), Contains("Login ID: " + QString(login).toUpper()));
    }
}

/// The entries of the main window's menu bar and menus that take an Alt key already taken in their menu.
QStringList doubledAltKeys()
{
    return driver::onWindowThread([] {
        QStringList doubled;
        std::function<void(const QWidget&)> visit = [&](const QWidget& menu) {
            QStringList keys;
            for (const QAction* action : menu.actions()) {
                const QString key = QKeySequence::mnemonic(action->text()).toString();
                if (!key.isEmpty() && keys.contains(key))
                    doubled << action->text();
                keys << key;
                if (action->menu())
                    visit(*action->menu());
            }
        };
        visit(*driver::frontWindow().findChild<QMenuBar*>());
        return doubled;
    });
}

TEST_P(Program, NoMenuDoublesAnAltKeyInEitherLanguage)
{
    fillFirstStart();
    user.press("OK");
    EXPECT_THAT(doubledAltKeys(), testing::IsEmpty());
    menu("Set Language").tick("Bahasa Indonesia").press("OK");
    EXPECT_THAT(doubledAltKeys(), testing::IsEmpty());
}

TEST_P(Program, ThePeriodAndTheGroupsShowAsTheyAreNowWhenAWindowCloses)
{
    const auto menuText = [](const char* entry) {
        return driver::onWindowThread(
            [entry] { return driver::frontWindow().findChild<QAction*>(entry)->text(); });
    };
    fillFirstStart();
    user.press("OK");
    EXPECT_EQ(menuText("Group 1"), "Group &1");
    // A window that outlives the command that opened it.
    menu("Entity Accounts").press("Entity Setup");
    activate("TKXEntities").press("Exit");
    const auto elsewhere = books::open(place.location());
    elsewhere->execute(db::Sql("UPDATE KXPeriod SET GLStatus = 1 WHERE PeriodID = 1"));
    elsewhere->insert(books::GLCostCenterNames{1, "R&D"});
    elsewhere->insert(books::GLCostCenterNames{2, "  "});
    elsewhere->insert(books::GLCostCenterNames{3, "Region"});
    activate("TKXEntitiesSetup").press("Cancel");
    EXPECT_THAT(user.texts(), Contains("Period: March 2017 (Closed)"));
    EXPECT_THAT(user.texts(), Contains(Says("March 2017 (Closed)   ")));
    // Each name keeps an Alt key of its own.
    EXPECT_EQ(menuText("Group 1"), "&R&&D");
    EXPECT_EQ(menuText("Group 2"), "Group &2");
    EXPECT_EQ(menuText("Group 3"), "R&egion");

    menu("Set Language").tick("Bahasa Indonesia").press("OK");
    EXPECT_EQ(menuText("Group 1"), "&R&&D");
    EXPECT_EQ(menuText("Group 2"), "Grup &2");
    EXPECT_EQ(menuText("Setup Record"), "&Data Pengaturan");
    EXPECT_EQ(menuText("Approval Set"), "&Susunan Pengesahan");
}

TEST_P(Program, AUserDeletedElsewhereCannotGoOn)
{
    fillFirstStart();
    user.press("OK");
    books::open(place.location())->removeAll<suite::KXUser>({});
    menu("Accounting Periods").expectMessage("Your login has been deleted.").press("Cancel");
    EXPECT_EQ(user.title(), "");
}

void openEach(const std::vector<Command>& commands, const std::function<void(const Command&)>& open)
{
    for (const Command& command : commands) {
        openEach(command.submenu, open);
        if (command.run && command.text != "E&xit")
            open(command);
    }
}

TEST_P(Program, EveryMenuEntryOpensSomethingInANewCompany)
{
    fillFirstStart();
    user.press("OK");
    const auto frontName = [] {
        return driver::onWindowThread([] { return driver::front()->objectName(); });
    };
    for (const Menu& each : menus()) {
        openEach(each.commands, [&](const Command& command) {
            SCOPED_TRACE(command.text.toStdString());
            user.open([&] { command.run(suite::contextInForce()); });
            EXPECT_NE(frontName(), "MainWindow");
            const QString caption =
                driver::onWindowThread([] { return driver::front()->property("caption").toString(); });
            EXPECT_THAT(caption, testing::Not(testing::AnyOf(QString("Error"), QString("File Error"))));
            for (int tries = 0; tries < 4 && frontName() != "MainWindow"; ++tries)
                user.key("Esc");
            ASSERT_EQ(frontName(), "MainWindow");
        });
    }
}

// Every other window that opens without rights is reached through one that has them; the rights watch
// of every window test holds them to a short list.
TEST_P(Program, ALoginWithoutRightsOpensFromTheMenusOnlyWhatEveryLoginMay)
{
    fillFirstStart();
    user.press("OK");
    suite::addUser(*books::open(place.location()), {.LoginID = "CLERK"}, "tulips");
    menu("Change Login");
    signOn("clerk", "tulips");
    QStringList opened;
    for (const Menu& each : menus()) {
        openEach(each.commands, [&](const Command& command) {
            SCOPED_TRACE(command.text.toStdString());
            user.open([&] { command.run(suite::contextInForce()); });
            const auto [name, caption] = driver::onWindowThread([] {
                const QWidget* front = driver::front();
                return std::pair{front->objectName(), front->property("caption").toString()};
            });
            if (caption != "Access Restricted" && caption != "About Tarne")
                opened << name;
            for (int tries = 0; tries < 4 && driver::onWindowThread([] {
                                                 return driver::front()->objectName();
                                             }) != "MainWindow";
                 ++tries)
                user.key("Esc");
        });
    }
    EXPECT_THAT(opened,
                testing::UnorderedElementsAre("ChangePeriod", "ChangeEntity", "ChangeSite", "SignOn",
                                              "ChangePassword", "SelectGLTRHdr", "SetLanguage", "Help"));
}

} // namespace
} // namespace app
