#pragma once

#include "books/rates/rates.h"
#include "books/records/templates.h"

// Where a template's amount comes from when nobody types it.

namespace books {

/// The values of GLTplHdr::Option_.
enum AmountSource { FromFixedAmount = 0, FromAccountRange = 1, FromConsolidation = 2 };
/// The values of GLTplHdr::GetFromBegin_.
enum ValueOrigin { FromEnding = 0, FromBeginning = 1, FromMovement = 2 };

/// Whether it takes one cost center's part of its consolidation account.
bool takesCostCenter(const GLTplHdr& header);
/// Whether that part comes from the budget lines of JournalBudget. The budget is a choice made under the
/// cost center: while the template takes none, its box is out of sight and the stored choice waits.
bool takesBudget(const GLTplHdr& header);

/// Whether the figure that a consolidation template reads in this period is a debit. One of 0 counts as
/// standing on the account's usual side.
bool consolidatesDebit(db::Database& db, const GLTplHdr& header, int period);

/// Factor per cent of the base, plus Offset; a Factor of 0 counts as 100. The base is the fixed amount, or
/// the absolute figure, in the template's currency, of the consolidation account or of the entity's accounts
/// in the range.
Decimal templateAmount(db::Database& db, const GLTplHdr& header, int period, const QString& entity,
                       const RateTable& rates);

/// Without the rate of the header's currency, a balance would be converted to 0.
bool hasRateForAmount(const GLTplHdr& header, const RateTable& rates);

} // namespace books
