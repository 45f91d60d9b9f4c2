/*
 * Runs the tests, or plays a worker's role if the first argument is "--worker"; without arguments,
 * value(1) is empty.
 */
#include "trials/worker.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.value(1) == "--worker" ? trials::playRole(arguments.mid(2)) : RUN_ALL_TESTS();
}
