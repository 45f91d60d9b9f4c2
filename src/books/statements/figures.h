#pragma once

#include "db/database.h"

// Computing a statement for a login and its current period. The cells replace that login's stored figures
// (GLRptRun and GLRptFig) in one transaction. After an error, such as a cycle of totals, the old ones stay.

namespace books {

/// Takes debits and credits from the journals' lines.
void Create_GLRptFig(db::Database& db, const QString& reportId, const QString& login, int period);
/// Takes them from the balances wherever those can answer. On sound books the figures are the same.
void Create_Bal_GLRptFig(db::Database& db, const QString& reportId, const QString& login, int period);

} // namespace books
