// Modal windows block their thread, so the tests run on a second one and post each step to the first.

#include "driver/rights_watch.h"
#include "suite/users.h"
#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

void printUnlessOffscreenNoise(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printUnlessOffscreenNoise);
    const QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Tarne");
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applyLook();
    suite::useCheapPasswordHashes();
    driver::watchRights(true);

    // The INI files lie in the working directory.
    const QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    int result = 1;
    std::thread tests([&] {
        result = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    tests.join();
    return result;
}
