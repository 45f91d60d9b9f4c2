#pragma once

// What every window of the ledger includes.

#include "suite/settings.h"
#include "suite/windows.h"

namespace books {
}

namespace vanto {

using namespace books;
using namespace suite::vocabulary;

/// An amount with the decimals that "GL_FormatAmount" asks for. `style` is the picture without them:
/// "@n-25" takes a minus, "@n25" none, and "@n(25" puts negatives in parentheses.
Picture amountPicture(db::Database& db, const QString& style = "@n-25");

/// A date as messages write it.
QString shownDate(QDate date);

} // namespace vanto
