#pragma once

namespace driver {

/// While it is on, a window whose rights differ from its entry in suite::guardedWindows() fails the test as
/// it opens, and so does one without any rights list, unless it is a lookup, help, or another of the few
/// kinds that may open for any login. Called on the windows' thread.
void watchRights(bool on);

} // namespace driver
