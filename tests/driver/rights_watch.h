#pragma once

namespace driver {

/// While it is on, a window whose rights differ from its entry in suite::guardedWindows() fails the test as
/// it opens. Called on the windows' thread.
void watchRights(bool on);

} // namespace driver
