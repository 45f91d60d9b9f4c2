#include "ui/widgets/metrics.h"

#include <QApplication>
#include <QFontMetrics>

namespace ui {

using Kind = core::Picture::Kind;

int usualWidth(const core::Picture& picture, const QFontMetrics& metrics)
{
    const int digit = metrics.horizontalAdvance('0');
    const int characters = picture.width() > 0 ? picture.width() : 30;
    switch (picture.kind()) {
    case Kind::Number: return digit * std::clamp(characters, 3, picture.decimals() > 0 ? 17 : 9);
    case Kind::Date: return digit * 10;
    case Kind::Time: return digit * 8;
    case Kind::Stamp: return digit * 18;
    case Kind::Pattern:
    case Kind::Text: break;
    }
    // Codes are mostly capitals, which are wider than the letters of a description.
    return characters <= 15 ? (digit + 2) * std::max(characters, 2) + 4
                            : digit * std::clamp(characters, 20, 34);
}

int widestNumberWidth(const core::Picture& picture, core::Type type, const QFontMetrics& metrics)
{
    // An amount keeps four places in 64 bits, which leaves fifteen digits before the point; whole numbers
    // come from columns of 32 bits.
    const bool isWhole = type == core::Type::Integer || type == core::Type::Flag;
    const auto shown = [&](int digits) {
        const QString figures(digits, '8');
        return picture.format(isWhole ? core::Value(-figures.toLongLong())
                                      : core::Value(core::Decimal::of('-' + figures + ".8888")));
    };
    int digits = isWhole ? 10 : 15;
    while (digits > 1 && picture.width() > 0 && shown(digits).size() > picture.width())
        --digits;
    return metrics.horizontalAdvance(shown(digits));
}

QString titleBarText(const QString& title)
{
    // As the desktop is told it: with the program's name behind, unless the title already ends with it.
    const QString program = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        return program.isEmpty() ? QCoreApplication::applicationName() : program;
    return program.isEmpty() || title.endsWith(program) ? title
                                                        : title + QString::fromUtf8(" \u2014 ") + program;
}

int titleBarWidth(const QString& title)
{
    // Title bars mostly set their text in bold, a little larger than the windows' own.
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.1);
    else
        font.setPixelSize(font.pixelSize() * 11 / 10);
    constexpr int iconAndButtons = 150;
    return QFontMetrics(font).horizontalAdvance(titleBarText(title)) + iconAndButtons;
}

bool isLongText(const core::Picture& picture)
{
    return picture.kind() == Kind::Text && (picture.width() == 0 || picture.width() > 20);
}

} // namespace ui
