#pragma once

#include "core/decimal.h"

namespace books {

using core::Decimal;

/// Which of a line's three amounts was entered: its Side_ 'B', '1' or '2'.
enum class Side { Both, First, Second };

/// Anything but "1" and "2" is Both.
Side sideOf(const QString& code);
QString sideCode(Side side);

/// One sum in its own currency and in the two working currencies.
struct Amounts {
    Decimal amount;
    Decimal amount1;
    Decimal amount2;

    Decimal entered(Side side) const;
    Amounts& operator+=(const Amounts& other);
    Amounts& operator-=(const Amounts& other);
    bool operator==(const Amounts&) const = default;
};

/// Units of the first working currency for one unit of the line's currency, and of the second working one.
struct LineRates {
    double line = 0;
    double standard = 0;
};

/// The three amounts that follow from the entered one. On side Both, Amount1 is the amount at the line's
/// rate, and Amount2 the rounded Amount1 at the standard rate (0 without one). The other sides keep 0 in
/// the two amounts that were not entered.
Amounts deriveAmounts(Side side, Decimal entered, LineRates rates);

/// For any record with the columns Amount, Amount1 and Amount2.
template <class Record>
Amounts amountsOf(const Record& record)
{
    return {record.Amount, record.Amount1, record.Amount2};
}

template <class Record>
void setAmounts(Record& record, const Amounts& amounts)
{
    record.Amount = amounts.amount;
    record.Amount1 = amounts.amount1;
    record.Amount2 = amounts.amount2;
}

} // namespace books
