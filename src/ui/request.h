#pragma once

namespace ui {

/// What a caller asks of a window. The numbers are those of the module's calling convention.
enum class Request { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };

enum class Response { None = 0, Completed = 1, Cancelled = 2 };

} // namespace ui
