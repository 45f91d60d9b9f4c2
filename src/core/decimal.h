#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace core {

/// An exact number with four decimal places: every amount and every percentage.
///
/// Results are rounded half away from zero, once per operation. Overflow and division by zero throw
/// ArithmeticError. A rate is a double and enters through its shortest decimal text, so a rate of 0.1
/// is exactly one tenth.
class Decimal {
public:
    static constexpr int places = 4;
    static constexpr std::int64_t unitsPerOne = 10'000;

    constexpr Decimal() = default;
    constexpr Decimal(int whole) : units_(whole * unitsPerOne) {}
    template <std::floating_point T>
    Decimal(T) = delete;

    /// From a count of ten-thousandths.
    static constexpr Decimal fromUnits(std::int64_t units)
    {
        Decimal result;
        result.units_ = units;
        return result;
    }
    /// From plain notation such as "-1234.5"; nothing when the text is no number or is out of range.
    static std::optional<Decimal> parse(const QString& text);
    /// As parse(), for a text that is known to be a number.
    static Decimal of(const QString& text);
    static Decimal fromRate(double rate);

    constexpr std::int64_t units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }
    constexpr bool isNegative() const { return units_ < 0; }
    Decimal abs() const;
    Decimal rounded(int decimals) const;
    /// Plain notation without trailing zeros: "-1234.5".
    QString toString() const;
    /// Plain notation, rounded or padded to the given decimals: "-1234.50".
    QString toString(int decimals) const;

    Decimal timesRate(double rate) const;
    Decimal dividedByRate(double rate) const;
    /// this × numerator ÷ denominator, rounded once.
    Decimal scaled(Decimal numerator, Decimal denominator) const;
    /// The given percentage of this amount.
    Decimal percent(Decimal percentage) const { return scaled(percentage, 100); }

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a.scaled(b, 1); }
    friend Decimal operator/(Decimal a, Decimal b) { return a.scaled(1, b); }
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    std::int64_t units_ = 0;
};

std::ostream& operator<<(std::ostream& stream, Decimal number);

} // namespace core
