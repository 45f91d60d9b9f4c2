#include "driver/application.h"

#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <thread>

namespace driver {
namespace {

void printUnlessOffscreenNoise(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int runBesideWindows(int argc, char** argv, const std::function<int()>& work)
{
    // The smallest screen that the windows are made for.
    QTemporaryFile screen;
    if (!screen.open())
        throw std::runtime_error("No file for the screen can be made.");
    screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    // On a desktop of its own, as tools/with-desktop gives, the windows are shown there instead.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != "xcb")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    qInstallMessageHandler(printUnlessOffscreenNoise);
    const QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Tarne");
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applyLook();

    // The INI files lie in the working directory, which is the home folder too, so that nothing that the
    // windows propose to the user, such as where a PDF goes, leads out of it.
    const QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    qputenv("HOME", folder.path().toLocal8Bit());

    int result = 1;
    std::thread worker([&] {
        result = work();
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    worker.join();
    return result;
}

} // namespace driver
