/*
 * Reads a short notation into a kind, a width and a layout, and uses them to show values and to
 * read typed text back. The constructor fills the fields through read(), while of() and amount()
 * set some of them directly; formatting and parsing then branch on the kind. Numbers are rounded
 * and grouped as decimal text, not as doubles. In parsing, a blank entry yields the type's none,
 * whereas an empty optional means refusal, and expectation() then words the message from the same
 * fields.
 */
#include "core/picture.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/text.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <limits>

namespace core {
namespace {

QRegularExpression whole(const QString& pattern)
{
    // Anchored, so that text left over before or after a match makes it fail.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

/// The locale's order and separator, in figures and with the century.
QString localDateLayout()
{
    // Each run of a letter is replaced whatever its length, so "d.M.yy" becomes "dd.MM.yyyy".
    static const QRegularExpression day("d+"), month("M+"), year("y+");
    return QLocale()
        .dateFormat(QLocale::ShortFormat)
        .replace(day, "dd")
        .replace(month, "MM")
        .replace(year, "yyyy");
}

/// The digits of a plain number without its point, rounded half away from zero. Working on the text
/// rounds a rate of 1.005 up, as its reader expects.
QString roundedDigits(const QString& magnitude, int decimals)
{
    // Padded to one digit more than is shown, so that the digit that decides the rounding exists.
    // For "1.005" at two decimals the digits are "100", the next one is 5, and the result "101"
    // stands for 1.01.
    const QString fraction = magnitude.section('.', 1).leftJustified(decimals + 1, '0');
    QString digits = magnitude.section('.', 0, 0) + fraction.left(decimals);
    if (fraction[decimals] < '5')
        return digits;
    qsizetype at = digits.size() - 1;
    for (; at >= 0 && digits[at] == '9'; --at)
        digits[at] = '0';
    // Every digit was a nine, so the number grows in front: "9.99" at one decimal goes from "99"
    // to "00" to "100", which is 10.0.
    if (at < 0)
        return '1' + digits;
    digits[at] = QChar(digits[at].unicode() + 1);
    return digits;
}

QString plainNumber(const Value& value)
{
    // Text and null pass through an amount, so text that is no number shows as 0. Other values
    // keep all the digits of their own notation.
    return (value.type() == Type::Text || value.isNull() ? value.to(Type::Amount) : value).toString();
}

/// The runs of digits in a text that holds only digits and separators.
QStringList figuresOf(const QString& typed)
{
    static const QRegularExpression separator("[-/.:, ]+"), figures = whole("[-/.:, 0-9]+");
    return figures.match(typed).hasMatch() ? typed.split(separator, Qt::SkipEmptyParts) : QStringList();
}

/// A two-digit year lies within the last eighty years or the next twenty.
int fullYear(int twoDigits)
{
    // If this year is 2025, the latest is 2045: 45 gives 2045, while 46 gives 2045 - 99 = 1946.
    const int latest = today().year() + 20;
    return latest - (latest - twoDigits) % 100;
}

/// The year, month and day as typed, whether or not the calendar has that day; nothing when the text is not
/// shaped like a date.
std::optional<std::array<int, 3>> dateFigures(const QString& typed, const QString& layout)
{
    const qsizetype day = layout.indexOf('d'), month = layout.indexOf('M'), year = layout.indexOf('y');
    // Counts the parts that start earlier in the layout, which is the index of this part among the
    // three typed: for "dd-MM-yyyy" the day is 0 and the year 2.
    const auto rank = [&](qsizetype at) { return int(day < at) + int(month < at) + int(year < at); };
    QStringList parts = figuresOf(typed);
    // Digits typed without separators are cut up in the order of the layout. All but four of them
    // belong to the year, so "310127" under "dd-MM-yyyy" splits into 31, 01 and 27.
    if (parts.size() == 1 && (parts[0].size() == 6 || parts[0].size() == 8)) {
        QString rest = parts.takeFirst();
        const qsizetype yearLength = rest.size() - 4;
        for (int i = 0; i < 3; ++i) {
            parts << rest.left(i == rank(year) ? yearLength : 2);
            rest.remove(0, parts.last().size());
        }
    }
    if (parts.size() != 3)
        return std::nullopt;
    const QString& years = parts[rank(year)];
    // A year needs two digits or four, and four may not start with a zero, so "0027" is refused
    // and not taken for the year 27.
    if (years.size() != 2 && (years.size() != 4 || years.startsWith('0')))
        return std::nullopt;
    return std::array{years.size() == 2 ? fullYear(years.toInt()) : years.toInt(), parts[rank(month)].toInt(),
                      parts[rank(day)].toInt()};
}

QDate parseDate(const QString& typed, const QString& layout)
{
    const auto figures = dateFigures(typed, layout);
    return figures ? QDate((*figures)[0], (*figures)[1], (*figures)[2]) : QDate();
}

QTime parseTime(const QString& typed)
{
    // The separators are optional and the first group gives back a digit when it must: "9" is
    // 9:00, "930" is 9:30 and "1230" is 12:30. Groups left out count as 0, and an hour such as 25
    // makes an invalid time.
    static const QRegularExpression time = whole(R"((\d\d?)(?:[:. ]?(\d\d)(?:[:. ]?(\d\d))?)?)");
    const auto match = time.match(typed);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

QDateTime parseStamp(const QString& typed, const QString& layout)
{
    // The whole text is tried as a date first, because a date may itself hold blanks: in "31 01
    // 2027" the split below would take the year for a time.
    if (const QDate date = parseDate(typed, layout); date.isValid())
        return date.startOfDay();
    const QDate date = parseDate(typed.section(' ', 0, -2), layout);
    const QTime time = parseTime(typed.section(' ', -1));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

/// Typing a literal ends the group before it, so a group may be shorter than the pattern allows.
std::optional<QString> fillPattern(const QString& typed, const QString& pattern)
{
    static const QRegularExpression literal("[^?]");
    QString result;
    qsizetype at = 0;
    for (const QChar character : typed) {
        const qsizetype nextLiteral = pattern.indexOf(literal, at);
        if (nextLiteral >= 0 && pattern[nextLiteral] == character)
            at = nextLiteral;
        while (at < pattern.size() && pattern[at] != '?' && pattern[at] != character)
            result += pattern[at++];
        // Refuses a character typed beyond the end of the pattern; otherwise the same test steps
        // past the place just filled. A text that stops early is accepted as it is.
        if (at++ == pattern.size())
            return std::nullopt;
        result += character;
    }
    return result;
}

std::optional<Value> unlessNone(const Value& value, Type type)
{
    // The parsers above report failure as a null date or time. Passed on as a value, a mistyped
    // date would look like an entry left blank. Midnight is not null and gets through.
    return value.isNone() ? std::nullopt : std::optional(value.to(type));
}

} // namespace

Picture::Picture(const QString& notation)
{
    const QString trimmed = notation.trimmed();
    if (!read(trimmed.mid(trimmed.startsWith('@') ? 1 : 0)))
        throw Error(QString("\"%1\" is not a picture.").arg(notation));
}

bool Picture::read(const QString& notation)
{
    // In a number, a 0 means padding only when another digit follows, so "n04" is four positions
    // padded with zeros. The closing parenthesis is required exactly when an opening one was
    // matched.
    static const QRegularExpression text = whole(R"(s(\d+))"), pattern = whole("k(.*)k"),
                                    number = whole(R"(n(?:(-)|(\())?(_|0(?=\d))?(\d+)(?:\.(\d+))?(?(2)\)))"),
                                    date = whole("d0?(6|10|17)([-.]?)"), time = whole("t0?(1|4|7)");
    if (const auto match = text.match(notation); match.hasMatch()) {
        width_ = match.captured(1).toInt();
    } else if (const auto match = pattern.match(notation); match.hasMatch()) {
        kind_ = Kind::Pattern;
        pattern_ = match.captured(1);
        width_ = int(pattern_.size());
    } else if (const auto match = number.match(notation); match.hasMatch()) {
        kind_ = Kind::Number;
        sign_ = match.hasCaptured(1) ? Sign::Minus : match.hasCaptured(2) ? Sign::Parentheses : Sign::None;
        if (match.hasCaptured(3))
            digits_ = match.captured(3) == "0" ? Digits::ZeroPadded : Digits::Plain;
        width_ = match.captured(4).toInt();
        decimals_ = match.captured(5).toInt();
    } else if (const auto match = date.match(notation); match.hasMatch()) {
        kind_ = Kind::Date;
        const int style = match.captured(1).toInt();
        // The fixed layouts are written with slashes so that the separator of the notation can
        // replace them: "d6-" gives "dd-MM-yyyy". A local layout that uses dots has no slash to
        // replace and keeps them.
        layout_ = style == 6 ? "dd/MM/yyyy" : style == 10 ? "yyyy/MM/dd" : localDateLayout();
        if (!match.captured(2).isEmpty())
            layout_.replace('/', match.captured(2));
        width_ = int(layout_.size());
    } else if (const auto match = time.match(notation); match.hasMatch()) {
        kind_ = Kind::Time;
        layout_ = match.captured(1) == "4" ? "HH:mm:ss" : "HH:mm";
        width_ = int(layout_.size());
    } else {
        return false;
    }
    return true;
}

Picture Picture::of(Type type, int textWidth)
{
    Picture picture;
    switch (type) {
    case Type::Flag: return "@n_1";
    case Type::Integer: return "@n-_11";
    case Type::Rate: return amount(4);
    case Type::Amount: return amount(2);
    case Type::Date: return "@d6-";
    case Type::Time: return "@t4";
    // read() knows no notation for a stamp, so its fields are set here directly.
    case Type::Stamp:
        picture.kind_ = Kind::Stamp;
        picture.layout_ = "dd-MM-yyyy HH:mm:ss";
        picture.width_ = int(picture.layout_.size());
        break;
    default: picture.width_ = textWidth;
    }
    return picture;
}

Picture Picture::amount(int decimals)
{
    Picture picture;
    picture.kind_ = Kind::Number;
    picture.sign_ = Sign::Minus;
    picture.width_ = 25;
    // A negative count becomes 0, because roundedDigits() uses it as an index.
    picture.decimals_ = std::max(decimals, 0);
    return picture;
}

Picture Picture::neverAsZero() const
{
    Picture picture = *this;
    picture.neverAsZero_ = true;
    return picture;
}

QString Picture::format(const Value& value) const
{
    switch (kind_) {
    case Kind::Number: {
        // A true zero is still shown as zero. Only a value lost in rounding gets four places:
        // 0.004 with two decimals shows as 0.0040.
        const bool vanishes =
            neverAsZero_ && !value.isNone() && value.as<Decimal>().rounded(decimals_).isZero();
        return formatNumber(plainNumber(value), vanishes ? Decimal::places : decimals_, sign_);
    }
    case Kind::Date: return value.as<QDate>().toString(layout_);
    case Kind::Time: return value.as<QTime>().toString(layout_);
    case Kind::Stamp: return value.as<QDateTime>().toString(layout_);
    default: return value.toString();
    }
}

QString Picture::formatForTyping(const Value& value) const
{
    if (kind_ != Kind::Number)
        return format(value);
    const QString plain = plainNumber(value);
    // Uses the longer of the picture's decimals and the value's own: with two decimals, 1.5 gives
    // "1.50" and 1.2345 stays whole. Grouping commas may remain, since parseNumber() accepts them.
    return formatNumber(plain, std::max(decimals_, int(plain.section('.', 1).size())), Sign::Minus);
}

QString Picture::formatNumber(const QString& plain, int decimals, Sign sign) const
{
    const bool minus = plain.startsWith('-');
    const QString digits = roundedDigits(plain.mid(minus ? 1 : 0), decimals);
    QString text = digits.chopped(decimals);
    if (digits_ == Digits::Grouped) {
        // Works from the right, so that an inserted comma does not shift the places still to come:
        // "1234567" gets one at 4 and then at 1.
        for (qsizetype at = text.size() - 3; at > 0; at -= 3)
            text.insert(at, ',');
    }
    if (decimals > 0)
        text += '.' + digits.right(decimals);
    // Padding comes before the sign, which therefore adds to the width: -5 under "@n-04" shows as
    // "-0005".
    if (digits_ == Digits::ZeroPadded)
        text = text.rightJustified(width_, '0');
    // A negative number whose shown digits are all zeros loses its sign.
    if (!minus || digits.count('0') == digits.size())
        return text;
    // A picture without a sign still shows one: a negative amount must never pass for a positive one.
    return sign == Sign::Parentheses ? '(' + text + ')' : '-' + text;
}

std::optional<Value> Picture::parse(const QString& typed, Type type) const
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return Value::none(type);
    switch (kind_) {
    case Kind::Number: return parseNumber(trimmed, type);
    case Kind::Date: return unlessNone(parseDate(trimmed, layout_), type);
    case Kind::Time: return unlessNone(parseTime(trimmed), type);
    case Kind::Stamp: return unlessNone(parseStamp(trimmed, layout_), type);
    // Patterns and texts take the typed text with its leading blanks; the other kinds get it
    // trimmed at both ends.
    case Kind::Pattern: return fillPattern(clipped(typed), pattern_);
    case Kind::Text: break;
    }
    const QString text = clipped(typed);
    if (width_ > 0 && lengthOf(text) > width_)
        return std::nullopt;
    return Value(text).to(type);
}

std::optional<Value> Picture::parseNumber(QString typed, Type type) const
{
    // A comma must group thousands: "1,5" is more likely one and a half than fifteen.
    static const QRegularExpression number =
        whole(R"(([-+]?)(?=\.?\d)([1-9]\d{0,2}(?:,\d{3})+|\d*)(?:\.(\d*?)0*)?)");
    // "(5)" becomes "-5" and so meets the same sign rule below. "(-5)" ends up with two signs and
    // is refused.
    if (typed.startsWith('(') && typed.endsWith(')'))
        typed = '-' + typed.mid(1).chopped(1);
    const auto match = number.match(typed);
    if (!match.hasMatch() || (match.captured(1) == "-" && sign_ == Sign::None))
        return std::nullopt;
    // The width includes the point and the decimals but not the sign or the commas: "@n-25.2"
    // leaves 22 whole digits. At least one is allowed however narrow the picture.
    const qsizetype wholePositions = width_ - (decimals_ > 0 ? decimals_ + 1 : 0);
    if (width_ > 0 && match.captured(2).remove(',').size() > std::max<qsizetype>(wholePositions, 1))
        return std::nullopt;

    typed.remove(',');
    // A rate leaves before the limits of Decimal apply, so it keeps more than four decimals.
    if (type == Type::Rate)
        return Value(typed).to(type);
    const bool isWhole = type == Type::Integer || type == Type::Flag;
    const auto amount = Decimal::parse(typed);
    // The third group leaves out trailing zeros, so "3.00" passes as a whole number and "1.25000"
    // as an amount. Without this check Decimal::parse() would silently round further decimals.
    if (!amount || match.capturedLength(3) > (isWhole ? 0 : Decimal::places))
        return std::nullopt;
    if (isWhole && amount->abs() > std::numeric_limits<int>::max())
        return std::nullopt;
    // Text keeps the padding, so that "7" typed under "@n04" is stored as "0007".
    if (type == Type::Text && digits_ == Digits::ZeroPadded)
        return format(*amount);
    return Value(*amount).to(type);
}

QString Picture::expectation(const QString& typed) const
{
    switch (kind_) {
    case Kind::Number: {
        // Promises at most 14 digits, as the largest amount has 15 whole digits and not every
        // number of 15 fits.
        const int digits = std::min(width_ - (decimals_ > 0 ? decimals_ + 1 : 0), 14);
        return QString("Type a number%1%2%3.")
            .arg(digits > 0 ? QString(" of up to %1 digits").arg(digits) : QString(),
                 sign_ == Sign::None ? ", not negative" : "",
                 decimals_ > 0 ? ", with a point before any decimals" : "");
    }
    case Kind::Date:
        // Typed in the right shape, it can only be a day that the calendar lacks, such as 31-02.
        if (dateFigures(typed, layout_))
            return QString("The date %1 does not exist.").arg(typed.trimmed());
        return QString("Type a date as %1.").arg(layout_.toLower());
    case Kind::Time: return QString("Type a time as %1.").arg(layout_.toLower());
    case Kind::Stamp: return QString("Type a date and time as %1.").arg(layout_.toLower());
    case Kind::Pattern: return QString("Type a code of the form %1.").arg(pattern_);
    case Kind::Text: break;
    }
    return width_ > 0 ? QString("Type at most %1 characters.").arg(width_) : "Type a text.";
}

} // namespace core
