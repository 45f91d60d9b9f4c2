#include "db/sql.h"

#include "db/scanning.h"

#include <stdexcept>

namespace db {
namespace {

/// The column as its record sees it: with none in place of NULL.
Sql stored(const Column& column)
{
    const bool canStandIn = column.noneIsNull && column.type <= Type::Text;
    if (!canStandIn)
        return column.sqlName();
    return QString("coalesce(%1, %2)").arg(column.sqlName(), column.type == Type::Text ? "''" : "0");
}

/// An amount is stored in other units than an integer, so numbers take the column's type.
Value comparable(const Column& column, const Value& value)
{
    return value.isNull() ? value : value.to(column.type);
}

/// Brings a column and what the user typed to one case. The engines' upper() knows only A to Z, so
/// the other letters that were typed are replaced one by one.
class CaseFolding {
public:
    CaseFolding(const Column& column, const QString& typed)
    {
        column_ = Sql("upper(?)",
                      column.type == Type::Text ? stored(column) : Sql("CAST(? AS TEXT)", stored(column)));
        for (const QChar letter : typed) {
            const QChar lower = letter.toLower();
            if (lower.unicode() < 128 || lower == lower.toUpper() || letters_.contains(lower))
                continue;
            if (letters_.size() == mostLetters)
                break;
            letters_ += lower;
            column_ = Sql("replace(?, ?, ?)", column_, QString(lower), QString(lower.toUpper()));
        }
    }

    const Sql& column() const { return column_; }

    QString operator()(QString typed) const
    {
        for (QChar& letter : typed) {
            if (letter.unicode() < 128 || letters_.contains(letter))
                letter = letter.toUpper();
        }
        return typed;
    }

private:
    // SQLite's parser cannot nest calls much deeper.
    static constexpr int mostLetters = 16;

    Sql column_;
    QString letters_;
};

} // namespace

Sql::Sql(const QString& text, const std::vector<Sql>& pieces)
{
    std::size_t used = 0;
    text_.reserve(text.size());
    forEachToken(text, [&](QStringView token, QStringView) {
        if (token.front() != '?') {
            text_ += token;
        } else if (used++ < pieces.size()) {
            const Sql& piece = pieces[used - 1];
            text_ += piece.isEmpty() ? "1 = 1" : piece.text_;
            values_.insert(values_.end(), piece.values_.begin(), piece.values_.end());
        }
    });
    if (used != pieces.size())
        throw std::logic_error("The arguments do not match the placeholders of: " + text.toStdString());
}

Sql Sql::bound(Value value)
{
    Sql sql;
    sql.text_ = QStringLiteral("?");
    sql.values_.push_back(std::move(value));
    return sql;
}

Sql Sql::list(const std::vector<Value>& values)
{
    if (values.empty())
        return bound({});
    Sql sql;
    sql.text_ = QString("?, ").repeated(qsizetype(values.size())).chopped(2);
    sql.values_ = values;
    return sql;
}

Sql Sql::join(const std::vector<Sql>& pieces, const QString& separator)
{
    Sql sql;
    for (const Sql& piece : pieces) {
        if (!sql.isEmpty() && !piece.isEmpty())
            sql.text_ += separator;
        sql.text_ += piece.text_;
        sql.values_.insert(sql.values_.end(), piece.values_.begin(), piece.values_.end());
    }
    return sql;
}

Sql operator&&(const Sql& a, const Sql& b)
{
    return a.isEmpty() ? b : b.isEmpty() ? a : Sql("(?) AND (?)", a, b);
}

Sql operator||(const Sql& a, const Sql& b)
{
    return a.isEmpty() || b.isEmpty() ? Sql() : Sql("((?) OR (?))", a, b);
}

Sql operator!(const Sql& condition)
{
    return Sql("NOT (?)", condition);
}

Sql operator+(const Sql& a, const Sql& b)
{
    return Sql::join({a, b}, " ");
}

Sql never()
{
    return "1 = 0";
}

Sql is(const Column& column, const Value& value)
{
    const Value wanted = value.to(column.type);
    if (!column.isNull(wanted))
        return Sql(column.sqlName() + " = ?", wanted);
    return column.type <= Type::Text ? Sql("? = ?", stored(column), wanted)
                                     : Sql(column.sqlName() + " IS NULL");
}

Sql between(const Column& column, const Value& from, const Value& to)
{
    // The bare column can use its index, and serves unless the range takes in none.
    const Value low = comparable(column, from);
    const bool takesInNone = compare(low, Value::none(column.type)) <= 0;
    return Sql("? BETWEEN ? AND ?", takesInNone ? stored(column) : Sql(column.sqlName()), low,
               comparable(column, to));
}

Sql matches(const Column& column, const QString& text)
{
    const CaseFolding fold(column, text);
    return Sql("? = ?", fold.column(), fold(text));
}

Sql startsWith(const Column& column, const QString& text)
{
    // A range, because both engines can answer that from an index on upper(column).
    return inTypedRange(column, text, text + QString::fromUtf16(u"\U0010FFFF"));
}

Sql contains(const Column& column, const QString& text)
{
    const CaseFolding fold(column, text);
    const QString literal = fold(text).replace('!', "!!").replace('%', "!%").replace('_', "!_");
    return Sql("? LIKE ? ESCAPE '!'", fold.column(), QString('%' + literal + '%'));
}

Sql inTypedRange(const Column& column, const QString& from, const QString& to)
{
    const CaseFolding fold(column, from + to);
    return Sql("? BETWEEN ? AND ?", fold.column(), fold(from), fold(to));
}

} // namespace db
