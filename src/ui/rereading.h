#pragma once

#include "ui/list.h"

namespace ui {

/// Runs `read` whenever the window reads its lists again: on opening, after an action and on activation. It
/// is for state that costs too much for readState(), which also runs at every move of a highlight.
inline void onReread(Window& window, Handler read)
{
    struct NoRow {};
    window.listOf<NoRow>([read = std::move(read)] {
        read();
        return std::vector<NoRow>();
    });
}

} // namespace ui
