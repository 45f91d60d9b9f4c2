#pragma once

#include "scenarios/procedures.h"

class QWidget;

// A user who does anything that the front window allows. Printer and file dialogs are only ever cancelled,
// so nothing leaves the books.

namespace scenarios {

/// Whether a message gives away a fault of the program, and not one of the user.
bool tellsOfDefect(const QString& message);
/// The text and detail of the box in front; empty when it is a window.
QString frontMessage();

/// Does one thing in the front window, and says what.
QString doAnything(const Chooser& choose);

struct Leftovers {
    int windows = 0;
    QStringList messages;
};

/// Dismisses whatever is open, and whatever opens in doing so.
Leftovers closeEverything();

} // namespace scenarios
