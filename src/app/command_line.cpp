/*
 * Turns the program's arguments into a CommandLine that either names the books or carries a text
 * to print. The checks run in a fixed order and the first that applies decides the answer, so help
 * wins over version, and both win over a stray argument.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

namespace app {
namespace {

constexpr const char* usage = R"(Usage: tarne [--database FILE | --database postgresql://USER@HOST/NAME]

A general ledger for companies with several entities and sites.

  --database BOOKS  The file that holds the books, or their PostgreSQL database. New books start
                    with a new company. Without it: books.tarne in your data folder.
  -h, --help        Show this text.
  -v, --version     Show the version.)";

CommandLine wrong(const QString& reason)
{
    return {.answer = "tarne: " + reason + "\nTry 'tarne --help'.", .isWrong = true};
}

} // namespace

QString versionText()
{
    return "Tarne " TARNE_VERSION;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption("database", {}, "BOOKS"));
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption(QStringList{"v", "version"}));
    // Unlike process, parse neither prints nor ends the program, so a mistake can go back to the
    // caller as an answer.
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    if (parser.isSet("help"))
        return {.answer = usage};
    if (parser.isSet("version"))
        return {.answer = versionText()};
    // Not quoted back: it may be an address with a password in it.
    if (!parser.positionalArguments().isEmpty())
        return wrong("Unexpected argument. Name the books with --database.");
    // An empty value, as in --database=, would otherwise look the same as no option at all and
    // stand for the default books.
    if (parser.isSet("database") && parser.value("database").isEmpty())
        return wrong("Missing value after '--database'.");
    return {.books = {parser.value("database")}};
}

} // namespace app
