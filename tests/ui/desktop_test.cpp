/*
 * Tests the helpers that wait for windows and share out work on a real desktop. The climb to a
 * window's frame and the sharing by name run anywhere, while the two tests that show a window skip
 * themselves without a desktop. Those two create their widgets on the window thread and gather the
 * failures reported there through failuresOf, so that the test can judge them itself.
 */
#include "driver/desktop.h"
#include "driver/window_thread.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using testing::HasSubstr;

bool isOnADesktop()
{
    return driver::onWindowThread([] { return driver::desktop() != nullptr; });
}

/// The failures that the work reports from any thread, caught instead of failing the test.
std::vector<std::string> failuresOf(const std::function<void()>& work)
{
    testing::TestPartResultArray results;
    {
        // The catcher diverts failures only while it lives. The inner block ends it before the
        // results are read, so that later expectations report to the real test again.
        const testing::ScopedFakeTestPartResultReporter catcher(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        work();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i)
        failures.push_back(results.GetTestPartResult(i).message());
    return failures;
}

TEST(DesktopWaits, TheFrameIsFoundByClimbingUntilTheRootOrAWindowThatCannotBeAsked)
{
    constexpr xcb_window_t root = 1;
    constexpr xcb_window_t client = 10;
    // Each tree by the parent of each window; a window missing from it cannot be asked, as one that is gone.
    const struct {
        // With 10 below 20, 20 below 30 and 30 below the root, the frame is 30, the last window
        // before the root. If 30 cannot be asked, the answer falls back to the client itself, not
        // to 20, the highest window that did answer.
        std::map<xcb_window_t, xcb_window_t> parents;
        xcb_window_t frame;
    } cases[] = {
        {{{client, root}}, client},
        {{{client, 20}, {20, root}}, 20},
        {{{client, 20}, {20, 30}, {30, root}}, 30},
        {{{client, XCB_NONE}}, client},
        {{}, client},
        {{{client, 20}}, client},
        {{{client, 20}, {20, 30}}, client},
    };
    for (const auto& tree : cases) {
        int asked = 0;
        const auto parentOf = [&](xcb_window_t window) -> std::optional<xcb_window_t> {
            // No tree here has more than three windows, so more than 20 questions mean a climb
            // without end; the exception turns that into a failure instead of a hang.
            if (++asked > 20)
                throw std::runtime_error("It keeps asking.");
            const auto parent = tree.parents.find(window);
            return parent == tree.parents.end() ? std::nullopt : std::optional(parent->second);
        };
        EXPECT_EQ(driver::frameAround(client, root, parentOf), tree.frame)
            << tree.parents.size() << " windows";
    }
}

TEST(DesktopWaits, AWindowIsFramedOnceSettledOn)
{
    if (!isOnADesktop())
        GTEST_SKIP() << "Only on a desktop with a window manager.";
    const auto failures = failuresOf([] {
        const bool framed = driver::onWindowThread([] {
            QWidget window;
            window.setWindowTitle("Framed");
            window.resize(300, 200);
            window.show();
            driver::settleOn(window);
            const auto frame = driver::frameOnDesktop(window);
            // frame is empty if none was found, so it is tested before it is used.
            return frame && frame->contains(window.geometry());
        });
        EXPECT_TRUE(framed);
    });
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST(DesktopWaits, AWindowThatNeverHoldsStillIsNamedWithWhereItWent)
{
    if (!isOnADesktop())
        GTEST_SKIP() << "Only on a desktop with a window manager.";
    const auto failures = failuresOf([] {
        driver::onWindowThread([] {
            QWidget window;
            window.setObjectName("Restless");
            window.resize(300, 200);
            window.show();
            QTimer nudge;
            QObject::connect(&nudge, &QTimer::timeout, &window,
                             [&] { window.move(window.pos() + QPoint(1, 0)); });
            // A timer of zero fires on each pass of the event loop and shifts the window one pixel
            // to the right, so it keeps moving for the whole 500 ms, which the message gives as
            // 0.5 s.
            nudge.start(0);
            driver::settleOn(window, std::chrono::milliseconds(500));
            return 0;
        });
    });
    // ASSERT, because the lines below index the first failure and must not run on an empty list.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr("\"Restless\""));
    EXPECT_THAT(failures[0], HasSubstr("did not hold still within 0.5 s"));
    EXPECT_THAT(failures[0], HasSubstr(" went from "));
}

TEST(DesktopWaits, EveryWindowNameFallsToExactlyOneShare)
{
    // The test overwrites both variables, so their values are kept for restoring at the end. The
    // checks in between are EXPECT, which lets the function reach that point even when one fails.
    const QByteArray shares = qgetenv("TARNE_DESKTOP_SHARDS");
    const QByteArray share = qgetenv("TARNE_DESKTOP_SHARD");
    const QStringList names{"TKXPeriod", "fGLCOA", "TKXEntities", "fKXEntity2", "", "Ä"};
    qputenv("TARNE_DESKTOP_SHARDS", "3");
    std::map<int, int> taken;
    for (const QString& name : names) {
        int claimed = 0;
        for (int index = 0; index < 3; ++index) {
            qputenv("TARNE_DESKTOP_SHARD", QByteArray::number(index));
            if (driver::isInThisShare(name)) {
                ++claimed;
                ++taken[index];
            }
        }
        EXPECT_EQ(claimed, 1) << qPrintable(name);
    }
    // Claiming each name once would also hold if one share took them all, so at least two of the
    // three must have got something.
    EXPECT_GT(taken.size(), 1u) << "All fall to one share.";
    qunsetenv("TARNE_DESKTOP_SHARDS");
    EXPECT_TRUE(driver::isInThisShare("TKXPeriod"));
    for (const auto& [variable, value] :
         {std::pair("TARNE_DESKTOP_SHARDS", shares), {"TARNE_DESKTOP_SHARD", share}}) {
        // qgetenv returns a null array for a variable that was not set, as distinct from one set
        // to nothing, so the former is unset again rather than left behind empty.
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
}

} // namespace
