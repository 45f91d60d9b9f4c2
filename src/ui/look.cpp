/*
 * Sets the application's style, font, palette, style sheet and window icon in one pass, and builds
 * icons by name from the program's embedded resources.
 */
#include "ui/look.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

namespace ui {

void applyLook()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QFont font;
    // Families are tried in order, so the font that the application had so far is the fallback
    // where Inter is not installed.
    font.setFamilies({"Inter", QApplication::font().family()});
    font.setPixelSize(13);
    QApplication::setFont(font);

    QPalette palette(QColor("#ffffff"), QColor("#f4f6f8"));
    palette.setColor(QPalette::Base, QColor("#ffffff"));
    palette.setColor(QPalette::AlternateBase, QColor("#f8fafb"));
    palette.setColor(QPalette::Highlight, QColor("#1f6f78"));
    palette.setColor(QPalette::HighlightedText, QColor("#ffffff"));
    palette.setColor(QPalette::Mid, QColor("#d5dbe1"));
    // Setting a role without a group sets it for all groups, so the disabled shade has to come
    // second or it would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor("#1c2630"));
        palette.setColor(QPalette::Disabled, role, QColor("#66727e"));
    }
    QApplication::setPalette(palette);

    QFile sheet(":/ui/look.qss");
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QApplication::setWindowIcon(icon("tarne"));
}

QIcon icon(const QString& name)
{
    return QIcon(":/ui/icons/" + name + ".svg");
}

} // namespace ui
