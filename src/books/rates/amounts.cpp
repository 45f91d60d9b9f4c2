/*
 * Translates side codes, adds and subtracts amounts column by column, and derives a line's
 * working-currency amounts from the entered one.
 */
#include "books/rates/amounts.h"

namespace books {

Side sideOf(const QString& code)
{
    return code == "1" ? Side::First : code == "2" ? Side::Second : Side::Both;
}

QString sideCode(Side side)
{
    return side == Side::First ? "1" : side == Side::Second ? "2" : "B";
}

Decimal Amounts::entered(Side side) const
{
    return side == Side::First ? amount1 : side == Side::Second ? amount2 : amount;
}

Amounts& Amounts::operator+=(const Amounts& other)
{
    return *this = {amount + other.amount, amount1 + other.amount1, amount2 + other.amount2};
}

Amounts& Amounts::operator-=(const Amounts& other)
{
    return *this = {amount - other.amount, amount1 - other.amount1, amount2 - other.amount2};
}

Amounts deriveAmounts(Side side, Decimal entered, LineRates rates)
{
    if (side == Side::First)
        return {.amount1 = entered};
    if (side == Side::Second)
        return {.amount2 = entered};
    // With 100 entered, a line rate of 1.5 and a standard rate of 3, the result is 100, 150 and
    // 50. The test for 0 keeps a missing standard rate from becoming a divisor.
    const Decimal first = entered.timesRate(rates.line);
    return {entered, first, rates.standard == 0 ? Decimal() : first.dividedByRate(rates.standard)};
}

} // namespace books
