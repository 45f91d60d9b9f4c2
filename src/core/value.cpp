/*
 * Converts a value held in a variant from one type to another, writes it as text and orders pairs
 * of values. Conversions between numbers mostly go through decimal text or Decimal, which keeps
 * binary fractions out of amounts. Text that cannot be read and pairs of types without a
 * conversion yield the wanted type's none, so a caller of to() cannot tell failure from an empty
 * value.
 */
#include "core/value.h"

#include "core/error.h"

#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace core {
namespace {

bool isNumber(Type type)
{
    return type == Type::Flag || type == Type::Integer || type == Type::Rate || type == Type::Amount;
}

bool isMoment(Type type)
{
    return type == Type::Date || type == Type::Stamp;
}

Value fromText(const QString& text, Type type)
{
    switch (type) {
    case Type::Flag: return fromText(text, Type::Rate).as<bool>();
    case Type::Integer: {
        bool whole = false;
        const qint64 number = text.toLongLong(&whole);
        // Text with decimals goes through an amount and is rounded, so "2.5" gives 3. Plain whole
        // numbers are read directly and may exceed the range of an amount.
        return whole ? Value(number) : fromText(text, Type::Amount).to(type);
    }
    case Type::Rate: {
        const auto rate = QVariant(text).value<double>();
        // Text such as "inf" reads as a double but must not become a rate.
        return std::isfinite(rate) ? rate : 0.0;
    }
    case Type::Amount: return Decimal::parse(text).value_or(0);
    // The first ten characters, or for a time the part after the last blank, let the text of a
    // stamp serve here too.
    case Type::Date: return QDate::fromString(text.left(10), Qt::ISODate);
    case Type::Time: return QTime::fromString(text.section(' ', -1), Qt::ISODateWithMs);
    case Type::Stamp: return QDateTime::fromString(text, Qt::ISODateWithMs);
    default: return Value::none(type);
    }
}

Value fromNumber(const Value& number, Type type)
{
    switch (type) {
    case Type::Flag: return !number.isNone();
    case Type::Rate: return fromText(number.toString(), type);
    // Through the shortest text a rate of 0.1 becomes exactly one tenth. A rate beyond the range
    // of an amount throws ArithmeticError.
    case Type::Amount: return Decimal::of(number.toString());
    default: return number.as<Decimal>().rounded(0).units() / Decimal::unitsPerOne;
    }
}

template <class T>
int order(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

/// UTF-16 puts surrogates below U+E000, where the databases put them last.
int orderByCodePoint(const QString& a, const QString& b)
{
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One text is the beginning of the other, or they are equal, so the length decides.
    if (x == a.end() || y == b.end())
        return order(a.size(), b.size());
    return order(std::pair(x->isSurrogate(), x->unicode()), std::pair(y->isSurrogate(), y->unicode()));
}

int orderNumbers(const Value& a, const Value& b)
{
    // Doubles settle most pairs, including a rate too large for a Decimal. Large integers and
    // amounts can differ and still share a double, so a tie between them is decided exactly below.
    if (const int roughly = order(a.as<double>(), b.as<double>()))
        return roughly;
    if (a.type() == Type::Rate || b.type() == Type::Rate)
        return 0;
    return order(a.as<Decimal>(), b.as<Decimal>());
}

} // namespace

Value Value::none(Type type)
{
    switch (type) {
    case Type::Null: break;
    case Type::Flag: return false;
    case Type::Integer: return 0;
    case Type::Rate: return 0.0;
    case Type::Amount: return Decimal();
    case Type::Text: return QString();
    case Type::Date: return QDate();
    case Type::Time: return QTime();
    case Type::Stamp: return QDateTime();
    }
    return {};
}

bool Value::isNone() const
{
    // Zero, false and empty text count as none too.
    return held_ == none(type()).held_;
}

Value Value::to(Type wanted) const
{
    if (wanted == type())
        return *this;
    if (isNull())
        return none(wanted);
    if (wanted == Type::Text)
        return toString();
    if (type() == Type::Text)
        return fromText(std::get<QString>(held_).trimmed(), wanted);
    if (isNumber(type()) && isNumber(wanted))
        return fromNumber(*this, wanted);
    if (type() == Type::Date && wanted == Type::Stamp)
        return std::get<QDate>(held_).startOfDay();
    if (type() == Type::Stamp && wanted == Type::Date)
        return std::get<QDateTime>(held_).date();
    if (type() == Type::Stamp && wanted == Type::Time)
        return std::get<QDateTime>(held_).time();
    return none(wanted);
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Null: break;
    case Type::Flag: return std::get<bool>(held_) ? "1" : "0";
    case Type::Integer: return QString::number(std::get<qint64>(held_));
    case Type::Rate: return QString::number(std::get<double>(held_), 'f', QLocale::FloatingPointShortest);
    case Type::Amount: return std::get<Decimal>(held_).toString();
    case Type::Text: return std::get<QString>(held_);
    case Type::Date: return std::get<QDate>(held_).toString(Qt::ISODate);
    case Type::Time: {
        const QTime time = std::get<QTime>(held_);
        // Milliseconds are written only when there are some.
        return time.toString(time.msec() > 0 ? Qt::ISODateWithMs : Qt::ISODate);
    }
    case Type::Stamp:
        // Without the check an empty stamp would come out as a single blank.
        return isNone() ? QString() : to(Type::Date).toString() + ' ' + to(Type::Time).toString();
    }
    return {};
}

int compare(const Value& a, const Value& b)
{
    if (a.type() == Type::Text && b.type() == Type::Text)
        return orderByCodePoint(std::get<QString>(a.held_), std::get<QString>(b.held_));
    if (a.type() == b.type())
        return order(a.held_, b.held_);
    if (isNumber(a.type()) && isNumber(b.type()))
        return orderNumbers(a, b);
    // A date compared with a stamp counts as the start of its day.
    if (isMoment(a.type()) && isMoment(b.type()))
        return order(a.as<QDateTime>(), b.as<QDateTime>());
    // Unrelated types are not converted: text "5" and the integer 5 are ordered by their types
    // alone.
    return order(a.type(), b.type());
}

} // namespace core
