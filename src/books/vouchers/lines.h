#pragma once

#include "books/allocation/split_store.h"
#include "books/records/cash_masters.h"
#include "books/records/voucher_views.h"
#include "books/vouchers/gate.h"

// A voucher's lines and their splits. Every write leaves the header's totals equal to those of the lines.

namespace books {

/// The values of CAContraAccList::ListKind that ask for a party.
inline constexpr int payablesList = 1;
inline constexpr int receivablesList = 2;

/// How a line's amount stands to its side.
enum class LineSigns {
    /// The side gives the sign: a line against the voucher's direction is negative.
    BySide,
    /// Side and amount are stored as they are, as the ten lines of a single-entry receipt are.
    AsEntered,
};

/// The line on this contra list: with its account, that account's entity and currency, and no party that the
/// list has no use for.
CATRDtl onContraList(db::Database& db, CATRDtl line, const QString& listId);
/// The line with the voucher's rates and the amounts that follow, as it would be stored.
CATRDtl ratedLine(db::Database& db, const CATRHdr& header, CATRDtl line, LineSigns signs);

/// Adds the line to the voucher that it names, under the next id unless it has one, and returns it as stored.
/// Read are the contra list, currency, side, amount, party, remarks and couple fields; the rest follows.
CATRDtl addVoucherLine(db::Database& db, const CATRDtl& line, LineSigns signs = LineSigns::BySide);
/// Writes those of the same fields in which `edited` differs from `asRead`. Splits keep their amounts, so
/// after a new amount they no longer add up.
void changeVoucherLine(db::Database& db, const CATRDtl& asRead, const CATRDtl& edited,
                       LineSigns signs = LineSigns::BySide);
/// With its splits, checks and payment allocations. Checks that it took up move back.
void deleteVoucherLine(db::Database& db, const CATRDtl& line);
/// Derives the line's amounts again from the voucher's rates; where one is missing, the line keeps its own.
void refreshLineAmounts(db::Database& db, const CATRDtl& line);

/// The party, the account's description, the remarks and the couple number, as one text.
QString relationshipText(db::Database& db, const CATRDtl& line);

// Splits

/// The splits of a stored line. They have its sign.
class VoucherSplits : public SplitStore {
public:
    /// With `onlyShown` the line reads as read-only in any state.
    VoucherSplits(db::Database& db, CATRDtl line, bool onlyShown = false);

    SplitLine read() const override;
    Outcome change(const Edit& edit) const override;

private:
    CATRDtl line_;
    bool onlyShown_;
};

/// The CA_DetSys of the voucher's first line whose splits do not add up, or 0.
int CATRHdr_CheckCC(db::Database& db, const VoucherKey& voucher);

// Advances

/// Whether a line is on an account that holds employees' advances.
bool paysAdvance(db::Database& db, const VoucherKey& voucher);
/// The condition on KXEmployee: not blocked, and allowed to take advances in the entity.
db::Sql mayTakeAdvanceIn(const QString& entity);
inline Decimal unsettledAmount(const vCAAdvance_To_Settle& advance)
{
    return advance.Amount - advance.Settled;
}
/// Whether more than the advance would still be settled without this line of its settlement.
bool staysOversettledWithout(const vCAAdvance_To_Settle& advance, const CATRDtl& line);

} // namespace books
