#pragma once

#include "db/table.h"

#include <QStringList>

#include <vector>

namespace db {

/// A statement or a piece of one, with the values that are bound to it. Values never become text.
///
/// Each "?" takes the next argument. An argument that is itself Sql is spliced in with its own values.
/// An empty text is bound as an empty text; only a null Value or an empty date is NULL. A text loses its
/// trailing blanks, unless "||" follows it. An amount other than 0 must be bound, never written as a literal,
/// because the engines store amounts in different units.
///
///     Sql("SELECT count(*) FROM GLTRHdr WHERE PeriodID = ? AND ?", period, visibleTo(login))
class Sql {
public:
    /// As a condition, the empty Sql lets every row through.
    Sql() = default;

    template <class... Arguments>
    Sql(const QString& text, const Arguments&... arguments) : Sql(text, std::vector<Sql>{piece(arguments)...})
    {
    }
    template <class... Arguments>
    Sql(const char* text, const Arguments&... arguments) : Sql(QString::fromUtf8(text), arguments...)
    {
    }

    /// "?, ?, ?" for an IN list; no values give NULL, which matches nothing.
    static Sql list(const std::vector<Value>& values);
    static Sql join(const std::vector<Sql>& pieces, const QString& separator);

    bool isEmpty() const { return text_.isEmpty(); }
    const QString& text() const { return text_; }
    const std::vector<Value>& values() const { return values_; }

    bool operator==(const Sql&) const = default;

private:
    Sql(const QString& text, const std::vector<Sql>& pieces);
    /// An empty piece is spliced in as a condition that holds.
    static const Sql& piece(const Sql& sql) { return sql; }
    static Sql bound(Value value);
    template <class T>
    static Sql piece(const T& value)
    {
        return bound(Value(value));
    }

    QString text_;
    std::vector<Value> values_;
};

/// Conditions combine with the parentheses they need; an empty one drops out of an AND.
Sql operator&&(const Sql& a, const Sql& b);
Sql operator||(const Sql& a, const Sql& b);
Sql operator!(const Sql& condition);
/// One piece after the other, with a blank between.
Sql operator+(const Sql& a, const Sql& b);

/// The condition that no row meets.
Sql never();

Sql is(const Column& column, const Value& value);
Sql between(const Column& column, const Value& from, const Value& to);
/// For what a user typed: these ignore case, and no character of the text is a wildcard.
Sql matches(const Column& column, const QString& text);
Sql startsWith(const Column& column, const QString& text);
Sql contains(const Column& column, const QString& text);
/// Both ends included, as typed: an empty end is not an open one.
Sql inTypedRange(const Column& column, const QString& from, const QString& to);

/// A record's member, where a function expects a Column: `matches(col(&GLCOA::Code), typed)`.
template <Record R, class T>
const Column& col(T R::*member)
{
    return columnOf(member);
}

/// member = value. None in a nullable column is IS NULL.
template <Record R, class T>
Sql is(T R::*member, const std::type_identity_t<T>& value)
{
    return is(columnOf(member), Value(value));
}

/// Both ends included.
template <Record R, class T>
Sql between(T R::*member, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to)
{
    return between(columnOf(member), Value(from), Value(to));
}

} // namespace db
