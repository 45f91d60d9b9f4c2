/*
 * Runs the benchmark from the command line: it checks the arguments, then calls each chosen family
 * of measurements once for each chosen engine. The families come from bench::Family::all(), so
 * this code names none of them itself. A core::Error or std::runtime_error ends the run with exit
 * code 1.
 */
#include "driver/application.h"
#include "run.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

void measure(const QCommandLineParser& arguments)
{
    // Text that is not a number converts to 0, so the check below catches it too.
    const double scale = arguments.value("scale").toFloat();
    bench::require(scale > 0, "The scale must be a positive number.");

    const QStringList families = arguments.positionalArguments();
    for (const QString& name : families)
        bench::require(bench::Family::all().contains(name), "There is no family " + name + ".");

    const QStringList engines{"sqlite", "postgresql"};
    for (const QString& engine : arguments.isSet("engine") ? arguments.values("engine") : engines) {
        bench::require(engines.contains(engine), "There is no engine " + engine + ".");
        // Families run in the order of this collection, not in that of the command line.
        for (const auto& [name, measureFamily] : bench::Family::all()) {
            if (families.isEmpty() || families.contains(name))
                measureFamily({engine == "sqlite" ? db::Engine::SQLite : db::Engine::PostgreSQL, scale,
                               arguments.isSet("steps")});
        }
    }
}

int runBenchmark()
{
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOption({"scale", "Size of the books, as a fraction of the full size.", "fraction", "1"});
    arguments.addOption({"engine", "Only sqlite, or only postgresql.", "name"});
    arguments.addOption(
        {"steps",
         "Print to the error output where the time of the main posting, and of its writes alone, goes."});
    arguments.addPositionalArgument("family", "Only these families of figures, such as posting.",
                                    "[family...]");
    // Prints the help or a usage error and exits by itself, so it returns only when the arguments
    // could be parsed.
    arguments.process(QCoreApplication::arguments());

    try {
        measure(arguments);
    } catch (const core::Error& error) {
        qCritical("%s %s", error.what(), qPrintable(error.detail()));
        return 1;
    } catch (const std::runtime_error& error) {
        qCritical("%s", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return driver::runBesideWindows(argc, argv, runBenchmark);
}
