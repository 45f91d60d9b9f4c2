#include "driver/window_thread.h"

#include "driver/desktop.h"
#include "ui/long_work.h"

#include <QApplication>
#include <QThread>

#include <memory>
#include <stdexcept>

namespace driver {
namespace {

/// Counts what the windows' thread delivers, apart from the questions put to this very object.
class EventCounter : public QObject {
public:
    long count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent*) override
    {
        count += receiver == this ? 0 : 1;
        return false;
    }
};

EventCounter& counter()
{
    static EventCounter* const instance = [] {
        EventCounter* created = nullptr;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                created = new EventCounter;
                created->setParent(qApp);
                qApp->installEventFilter(created);
            },
            Qt::BlockingQueuedConnection);
        return created;
    }();
    return *instance;
}

/// Each question is answered in a new turn of the event loop. Two quiet turns in a row mean that nothing is
/// left in any of its queues. On a desktop the window manager answers in its own time, from another process,
/// so each turn first waits for its answer to all that the program has asked of it by then.
void waitUntilIdle()
{
    constexpr std::chrono::seconds patience(10);
    long seen = -1;
    for (int quietTurns = 0; quietTurns < 2;) {
        long count = 0;
        bool isWorking = false;
        bool answered = true;
        QMetaObject::invokeMethod(
            &counter(),
            [&] {
                // Work that is still going waits for the manager itself, if it must.
                if (StillWorking::count == 0)
                    answered = windowManagerAnswers(patience);
                count = counter().count;
                isWorking = ui::isLongWorkRunning() || StillWorking::count > 0;
            },
            Qt::BlockingQueuedConnection);
        if (!answered)
            throw std::runtime_error("The window manager did not answer within 10 s.");
        quietTurns = std::exchange(seen, count) == count && !isWorking ? quietTurns + 1 : 0;
        if (isWorking)
            QThread::msleep(1);
    }
}

} // namespace

std::atomic<int> StillWorking::count = 0;

void step(std::function<void()> work)
{
    const auto failure = std::make_shared<std::exception_ptr>();
    QMetaObject::invokeMethod(
        &counter(),
        [work = std::move(work), failure] {
            try {
                work();
            } catch (...) {
                *failure = std::current_exception();
            }
        },
        Qt::QueuedConnection);
    waitUntilIdle();
    if (*failure)
        std::rethrow_exception(*failure);
}

} // namespace driver
