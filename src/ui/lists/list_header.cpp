/*
 * Paints the column titles of a list and sizes the header to hold them. Titles, groups and
 * alignment come from the model, the sorted column from the sort indicator. Sections are painted
 * one at a time, so a group heading over several columns is drawn again for each, which shows just
 * its own slice.
 */
#include "ui/lists/list_header.h"

#include "ui/look.h"

#include <QPainter>

namespace ui {

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setMinimumSectionSize(20);
    setSortIndicator(-1, Qt::AscendingOrder);
}

QSize ListHeader::sizeHint() const
{
    bool hasGroups = false;
    qsizetype lines = 1;
    for (int section = 0; section < count(); ++section) {
        if (isSectionHidden(section))
            continue;
        hasGroups |= !groupOf(section).isEmpty();
        lines = std::max(lines, model()->headerData(section, Qt::Horizontal).toString().count('\n') + 1);
    }
    const int heads = rowHeight() + int(lines - 1) * fontMetrics().lineSpacing();
    // With a row height of 27 and a line spacing of 16, a two-line title asks for 27 + 16 = 43
    // pixels; a group above it makes that 43 + 27 - 6 = 64.
    return {0, hasGroups ? heads + rowHeight() - 6 : heads};
}

int ListHeader::rowHeight() const
{
    return fontMetrics().height() + 11;
}

QString ListHeader::groupOf(int section) const
{
    return model()->headerData(section, Qt::Horizontal, groupRole).toString();
}

// Walks outwards in visual order, so the span follows columns that were dragged. Hidden neighbours
// are passed over, whatever their group. Shown as A, A, B, A, the first two share a span and the
// last stands alone.
QRect ListHeader::groupSpan(int section) const
{
    QRect span(sectionViewportPosition(section), 0, sectionSize(section), height() / 2);
    for (const int step : {-1, 1}) {
        for (int place = visualIndex(section) + step; place >= 0 && place < count(); place += step) {
            const int neighbour = logicalIndex(place);
            if (isSectionHidden(neighbour))
                continue;
            if (groupOf(neighbour) != groupOf(section))
                break;
            span |= QRect(sectionViewportPosition(neighbour), 0, sectionSize(neighbour), span.height());
        }
    }
    return span;
}

void ListHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    const QColor line = palette().color(QPalette::Mid);
    const QColor ink("#4d5965");
    // The group's text and lines are laid out over the whole span; without the clip they would run
    // into neighbouring sections.
    painter->setClipRect(rect);
    painter->fillRect(rect, QColor("#eef1f4"));
    QFont font = this->font();
    font.setWeight(QFont::Medium);
    painter->setFont(font);

    QRect cell = rect;
    if (const QString group = groupOf(section); !group.isEmpty()) {
        const QRect span = groupSpan(section);
        cell.setTop(span.bottom() + 1);
        painter->setPen(ink);
        painter->drawText(span, Qt::AlignCenter, group);
        painter->setPen(line);
        painter->drawLine(span.bottomLeft(), span.bottomRight());
        painter->drawLine(span.topRight(), span.bottomRight());
    }
    painter->setPen(line);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());

    const auto alignment = model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    const bool isNarrow = (alignment & Qt::AlignHCenter) != 0;
    QRect text = isNarrow ? cell : cell.adjusted(6, 0, -6, 0);
    const bool isSorted = section == sortIndicatorSection();
    // The arrow stands opposite the edge that the text is aligned to, and the text gives up 10
    // pixels there. A centred head shows its sorting by colour alone.
    if (isSorted && !isNarrow) {
        const bool onTheLeft = (alignment & Qt::AlignRight) != 0;
        const QRect arrow(onTheLeft ? text.left() - 2 : text.right() - 10, text.center().y() - 5, 12, 12);
        ui::icon(sortIndicatorOrder() == Qt::AscendingOrder ? "up" : "down").paint(painter, arrow);
        text.adjust(onTheLeft ? 10 : 0, 0, onTheLeft ? 0 : -10, 0);
    }
    QStringList lines = model()->headerData(section, Qt::Horizontal).toString().split('\n');
    for (QString& line : lines)
        line = painter->fontMetrics().elidedText(line, Qt::ElideRight, text.width());
    painter->setPen(isSorted ? palette().color(QPalette::Highlight) : ink);
    painter->drawText(text, alignment, lines.join('\n'));
}

} // namespace ui
