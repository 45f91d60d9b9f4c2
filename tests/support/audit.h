#pragma once

#include "db/database.h"

namespace support {

/// Checks from the stored rows alone, and without any of the ledger's own routines, what must hold after
/// every action, crash or race. Gives a sentence for each breach; sound books give none.
///
/// - A posted journal is approved, dated and stamped, and balances in both working currencies for each
/// entity.
/// - The movements of accounts and cost centers equal the posted lines and splits.
/// - A closed period has nothing unposted, and the next one begins where it ends, the year-end roll apart.
/// - A header's balances are the totals of its lines, and Approved follows its approval rows.
/// - No generated number is given twice.
///
/// It reads the whole books in several statements, so call it while nobody writes.
QStringList audit(db::Database& db);

/// Every balance and posted line of the period, as text: the same for as long as the period stays closed.
QString figuresOfPeriod(db::Database& db, int period);

} // namespace support
