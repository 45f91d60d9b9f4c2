#include "app/program.h"

#include "app/command_line.h"
#include "app/first_start.h"
#include "app/open_books.h"
#include "app/session_commands.h"
#include "suite/reports/print_button.h"
#include "suite/users.h"
#include "ui/look.h"
#include "ui/translator.h"
#include "ui/window.h"
#include "vanto/frame/exports.h"

#include <QApplication>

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
    auto database = openBooks(location);
    if (!database)
        return nullptr;
    std::unique_ptr<Workplace> workplace(new Workplace(std::move(database)));
    if (!workplace->admitUser())
        return nullptr;
    suite::installReports(*workplace->database_);
    suite::putInForce(&workplace->context_);
    workplace->window_ = std::make_unique<MainWindow>(workplace->context_);
    workplace->window_->show();
    return workplace;
}

bool Workplace::admitUser()
{
    if (database_->any<suite::KXUser>())
        return askSignOn(context_);
    const auto supervisor = firstStart(context_);
    if (supervisor)
        signOnAs(context_, *supervisor);
    return supervisor.has_value();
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
