#pragma once

#include <atomic>
#include <functional>

namespace driver {

/// Starts the step on the windows' thread, and returns when that thread waits for the user again: because
/// the step has ended, or because it has opened a window. What the step has thrown by then is thrown here.
void step(std::function<void()> work);

/// While one lives, the windows' thread is not waiting for the user, even while it lets events through.
struct StillWorking {
    StillWorking() { ++count; }
    ~StillWorking() { --count; }
    StillWorking(const StillWorking&) = delete;
    StillWorking& operator=(const StillWorking&) = delete;

    static std::atomic<int> count;
};

/// Runs work that opens no window on the windows' thread, and returns its result.
template <class Work>
auto onWindowThread(Work work)
{
    decltype(work()) result{};
    step([&] { result = work(); });
    return result;
}

} // namespace driver
