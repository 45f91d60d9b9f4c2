#pragma once

#include "books/allocation/allocation.h"
#include "books/rates/rates.h"
#include "books/vouchers/gate.h"

// What the routines of this folder share behind the gate. Nothing here tests a voucher's state.

namespace books::vouchers {

/// How a voucher turns a line's amount into its other three.
class Rating {
public:
    Rating(db::Database& db, const CATRHdr& header);

    /// The line with the rates of the voucher's rate period; 0 for one that is missing.
    CATRDtl withRates(CATRDtl line) const;
    /// Throws if the line lacks one of its rates.
    void expectRates(const CATRDtl& line) const;

    /// The three amounts of a sum in the line's currency, at the line's rate.
    Amounts amountsOf(const CATRDtl& line, Decimal amount) const;
    /// The line with these amounts, and the one in the cash account's currency that follows from them.
    CATRDtl withAmounts(CATRDtl line, const Amounts& amounts) const;
    CATRDtl withAmount(const CATRDtl& line, Decimal amount) const
    {
        return withAmounts(line, amountsOf(line, amount));
    }

    double standardRate() const { return standardRate_.toString().toDouble(); }

private:
    RateTable rates_;
    QString cashCurrency_;
    Decimal standardRate_;
};

/// The side that goes with the sign of an amount.
QString sideFor(const CATRHdr& header, Decimal amount);

/// Writes a changed line. Its splits and checks keep their amounts in the line's currency and follow its
/// rate. When the line has only changed sides, so do its splits.
void writeLine(db::Database& db, const Rating& rating, const CATRDtl& before, const CATRDtl& after);
/// The same with the present rates of the voucher, which a line that has an amount cannot lack.
void rerateLine(db::Database& db, const Rating& rating, const CATRDtl& line);

Allocation allocationOf(db::Database& db, const Rating& rating, const CATRDtl& line);
void replaceShares(db::Database& db, const CATRDtl& line, const std::vector<Share>& shares);

/// Moves the sources of the checks that meet the condition back, before those checks are deleted.
void releaseSources(db::Database& db, const db::Sql& checks);

/// A suite setting as a number; 0 when it is missing.
int setting(db::Database& db, const QString& name);

} // namespace books::vouchers
