#pragma once

#include "core/decimal.h"

#include <QDateTime>
#include <QString>

#include <type_traits>
#include <variant>

namespace core {

/// The types that a column, a bound value or a field can have.
enum class Type { Null, Flag, Integer, Rate, Amount, Text, Date, Time, Stamp };

template <class T>
constexpr Type typeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return Type::Flag;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return Type::Integer;
    else if constexpr (std::is_same_v<T, double>)
        return Type::Rate;
    else if constexpr (std::is_same_v<T, Decimal>)
        return Type::Amount;
    else if constexpr (std::is_same_v<T, QString>)
        return Type::Text;
    else if constexpr (std::is_same_v<T, QDate>)
        return Type::Date;
    else if constexpr (std::is_same_v<T, QTime>)
        return Type::Time;
    else {
        static_assert(std::is_same_v<T, QDateTime>, "not a type that a Value can hold");
        return Type::Stamp;
    }
}

/// One value of any of those types.
class Value {
public:
    Value() = default;
    Value(bool flag) : held_(flag) {}
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) Value(T number) : held_(static_cast<qint64>(number))
    {
    }
    Value(double rate) : held_(rate) {}
    Value(Decimal amount) : held_(amount) {}
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(QDate date) : held_(date) {}
    Value(QTime time) : held_(time) {}
    Value(QDateTime stamp) : held_(std::move(stamp)) {}
    Value(char) = delete;
    Value(const void*) = delete;

    /// 0, the empty text or no date.
    static Value none(Type type);

    Type type() const { return static_cast<Type>(held_.index()); }
    bool isNull() const { return type() == Type::Null; }
    /// Null, or its type's none().
    bool isNone() const;

    /// The same value in another type: numbers among each other, anything to and from its plain text.
    /// Null, and a text that does not read as the type, give none(type).
    Value to(Type type) const;
    /// Plain text: no grouping, dates as yyyy-mm-dd, flags as 0 and 1.
    QString toString() const;

    template <class T>
    T as() const
    {
        if constexpr (typeOf<T>() == Type::Integer)
            return static_cast<T>(std::get<qint64>(to(Type::Integer).held_));
        else
            return std::get<T>(to(typeOf<T>()).held_);
    }

    /// Numbers compare by value whatever their types, texts by code point; null is the least.
    friend int compare(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return compare(a, b) == 0; }

private:
    std::variant<std::monostate, bool, qint64, double, Decimal, QString, QDate, QTime, QDateTime> held_;
};

int compare(const Value& a, const Value& b);

} // namespace core
