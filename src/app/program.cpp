#include "app/program.h"

#include "app/command_line.h"
#include "app/first_start.h"
#include "app/open_books.h"
#include "app/session_commands.h"
#include "books/schema/schema.h"
#include "db/migration.h"
#include "suite/reports/print_button.h"
#include "suite/users.h"
#include "ui/look.h"
#include "ui/translator.h"
#include "ui/window.h"
#include "vanto/frame/exports.h"

#include <QApplication>
#include <QScopeGuard>

#include <iostream>

namespace app {
namespace {

int work(const db::Location& location)
{
    try {
        const auto workplace = Workplace::enter(location);
        return workplace ? QApplication::exec() : 0;
    } catch (const core::Error& error) {
        std::cerr << "tarne: " << error.what() << '\n';
        ui::tell({error.message(), "The Books Cannot Be Opened", ui::Icon::Stop, error.detail()});
        return 1;
    }
}

} // namespace

Workplace::Workplace(std::unique_ptr<db::Database> database)
    : database_(std::move(database)), context_(*database_, {})
{
}

Workplace::~Workplace()
{
    ui::Window::closeAllBeside();
    suite::putInForce(nullptr);
    ui::clearTranslations();
}

std::unique_ptr<Workplace> Workplace::enter(const db::Location& location)
{
    FoundBooks found = openBooks(location);
    std::unique_ptr<Workplace> workplace = found.blank      ? startAfresh(*found.blank)
                                           : found.database ? admitUser(std::move(found.database))
                                                            : nullptr;
    if (!workplace)
        return nullptr;
    suite::installReports(*workplace->database_);
    suite::putInForce(&workplace->context_);
    workplace->window_ = std::make_unique<MainWindow>(workplace->context_);
    workplace->window_->show();
    return workplace;
}

std::unique_ptr<Workplace> Workplace::startAfresh(const db::Location& location)
{
    // The first start's window works in books of memory until the user has confirmed it. Only then are
    // the books made, so that Cancel leaves the place as it was.
    const auto scratch = db::openInMemory(books::schema());
    suite::Context asking(*scratch, {});
    const db::BlankPlace blank(location);
    std::unique_ptr<db::Database> made;
    // Books made for a company that could not be written in the end go again, unless someone else has
    // meanwhile made a supervisor in them. That is asked while the books are locked for taking away, since a
    // second workstation's first start may finish at any moment before.
    auto unmake = qScopeGuard([&] {
        try {
            if (!made)
                return;
            made.reset();
            blank.restore([](db::Database& books) { return books.any<suite::KXUser>(); });
        } catch (const core::Error&) {
            // What stays are books without a user, which the next start takes for a first one again.
        }
    });
    const auto supervisor = firstStart(asking, [&]() -> db::Database& {
        if (!made)
            made = books::open(location);
        return *made;
    });
    if (!supervisor)
        return nullptr;
    unmake.dismiss();
    std::unique_ptr<Workplace> workplace(new Workplace(std::move(made)));
    signOnAs(workplace->context_, *supervisor);
    return workplace;
}

std::unique_ptr<Workplace> Workplace::admitUser(std::unique_ptr<db::Database> database)
{
    std::unique_ptr<Workplace> workplace(new Workplace(std::move(database)));
    suite::Context& context = workplace->context_;
    if (workplace->database_->any<suite::KXUser>())
        return askSignOn(context) ? std::move(workplace) : nullptr;
    const auto supervisor = firstStart(context, [&]() -> db::Database& { return context.db(); });
    if (!supervisor)
        return nullptr;
    signOnAs(context, *supervisor);
    return workplace;
}

int runProgram(int argc, char** argv)
{
    // Read before there is an application, so that --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.answer.isEmpty()) {
        (commandLine.isWrong ? std::cerr : std::cout) << commandLine.answer.toStdString() << '\n';
        return commandLine.isWrong ? 2 : 0;
    }

    const QApplication application(argc, argv);
    QApplication::setApplicationName("tarne");
    QApplication::setApplicationDisplayName("Tarne");
    ui::applyLook();
    vanto::INIT(nullptr, nullptr);
    const int status = work(commandLine.books);
    vanto::KILL();
    return status;
}

} // namespace app
