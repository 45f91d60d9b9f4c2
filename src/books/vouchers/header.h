#pragma once

#include "books/records/accounts.h"
#include "books/records/cash_masters.h"
#include "books/vouchers/gate.h"

// A voucher's header: storing, numbering, re-rating and deleting it.

namespace books {

/// The types that the login may choose for a new voucher of this kind, by description.
std::vector<CATrType> offeredVoucherTypes(db::Database& db, VoucherKind kind, const QString& login);
/// The account that gives the type's vouchers their entity and currency; an empty one for an unknown type.
GLCOA cashAccountOf(db::Database& db, const QString& type);
/// The currency of the voucher's AmountCA: its cash account's, or in a settlement that of the advance.
QString cashCurrencyOf(db::Database& db, const CATRHdr& header);
/// What the rate period gives a voucher as its XRStdRate; nothing when it lacks that rate.
std::optional<Decimal> standardRateOf(db::Database& db, int ratePeriod);

/// Stores a new header, however incomplete, and returns it with its id. It is neither approved nor locked.
CATRHdr addVoucher(db::Database& db, const CATRHdr& header);

/// Writes the fields in which `edited` differs from `asRead`, never the totals or the flags of approval. An
/// approved voucher takes none of them, and one that is otherwise closed only its couple number and bank
/// fields. With another rate period or standard rate, the amounts follow as in CA_ChangeAmount().
void changeVoucher(db::Database& db, const CATRHdr& asRead, const CATRHdr& edited);
/// The same for a voucher whose approval is being withdrawn: it takes the edits that it will take once no
/// longer approved.
void changeUnapprovedVoucher(db::Database& db, const CATRHdr& asRead, const CATRHdr& edited);

/// Gives the voucher this rate period with its standard rate, re-rates its lines, checks and splits, and
/// makes its approval rows again. A missing rate refuses.
void CA_ChangeAmount(db::Database& db, const VoucherKey& voucher, int ratePeriod);

/// Sets the header's three totals to the sums of its lines. Every write of a line does this itself.
void refreshVoucherTotals(db::Database& db, const VoucherKey& voucher);

/// With all that belongs to it. Checks that it took up move back.
void deleteVoucher(db::Database& db, const VoucherKey& voucher);

/// Whether another voucher, of any site, has this one's number.
bool isNumberTaken(db::Database& db, const CATRHdr& header);
/// The type, the period's year and month, and the next free value of their counter. Draw it in the
/// transaction that stores it.
QString WZ_GETNEWTRNO(db::Database& db, const QString& type, int period);
/// Gives a new voucher its number, unless its type is numbered by hand.
void numberVoucher(db::Database& db, const VoucherKey& voucher, int period);

} // namespace books
