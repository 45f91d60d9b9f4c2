/*
 * Keeps the translation table and looks texts up in it. addTranslations() reads a block and sorts
 * its pairs into three stores that the functions here share: texts as they stand, texts without
 * Alt key or closing colon, and patterns with placeholders. translated() tries them from the
 * strictest to the loosest and falls back on the English text.
 */
#include "ui/translator.h"

#include "core/error.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace ui {
namespace {

constexpr QChar senseMark = '`';

QHash<QString, QString> exact;
QHash<QString, QString> unmarked;

struct Pattern {
    QString source;
    QRegularExpression english;
    QString translation;
    qsizetype fixedLength = 0;
    /// Its longest fixed part, which a text must hold to be worth matching.
    QString clue;
};

/// The longest fixed text first, so that "Update Account %1" wins over "Update %1".
std::vector<Pattern> patterns;

const QRegularExpression placeholder("%([1-9])");
/// In a translation, "%W1" stands for the words that the program put in place of "%1", translated in turn.
const QRegularExpression anyPlaceholder("%(W?)([1-9])");

// Builds an anchored expression with a lazy group for each placeholder between the escaped fixed
// parts. "Delete %1?" gets one group, p1; its fixedLength is 8, from "Delete " and "?", and its
// clue is "Delete ".
void addPattern(const QString& english, const QString& translation)
{
    QString expression = "^";
    Pattern pattern{.source = english, .translation = translation};
    qsizetype from = 0;
    for (auto match = placeholder.globalMatch(english); match.hasNext();) {
        const auto found = match.next();
        const QString fixed = english.mid(from, found.capturedStart() - from);
        expression += QRegularExpression::escape(fixed) + "(?<p" + found.captured(1) + ">.+?)";
        pattern.fixedLength += fixed.size();
        if (fixed.size() > pattern.clue.size())
            pattern.clue = fixed;
        from = found.capturedEnd();
    }
    const QString last = english.mid(from);
    expression += QRegularExpression::escape(last) + '$';
    pattern.fixedLength += last.size();
    if (last.size() > pattern.clue.size())
        pattern.clue = last;
    // With this option a placeholder can also stand for text that contains line breaks.
    pattern.english = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    // An English text that uses the same placeholder twice would name a group twice, which is
    // invalid and so ends here, before the list of patterns is touched.
    if (!pattern.english.isValid())
        throw core::Error("The translation table is damaged.");
    // As with the other texts, a later table has the last word.
    std::erase_if(patterns, [&](const Pattern& other) { return other.source == english; });
    // Going in before the first pattern with less fixed text keeps the list in descending order,
    // which byPattern() relies on because it takes the first match. Among equals, the one added
    // earlier stays ahead.
    const auto place = std::find_if(patterns.begin(), patterns.end(), [&](const Pattern& other) {
        return other.fixedLength < pattern.fixedLength;
    });
    patterns.insert(place, std::move(pattern));
}

/// Words that the program composed, such as a table's name before a key ("Currency IDR"): the longest
/// leading words that the table knows are translated, and what follows them is kept.
QString composedWords(const QString& english)
{
    // "Currency IDR" is looked up whole first, then cut at its last space: "Currency" is found,
    // and " IDR" is appended as it was.
    for (qsizetype end = english.size(); end > 0; end = english.lastIndexOf(' ', end - 1)) {
        if (const auto found = exact.constFind(english.left(end)); found != exact.cend())
            return *found + english.mid(end);
    }
    return english;
}

/// Each placeholder of the translation takes what its own stood for in the English text.
std::optional<QString> byPattern(const QString& english)
{
    for (const Pattern& pattern : patterns) {
        if (!english.contains(pattern.clue))
            continue;
        const auto match = pattern.english.match(english);
        if (!match.hasMatch())
            continue;
        QString result;
        qsizetype from = 0;
        for (auto found = anyPlaceholder.globalMatch(pattern.translation); found.hasNext();) {
            const auto next = found.next();
            result += pattern.translation.mid(from, next.capturedStart() - from);
            // Fetching the part by its number lets a translation put the placeholders in another
            // order, repeat them or leave some out.
            const QString part = match.captured("p" + next.captured(2));
            result += next.captured(1).isEmpty() ? part : composedWords(part);
            from = next.capturedEnd();
        }
        return result + pattern.translation.mid(from);
    }
    return std::nullopt;
}

QString withoutSense(const QString& text)
{
    const qsizetype mark = text.indexOf(senseMark);
    return mark < 0 ? text : text.left(mark);
}

QString withoutColon(const QString& prompt)
{
    // Trimming also removes a space before the colon, as in "Nom :", which becomes "Nom".
    return prompt.endsWith(':') ? prompt.chopped(1).trimmed() : prompt;
}

// Reads the block from front to back. Each read moves the position on, and one that would pass the
// end throws, so a count or length that is too large cannot go unnoticed.
class BlockReader {
public:
    explicit BlockReader(QByteArray block) : block_(std::move(block)) {}

    int byte() { return static_cast<unsigned char>(take(1).front()); }
    QString text() { return QString::fromLatin1(take(byte())); }

private:
    QByteArray take(int length)
    {
        if (position_ + length > block_.size())
            throw core::Error("The translation table is damaged.");
        position_ += length;
        return block_.mid(position_ - length, length);
    }

    QByteArray block_;
    int position_ = 0;
};

} // namespace

void addTranslations(const QByteArray& block)
{
    BlockReader reader(block);
    // The low byte is read in a statement of its own, because the operands of "+" have no fixed
    // order of evaluation. The bytes 2 and 1 give a count of 258.
    const int low = reader.byte();
    for (int count = low + 256 * reader.byte(); count > 0; --count) {
        const QString english = reader.text();
        const QString translation = reader.text();
        // Both texts have been read by now, so skipping the pair leaves the reader at the start of
        // the next one.
        if (translation.isEmpty())
            continue;
        if (placeholder.match(english).hasMatch()) {
            addPattern(english, translation);
            continue;
        }
        // A sense is asked for by its whole text, and must not stand in for the plain word.
        if (english.contains(senseMark)) {
            exact.insert(english, translation);
            continue;
        }
        exact.insert(english, translation);
        // withoutAltKey() turns "&&" into a single ampersand. It is doubled again so that a
        // caption shows it instead of taking it for an Alt key.
        const QString plain = withoutAltKey(translation).replace("&", "&&");
        unmarked.insert(withoutAltKey(english), plain);
        // "&Name:" is also stored as "Name:" and as "Name", so that one entry serves a prompt and
        // a column heading. The bare form only fills a gap: a translation already there for "Name"
        // is kept.
        if (const QString bare = withoutColon(withoutAltKey(english)); !unmarked.contains(bare))
            unmarked.insert(bare, withoutColon(plain));
    }
}

void clearTranslations()
{
    exact.clear();
    unmarked.clear();
    patterns.clear();
}

QString translated(const QString& english)
{
    if (exact.isEmpty() && patterns.empty())
        return withoutSense(english);
    if (const auto found = exact.constFind(english); found != exact.cend())
        return *found;
    // The entry for this sense was not found above, so the plain word is tried. The call goes one
    // level deep, since the mark is gone from its text.
    if (english.contains(senseMark))
        return translated(withoutSense(english));
    if (const auto found = unmarked.constFind(withoutAltKey(english)); found != unmarked.cend())
        return *found;
    // The reverse of the colon rule in addTranslations(): for "Name:", a table that knows only
    // "Name" gives its translation with a colon behind it.
    if (const QString bare = withoutColon(english); bare != english && unmarked.contains(withoutAltKey(bare)))
        return unmarked.value(withoutAltKey(bare)) + ':';
    if (const auto composed = byPattern(english))
        return *composed;
    for (const QString fragment : {"Browse the", "Browse The", "Changing a", "Go to the"}) {
        // The added space makes the fragment end at a whole word. What follows it is kept in
        // English.
        if (english.startsWith(fragment + ' '))
            return exact.value(fragment, fragment) + english.mid(fragment.size());
    }
    return english;
}

QString inSense(const QString& english, const QString& sense)
{
    return english + senseMark + sense;
}

QString withoutAltKey(const QString& marked)
{
    const QString text = withoutSense(marked);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a marker is copied without being examined, so "&File" gives "File"
        // and "A && B" gives "A & B". An ampersand before a space or at the end is kept as text.
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != ' ')
            ++i;
        result += text[i];
    }
    return result;
}

} // namespace ui
