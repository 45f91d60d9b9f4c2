#pragma once

#include "core/value.h"

#include <optional>

namespace core {

/// How a value is shown and typed.
///
///     @s25          a text of up to 25 characters
///     @n-25.2       a number of 25 positions with grouped digits and 2 decimals; "-" lets it be negative
///     @n(25.2)      the same with negatives in parentheses
///     @n_4  @n04    a number without grouping; one padded with zeros
///     @d6-          dd-mm-yyyy (@d10- is yyyy-mm-dd, @d17 the short form of the user's locale)
///     @t4  @t7      hh:mm:ss; hh:mm
///     @K??.???K     a pattern: "?" takes any character, the rest stands as it is
class Picture {
public:
    enum class Kind { Text, Number, Date, Time, Stamp, Pattern };

    /// A text of any length.
    Picture() = default;
    /// Throws Error on a picture it cannot read. The leading "@" may be left out, and case is ignored.
    Picture(const QString& notation);
    Picture(const char* notation) : Picture(QString::fromUtf8(notation)) {}

    /// The usual picture of a type: @s<width>, @n-25.2, an ungrouped integer, @d6-, and so on.
    static Picture of(Type type, int textWidth = 0);
    /// A signed amount with this many decimals.
    static Picture amount(int decimals);
    /// This picture, but a number that it would round to 0 is shown with four places.
    Picture neverAsZero() const;

    Kind kind() const { return kind_; }
    /// In characters; 0 for a text of any length.
    int width() const { return width_; }
    int decimals() const { return decimals_; }
    /// What stands between the two Ks of a pattern.
    const QString& pattern() const { return pattern_; }

    /// The value as a list, a report or a resting entry shows it. Digits are never cut.
    QString format(const Value& value) const;
    /// As format(), but with every stored decimal and a plain minus, so that typing it back loses nothing.
    QString formatForTyping(const Value& value) const;
    /// What was typed, as a value of the given type; nothing when the picture does not allow it.
    /// An empty text gives the type's none. An amount may have four decimals, and a rate any number,
    /// whatever is shown. Dates may be typed with any separator or none, and with a two-digit year.
    /// A pattern puts its own literals in when they were left out.
    std::optional<Value> parse(const QString& typed, Type type) const;
    /// A sentence that tells the user what parse() expects: "Type a date as dd-mm-yyyy." Given the text that
    /// parse() refused, it says what is wrong with it where the shape alone does not: "The date 31-02-2027
    /// does not exist."
    QString expectation(const QString& typed = {}) const;

private:
    enum class Sign { None, Minus, Parentheses };
    enum class Digits { Grouped, Plain, ZeroPadded };

    bool read(const QString& notation);
    QString formatNumber(const QString& plain, int decimals, Sign sign) const;
    std::optional<Value> parseNumber(QString typed, Type type) const;

    Kind kind_ = Kind::Text;
    int width_ = 0;
    int decimals_ = 0;
    bool neverAsZero_ = false;
    Sign sign_ = Sign::None;
    Digits digits_ = Digits::Grouped;
    QString pattern_;
    /// Of a date, a time or a stamp, in Qt's notation.
    QString layout_;
};

} // namespace core
