#pragma once

#include "books/vouchers/gate.h"

// The checks of a voucher line. A receipt or an issue has checks of its own. A deposit or a cancellation
// stores a copy of another voucher's check and moves that source on, so that it cannot be taken twice.

namespace books {

/// Whether the line's amounts become the totals of its checks with each write of one.
enum class CheckTotals { CarriedIntoLine, KeptApart };

/// The condition on CACheckDtl that selects what this line of a deposit or a cancellation can take up: the
/// received or the issued checks of approved vouchers, in its currency.
db::Sql checksToTakeUp(VoucherKind kind, const CATRDtl& line);

/// Adds the check to the line that it names, and returns it as stored. Read are the remarks, and either
/// SourceChkSys or the number, bank, effective date and amount.
CACheckDtl addCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals);
/// Takes over the same fields, but for the source.
void changeCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals);
/// Its source moves back.
void deleteCheck(db::Database& db, const CACheckDtl& check, CheckTotals totals);
/// After the checks of a line were looked at, whether one was written or not: the line's amounts become the
/// totals of its checks, 0 when it has none, unless the voucher is closed. Nothing happens to a line that is
/// no longer stored.
void carryCheckTotals(db::Database& db, const CATRDtl& line);

/// The sums over all of the voucher's checks.
Decimal checksAmount(db::Database& db, const VoucherKey& voucher);
Decimal checksAmount1(db::Database& db, const VoucherKey& voucher);
/// None without checks.
QDate latestEffectiveDate(db::Database& db, const VoucherKey& voucher);

/// How many of the voucher's checks are of another entity than its header.
int CATRHdr_CheckEntity(db::Database& db, const VoucherKey& voucher);
/// How many have moved: deposited, rejected, cleared or cancelled.
int CA_CheckClear(db::Database& db, const VoucherKey& voucher);
/// How many are rejected, or have a source that is.
int CA_CheckReject(db::Database& db, const VoucherKey& voucher);
/// How many payment allocations were made from the movement of a deposit's source checks.
int CA_CheckReturnAllocation(db::Database& db, const VoucherKey& voucher);

} // namespace books
