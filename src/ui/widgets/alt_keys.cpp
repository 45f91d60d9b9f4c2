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

void separateAltKeys(QWidget& window)
{
    QString taken;
    std::vector<Caption> latecomers;
    for (const Caption& caption : visibleCaptions(window)) {
        const QString key = QKeySequence::mnemonic(caption.text).toString().right(1);
        if (!key.isEmpty() && taken.contains(key))
            latecomers.push_back(caption);
        taken += key;
    }
    for (const Caption& caption : latecomers)
        caption.set(withFreeKey(caption.text, taken));
}

} // namespace ui
