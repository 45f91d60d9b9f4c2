/*
 * Resolves clashes between the Alt keys of a window's captions. separateAltKeys() collects the
 * visible captions, each with a function that sets it, has withSeparateAltKeys() work on the texts
 * alone, and writes back those that changed. Results are matched to widgets by position, and the
 * order of collection decides which caption keeps a disputed key.
 */
#include "ui/widgets/alt_keys.h"

#include "ui/translator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>

namespace ui {
namespace {

struct Caption {
    QString text;
    std::function<void(const QString&)> set;
};

std::vector<Caption> visibleCaptions(QWidget& window)
{
    const auto isShown = [&](const QWidget* widget) {
        // isVisibleTo() tells what will show once the window does, so this also works before it is
        // opened. Comparing window() leaves out widgets of child dialogs.
        return widget->window() == &window && widget->isVisibleTo(&window);
    };
    std::vector<Caption> captions;
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (isShown(button))
            captions.push_back({button->text(), [button](const QString& text) { button->setText(text); }});
    }
    for (auto* bar : window.findChildren<QTabBar*>()) {
        for (int i = 0; isShown(bar) && i < bar->count(); ++i) {
            if (bar->isTabVisible(i))
                captions.push_back(
                    {bar->tabText(i), [bar, i](const QString& text) { bar->setTabText(i, text); }});
        }
    }
    for (auto* label : window.findChildren<QLabel*>()) {
        if (isShown(label) && label->buddy())
            captions.push_back({label->text(), [label](const QString& text) { label->setText(text); }});
    }
    return captions;
}

QString withFreeKey(const QString& caption, QString& taken)
{
    QString text = withoutAltKey(caption).replace("&", "&&");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLetterOrNumber() && !taken.contains(text[i].toUpper())) {
            taken += text[i].toUpper();
            return text.insert(i, '&');
        }
    }
    return text;
}

} // namespace

QStringList withSeparateAltKeys(QStringList captions)
{
    QString taken;
    std::vector<qsizetype> latecomers;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // The mnemonic of "&File" reads "Alt+F", of which the last character is the key, in upper
        // case as withFreeKey() compares it. A caption without a marker gives an empty key.
        const QString key = QKeySequence::mnemonic(captions[i]).toString().right(1);
        if (!key.isEmpty() && taken.contains(key))
            latecomers.push_back(i);
        taken += key;
    }
    // New letters are given out only when the keys of all captions are known. Otherwise a
    // latecomer could take a letter that a caption further on already uses.
    for (const qsizetype i : latecomers)
        captions[i] = withFreeKey(captions[i], taken);
    return captions;
}

void separateAltKeys(QWidget& window)
{
    const std::vector<Caption> captions = visibleCaptions(window);
    QStringList texts;
    for (const Caption& caption : captions)
        texts << caption.text;
    const QStringList separated = withSeparateAltKeys(texts);
    for (qsizetype i = 0; i < separated.size(); ++i) {
        if (separated[i] != texts[i])
            captions[static_cast<std::size_t>(i)].set(separated[i]);
    }
}

} // namespace ui
