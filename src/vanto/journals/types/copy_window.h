#pragma once

#include "ui/translator.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// A window that copies something from one row to another, which the user chooses.
struct Copying {
    QString name;
    QString title;
    QString sourceLabel = "Copy from:";
    QString source;
    QString targetLabel = ui::inSense("To ID:", "destination");
    /// When the source is among them, choosing it is objected to and disables OK.
    Choices targets;
    /// Whether OK waits for a target. If not, `copy` may get an empty one.
    bool needsTarget = true;
    /// Adds further fields under the target.
    std::function<void(Window&, Fields&)> addFields;
    /// Makes the whole body around the drop list of targets, for a window that asks more than that.
    std::function<Item(Window&, Field& choice, const QString& target)> arrange;
    /// A failure is shown, and the window closes all the same.
    std::function<void(const QString& target)> copy;
};

Response runCopyWindow(Context& context, const Copying& copying);

} // namespace vanto
