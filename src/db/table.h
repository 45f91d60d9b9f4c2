#pragma once

#include "core/value.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace db {

using core::Decimal;
using core::Type;
using core::Value;

/// One column, and the member of the record that holds it.
struct Column {
    QString name;
    Type type = Type::Null;
    std::ptrdiff_t offset = 0;
    int maxLength = 0;
    bool isKey = false;
    bool noneIsNull = false;

    /// Part of the primary key, or of what makes a view's row unique.
    Column key() const;
    /// The longest text that it holds.
    Column width(int characters) const;
    /// 0 or the empty text in the record is NULL in the table: an optional reference, or a column
    /// that an outer join can leave empty. Dates, times and stamps always map so.
    Column nullable() const;

    /// The name as SQL must spell it.
    QString sqlName() const;
    /// Whether the record's value stands for NULL in this column.
    bool isNull(const Value& value) const;
    Value get(const void* record) const;
    void set(void* record, const Value& value) const;
};

/// A table, a view or a query, as records see it.
struct Table {
    /// The table or view; for a query, the name under which conditions can refer to it.
    QString name;
    /// What messages call one row ("Currency") and several ("currencies").
    QString singular;
    QString plural;
    std::vector<Column> columns;
    /// When not empty, the SELECT that yields the rows. It has no bound values.
    QString query;

    /// What follows FROM.
    QString source() const;
    std::vector<const Column*> keyColumns() const;
    std::vector<Value> keyOf(const void* record) const;
    const Column& columnAt(std::ptrdiff_t offset) const;
    /// This table's columns and some more, for a record that derives from this table's and is read by
    /// a query that joins other tables to it. Naming an inherited member again replaces its column.
    Table joined(QString name, QString query, std::vector<Column> more) const;
};

/// A plain struct with one member for each column, and a function that describes it:
///
///     const db::Table& KXCurrency::table()
///     {
///         using R = KXCurrency;
///         static const db::Table table{"KXCurrency", "Currency", "currencies",
///                                      {COLUMN(CurrencyID).key().width(3), COLUMN(Description).width(25)}};
///         return table;
///     }
///
/// Members are bool, int, an enum over int, double, Decimal, QString, QDate, QTime or QDateTime.
template <class R>
concept Record = requires
{
    {
        R::table()
        } -> std::same_as<const Table&>;
};

template <class R, class T>
std::ptrdiff_t offsetOf(T R::*member)
{
    static const R sample{};
    return reinterpret_cast<const char*>(&(sample.*member)) - reinterpret_cast<const char*>(&sample);
}

template <class R, class T>
Column describe(const char* name, T R::*member)
{
    static_assert(core::typeOf<T>() != Type::Integer || sizeof(T) == sizeof(int));
    return {name, core::typeOf<T>(), offsetOf(member)};
}

template <Record R, class T>
const Column& columnOf(T R::*member)
{
    return R::table().columnAt(offsetOf(member));
}

} // namespace db

/// Describes a member of the record `R`.
#define COLUMN(member) db::describe(#member, &R::member)
