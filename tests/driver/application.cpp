#include "driver/application.h"

#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printUnlessOffscreenNoise);
    const QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Tarne");
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applyLook();

    // The INI files lie in the working directory.
    const QTemporaryDir folder;
    QDir::setCurrent(folder.path());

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
