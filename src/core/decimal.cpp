/*
 * Does exact arithmetic on 64-bit counts of ten-thousandths. Parsing, scaling and rounding build a
 * fraction of unbounded integers and hand it to nearest(), which alone rounds and checks the range
 * of the result. Addition and negation stay in 64 bits and check their limits first. Doubles join
 * in through their decimal text, read by the same reader as typed text.
 */
#include "core/decimal.h"

#include "core/error.h"

#include <QLocale>

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <limits>
#include <ostream>

namespace core {
namespace {

using Wide =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// The range is symmetric, so that every amount has an opposite.
constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

struct Fraction {
    Wide numerator = 0;
    Wide denominator = 1;
};

[[noreturn]] void outOfRange()
{
    throw ArithmeticError("An amount is out of range.");
}

/// A count of units, rounded half away from zero; nothing when it is out of range.
std::optional<Decimal> nearest(const Wide& numerator, const Wide& denominator)
{
    if (denominator == 0)
        throw ArithmeticError("An amount cannot be divided by zero.");
    // Adding half the divisor before a truncating division rounds half up; doubling everything
    // keeps that half whole. For 5/2 this is (10 + 2) / 4 = 3, and -5/2 becomes -3 once the sign
    // is back.
    const Wide magnitude = (2 * abs(numerator) + abs(denominator)) / (2 * abs(denominator));
    if (magnitude > largest)
        return std::nullopt;
    const auto units = magnitude.convert_to<std::int64_t>();
    return Decimal::fromUnits((numerator < 0) == (denominator < 0) ? units : -units);
}

Decimal quotient(const Wide& numerator, const Wide& denominator)
{
    const auto result = nearest(numerator, denominator);
    if (!result)
        outOfRange();
    return *result;
}

// Reads "12.50" as 1250/100. Either side of the point may be empty, but at least one digit must be
// there; a second point, a blank or an exponent gives nothing.
std::optional<Fraction> readFraction(QStringView text)
{
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.mid(1);
    Fraction result;
    bool afterPoint = false;
    bool hasDigits = false;
    for (const QChar character : text) {
        if (character == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (character < '0' || character > '9')
            return std::nullopt;
        hasDigits = true;
        result.numerator = result.numerator * 10 + (character.unicode() - '0');
        if (afterPoint)
            result.denominator *= 10;
    }
    if (negative)
        result.numerator = -result.numerator;
    return hasDigits ? std::optional(result) : std::nullopt;
}

Fraction exactly(double rate)
{
    // Infinity and NaN have no digits to read, so value() below would throw something other than
    // an ArithmeticError.
    if (!std::isfinite(rate))
        throw ArithmeticError("A rate is out of range.");
    return readFraction(QString::number(rate, 'f', QLocale::FloatingPointShortest)).value();
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString& text)
{
    const auto fraction = readFraction(QStringView(text).trimmed());
    // Decimals beyond the fourth are rounded, not refused: "1.00005" is 10000.5 units and becomes
    // 10001.
    return fraction ? nearest(fraction->numerator * unitsPerOne, fraction->denominator) : std::nullopt;
}

Decimal Decimal::of(const QString& text)
{
    const auto number = parse(text);
    if (!number)
        throw ArithmeticError(QString("%1 is not an amount within range.").arg(text));
    return *number;
}

Decimal Decimal::fromRate(double rate)
{
    return Decimal(1).timesRate(rate);
}

Decimal Decimal::abs() const
{
    return isNegative() ? -*this : *this;
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= places)
        return *this;
    const Wide step = pow(Wide(10), places - decimals);
    // At two decimals the step is 100 units, so 12345 becomes 123 and then 12300. The outer
    // quotient() divides by 1 only to check the range, which rounding up can leave.
    return quotient(quotient(units_, step).units() * step, 1);
}

QString Decimal::toString() const
{
    QString text = toString(places);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QString Decimal::toString(int decimals) const
{
    // Rounding comes before the sign is chosen, so -0.001 at two decimals gives "0.00" without a
    // minus.
    const Decimal shown = rounded(decimals);
    // Five digits at least, so that one stands before the point: 5 units become "00005" and then
    // "0.0005".
    const QString digits = QString::number(shown.abs().units_).rightJustified(places + 1, '0');
    QString text = (shown.isNegative() ? "-" : "") + digits.chopped(places);
    if (decimals > 0)
        text += '.' + digits.right(places).leftJustified(decimals, '0', true);
    return text;
}

Decimal Decimal::timesRate(double rate) const
{
    const Fraction factor = exactly(rate);
    return quotient(units_ * factor.numerator, factor.denominator);
}

Decimal Decimal::dividedByRate(double rate) const
{
    const Fraction divisor = exactly(rate);
    return quotient(units_ * divisor.denominator, divisor.numerator);
}

Decimal Decimal::scaled(Decimal numerator, Decimal denominator) const
{
    // Widened before multiplying, because the product of two counts can exceed 64 bits. The scales
    // of numerator and denominator cancel out.
    return quotient(Wide(units_) * numerator.units_, denominator.units_);
}

Decimal Decimal::operator-() const
{
    if (units_ < -largest)
        outOfRange();
    return fromUnits(-units_);
}

Decimal& Decimal::operator+=(Decimal other)
{
    // The limit is compared before adding, since signed overflow is undefined behaviour.
    if (other.units_ > 0 ? units_ > largest - other.units_ : units_ < -largest - other.units_)
        outOfRange();
    units_ += other.units_;
    return *this;
}

Decimal& Decimal::operator-=(Decimal other)
{
    return *this += -other;
}

std::ostream& operator<<(std::ostream& stream, Decimal number)
{
    return stream << number.toString().toStdString();
}

} // namespace core
