#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <array>

namespace suite {

/// The unit of a page is a tenth of a point, whatever it is painted on, so preview, paper and PDF break
/// alike.
inline constexpr double unitsPerPoint = 10;

/// One size and weight of the reports' font. It belongs to the thread that made it.
class TypeFace {
public:
    TypeFace(double points, QFont::Weight weight);

    const QFont& font() const { return font_; }
    double lineHeight() const { return font_.pixelSize() * 1.35; }
    /// From the top of a line.
    double baseline() const { return font_.pixelSize() * 1.04; }

    double width(QStringView text) const;
    /// The text in lines no wider than `room`, broken between words where it can be.
    QStringList wrap(const QString& text, double room) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    /// Shaping a million cells one by one would take most of a report's time.
    std::array<double, 256> latinWidths_{};
};

struct TypeFaces {
    TypeFace body{8.5, QFont::Normal};
    TypeFace bold{8.5, QFont::DemiBold};
    TypeFace small{7.5, QFont::Normal};
    TypeFace smallBold{7.5, QFont::DemiBold};
    TypeFace company{10, QFont::DemiBold};
    TypeFace title{15, QFont::Bold};
};

} // namespace suite
