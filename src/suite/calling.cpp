/*
 * Carries one window's request and answer through globals that each thread has for itself.
 */
#include "suite/calling.h"

namespace suite {
inline namespace calling {

thread_local ui::Request GLOBALREQUEST = ui::Request::None;
thread_local ui::Response GLOBALRESPONSE = ui::Response::None;

void exportWindow(const std::function<ui::Response(Context&, ui::Request)>& open)
{
    // Emptied before the window opens, so an export called from inside it does not inherit this
    // request.
    const ui::Request request = std::exchange(GLOBALREQUEST, ui::Request::None);
    GLOBALRESPONSE = ui::Response::None;
    ui::Response response = ui::Response::Cancelled;
    const bool ran = ui::guarded([&] { response = open(contextInForce(), request); });
    if (ran && response == ui::Response::Cancelled && ui::Window::wasLastRefused())
        GLOBALREQUEST = request;
    GLOBALRESPONSE = response;
}

} // namespace calling
} // namespace suite
