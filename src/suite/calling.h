#pragma once

#include "suite/context.h"
#include "ui/window.h"

#include <functional>
#include <map>
#include <optional>

// The modules' calling convention. A caller leaves its request in GLOBALREQUEST and its records in the
// buffers; the procedure answers in GLOBALRESPONSE and the buffers. The convention ends at the adapters
// below: behind them windows take typed arguments and return typed results.

namespace suite {
inline namespace calling {

extern thread_local ui::Request GLOBALREQUEST;
extern thread_local ui::Response GLOBALRESPONSE;

/// The record buffer of a table. `number` tells apart the buffers that share a record type: the aliases
/// GLCOA2 to GLCOA7, the ten segment tables, the twelve cost-center views.
template <class R>
R& buffer(int number = 0)
{
    thread_local std::map<int, R> buffers;
    return buffers[number];
}

/// Takes the request over, runs the window as one guarded action, and stores its answer. A window that is
/// refused for want of the Access right leaves the request in place.
void exportWindow(const std::function<ui::Response(Context&, ui::Request)>& open);

/// For a form or a lookup: `open` takes (context, request) and returns an optional record for the buffer.
template <class Open>
void exportRecord(Open open, int bufferNumber = 0)
{
    exportWindow([&](Context& context, ui::Request request) {
        const auto result = open(context, request);
        if (!result)
            return ui::Response::Cancelled;
        buffer<typename decltype(result)::value_type>(bufferNumber) = *result;
        return ui::Response::Completed;
    });
}

/// For a form class that is built from (context, request, record, arguments...). An insert starts empty;
/// any other request works on the row in the buffer.
template <class FormClass, class... Arguments>
void exportForm(Arguments... arguments)
{
    using R = typename FormClass::Record;
    exportRecord([&](Context& context, ui::Request request) {
        return FormClass(context, request, request == ui::Request::Insert ? R{} : buffer<R>(), arguments...)
            .run();
    });
}

/// For a lookup function that takes the context alone.
template <class Lookup>
void exportLookup(Lookup lookup, int bufferNumber = 0)
{
    exportRecord([&](Context& context, ui::Request) { return lookup(context); }, bufferNumber);
}

/// For a browse: as exportRecord(), but leaving it counts as completed unless it was asked to select.
template <class Open>
void exportBrowse(Open open, int bufferNumber = 0)
{
    bool wasLeft = false;
    exportRecord(
        [&](Context& context, ui::Request request) {
            auto selected = open(context, request);
            wasLeft = request != ui::Request::Select;
            return selected;
        },
        bufferNumber);
    if (wasLeft && !ui::Window::wasLastRefused())
        GLOBALRESPONSE = ui::Response::Completed;
}

} // namespace calling
} // namespace suite
