/*
 * Builds the report font in page units and measures text by adding up advances looked up per
 * character. The wrapping tries its cuts with the same measure.
 */
#include "suite/reports/type_face.h"

namespace suite {
namespace {

QFont reportFont(double points, QFont::Weight weight)
{
    QFont font("Inter");
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    // A size of 8.5 points becomes 85 pixels.
    font.setPixelSize(qRound(points * unitsPerPoint));
    font.setWeight(weight);
    // Adding up single advances gives a text's width only while neighbouring letters do not shift
    // each other.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

TypeFace::TypeFace(double points, QFont::Weight weight) : font_(reportFont(points, weight)), metrics_(font_)
{
    for (char16_t code = u' '; code < latinWidths_.size(); ++code)
        latinWidths_[code] = metrics_.horizontalAdvance(QChar(code));
}

double TypeFace::width(QStringView text) const
{
    double sum = 0;
    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* code = text.utf16(); code != end; ++code) {
        if (*code >= latinWidths_.size())
            return metrics_.horizontalAdvance(text.toString());
        sum += latinWidths_[*code];
    }
    return sum;
}

QStringList TypeFace::wrap(const QString& text, double room) const
{
    QStringList lines;
    for (QStringView rest : QStringView(text).split('\n')) {
        while (rest.size() > 1 && width(rest) > room + 1) {
            qsizetype fitting = 1;
            // This stops before the end of the text, because the whole rest is known to be too
            // wide.
            while (width(rest.first(fitting + 1)) <= room + 1)
                ++fitting;
            // The search includes the first character that does not fit, so a word that ends just
            // before it stays whole.
            const qsizetype blank = rest.lastIndexOf(' ', fitting);
            const qsizetype cut = blank > 0 ? blank : fitting;
            lines << rest.first(cut).toString();
            rest = rest.sliced(cut).trimmed();
        }
        lines << rest.toString().remove('\r');
    }
    return lines;
}

} // namespace suite
