#include "ui/translator.h"

#include "core/error.h"

#include <QHash>

namespace ui {
namespace {

QHash<QString, QString> exact;
QHash<QString, QString> unmarked;

QString withoutColon(const QString& prompt)
{
    return prompt.endsWith(':') ? prompt.chopped(1).trimmed() : prompt;
}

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
    const int low = reader.byte();
    for (int count = low + 256 * reader.byte(); count > 0; --count) {
        const QString english = reader.text();
        const QString translation = reader.text();
        if (translation.isEmpty())
            continue;
        exact.insert(english, translation);
        const QString plain = withoutAltKey(translation).replace("&", "&&");
        unmarked.insert(withoutAltKey(english), plain);
        if (const QString bare = withoutColon(withoutAltKey(english)); !unmarked.contains(bare))
            unmarked.insert(bare, withoutColon(plain));
    }
}

void clearTranslations()
{
    exact.clear();
    unmarked.clear();
}

QString translated(const QString& english)
{
    if (exact.isEmpty())
        return english;
    if (const auto found = exact.constFind(english); found != exact.cend())
        return *found;
    if (const auto found = unmarked.constFind(withoutAltKey(english)); found != unmarked.cend())
        return *found;
    if (const QString bare = withoutColon(english); bare != english && unmarked.contains(withoutAltKey(bare)))
        return unmarked.value(withoutAltKey(bare)) + ':';
    for (const QString fragment : {"Browse the", "Browse The", "Changing a", "Go to the"}) {
        if (english.startsWith(fragment + ' '))
            return exact.value(fragment, fragment) + english.mid(fragment.size());
    }
    return english;
}

QString withoutAltKey(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != ' ')
            ++i;
        result += text[i];
    }
    return result;
}

} // namespace ui
