#pragma once

#include <functional>

namespace driver {

/// Modal windows block their thread, so whoever works them needs another. This runs the windows off screen
/// on the calling thread and `work` on a second one, in a temporary working directory, and returns its
/// result.
int runBesideWindows(int argc, char** argv, const std::function<int()>& work);

} // namespace driver
