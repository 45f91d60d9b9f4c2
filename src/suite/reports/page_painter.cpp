/*
 * Draws one laid-out page: the report's head, then the lines at the tops that pagination gave
 * them, then the foot. ReportPages::paint() sets up the coordinates and drives a Painter, which
 * asks ReportPages for the boxes, cells and type face of a line. The layout measured with the same
 * answers, so a change to how text is placed or wrapped here has to be matched there. Inside
 * Painter all positions are in layout units, counted from the corner within the margins.
 */
#include "suite/reports/page_metrics.h"
#include "suite/reports/pages.h"

#include <QPainter>

namespace suite {
namespace {

using Kind = ReportContent::Kind;

const QColor ink(0x16, 0x1b, 0x22);
const QColor mutedInk(0x57, 0x60, 0x6a);
const QColor accent(0x17, 0x56, 0x5d);
const QColor headsFill(0xea, 0xf1, 0xf2);
const QColor hairline(0xc6, 0xcd, 0xd5);

} // namespace

class ReportPages::Painter {
public:
    Painter(const ReportPages& pages, QPainter& painter)
        : pages_(pages), painter_(painter), width_(pages.bodySize().width())
    {
    }

    void head()
    {
        // Each write() returns where the next text starts, so a company name or title that wraps
        // pushes the rest down. The constructor of ReportPages reserves this height by wrapping
        // the same texts in the same faces.
        double top = write(pages_.content_.company, faces_.company, accent, {0, width_}, 0);
        top = write(pages_.content_.title, faces_.title, ink, {0, width_}, top);
        for (const QString& subtitle : pages_.content_.subtitles)
            top = write(subtitle, faces_.body, mutedInk, {0, width_}, top);
    }

    void foot(int page)
    {
        // Counted up from the bottom of the body, in the strip of page::footHeight that pagination
        // leaves free. The imprint and the page number share one line, at its left and right ends.
        const double top = pages_.bodySize().height() - faces_.small.lineHeight();
        rule(0, width_, top - page::padding, hairline);
        write(pages_.content_.imprint, faces_.small, mutedInk, {0, width_}, top);
        write(pages_.pageNumber(page), faces_.small, mutedInk, {0, width_, true}, top);
    }

    void row(const Line& line)
    {
        const Row& row = pages_.rowOf(line);
        // Signatures have a layout of their own and must leave before boxesOf(), which would look
        // for their boxes in the section's column grid.
        if (row.kind == Kind::Signatures)
            return signatures(line);

        const int depth = pages_.depthOf(line);
        const TypeFace& face = pages_.faceOf(line, faces_);
        const std::vector<Box> boxes = pages_.boxesOf(line);
        const QStringList cells = pages_.cellsOf(line);
        // line.top is the upper edge of the row, not of its text: a plain row at 1000 has its text
        // at 1020, or at 1008 if it is a child row.
        const double top = line.top + page::spacingOf(row.kind, depth).above;
        // Comes before the texts, as the fill behind the heads would cover them.
        decorate(line, boxes);
        // Runs over the cells and not the boxes, since a row may have fewer cells than boxes, as a
        // Fields row with a single pair does.
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const Box box{boxes[i].left + page::padding, boxes[i].width - 2 * page::padding,
                          boxes[i].figures};
            // The even cells of a Fields row are its labels. Comparing addresses works because
            // faceOf() returns a reference into the very faces_ it was given.
            const bool muted =
                depth > 0 || (row.kind == Kind::Fields && i % 2 == 0) || &face == &faces_.small;
            const QColor& colour = muted                                                  ? mutedInk
                                   : row.kind == Kind::Heading || row.kind == Kind::Heads ? accent
                                                                                          : ink;
            // Heads hold words, so even over figures they are set flush right and not by a decimal
            // point. They give up one more padding, the same that figure() leaves, and so end
            // where the decimals end.
            if (box.figures && row.kind != Kind::Heads)
                figure(cells[i], face, colour, box, top);
            else
                write(cells[i], face, colour,
                      {box.left, box.width - (box.figures ? page::padding : 0), box.figures}, top);
        }
    }

private:
    void decorate(const Line& line, const std::vector<Box>& boxes)
    {
        const Row& row = pages_.rowOf(line);
        const int depth = pages_.depthOf(line);
        const double bottom = line.top + line.height;
        if (row.kind == Kind::Heads && depth == 0) {
            painter_.fillRect(QRectF(0, line.top, width_, line.height), headsFill);
            rule(0, width_, bottom, accent);
        } else if (row.kind == Kind::Heads) {
            rule(boxes.front().left + page::padding, width_, bottom, hairline);
        } else if (row.kind == Kind::Total) {
            // A total's rule runs along its top edge, to part it from the rows it follows.
            rule(boxes.front().left + (depth > 0 ? page::padding : 0), width_, line.top,
                 depth > 0 ? hairline : accent);
        }
        for (const Box& box : boxes)
            if (row.ruleUnder && box.figures)
                rule(box.left + page::padding, box.left + box.width - page::padding, bottom, ink);
    }

    void signatures(const Line& line)
    {
        // The cells come in threes, and all three are read for each box, so their number has to be
        // a multiple of three. Boxes are a quarter of the width: cells 3 to 5 fill the second one.
        const QStringList& cells = pages_.rowOf(line).cells;
        const double width = width_ / 4;
        const double signing = line.top + line.height - 3 * faces_.body.lineHeight();
        for (qsizetype i = 0; i < cells.size(); i += 3) {
            const Box box{double(i) / 3 * width + page::padding, width - 5 * page::padding};
            write(cells[i], faces_.small, mutedInk, box, line.top + page::padding);
            rule(box.left, box.left + box.width, signing, mutedInk);
            // The inner write() runs first and returns the top below the name, so the remark
            // follows however many lines the name takes.
            write(cells[i + 2], faces_.small, mutedInk, box,
                  write(cells[i + 1], faces_.bold, ink, box, signing + 20));
        }
    }

    /// The digits differ in width, so a figure is placed by its decimal point, and a closing parenthesis
    /// hangs out.
    void figure(const QString& text, const TypeFace& face, const QColor& colour, const Box& box, double top)
    {
        // For "(1,234.50)" end is 9 and point is 6: "(1,234" ends at the point's position, and
        // room is kept for the point and two decimals, while the parenthesis falls outside.
        // Without a point, the text up to end is set flush right.
        const qsizetype end = text.size() - text.endsWith(')');
        const qsizetype point = text.contains('.') ? text.lastIndexOf('.') : end;
        // Each decimal counts as wide as a "0", so figures with equally many decimals have their
        // points in line whatever their digits are.
        const double decimals =
            point < end ? face.width(u".") + double(end - point - 1) * face.width(u"0") : 0;
        const double left = box.left + box.width - page::padding - decimals - face.width(text.first(point));
        draw(text, face, colour, left, top);
    }

    /// Returns the top of the line after the text.
    double write(const QString& text, const TypeFace& face, const QColor& colour, const Box& box, double top)
    {
        for (const QString& line : face.wrap(text, box.width)) {
            // Each wrapped line is set flush right by its own width.
            draw(line, face, colour, box.left + (box.figures ? box.width - face.width(line) : 0), top);
            top += face.lineHeight();
        }
        return top;
    }

    void draw(const QString& text, const TypeFace& face, const QColor& colour, double left, double top)
    {
        if (text.isEmpty())
            return;
        painter_.setFont(face.font());
        painter_.setPen(colour);
        // drawText() takes the baseline, while callers pass the top of the line.
        painter_.drawText(QPointF(left, top + face.baseline()), text);
    }

    void rule(double left, double right, double y, const QColor& colour)
    {
        // Flat caps end the rule exactly at left and right; other caps would reach beyond them.
        painter_.setPen(QPen(colour, 0.6 * unitsPerPoint, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(left, y), QPointF(right, y));
    }

    const ReportPages& pages_;
    QPainter& painter_;
    const TypeFaces faces_;
    const double width_;
};

// Expects a painter that counts in points from the corner of the paper.
void ReportPages::paint(QPainter& painter, int page) const
{
    // Callers paint several pages with one painter, so its transformation, font and pen are put
    // back at the end.
    painter.save();
    painter.scale(1 / unitsPerPoint, 1 / unitsPerPoint);
    // The margin is applied before scale_, so a report that is shrunk to fit keeps its full
    // margins.
    painter.translate(page::margin, page::margin);
    painter.scale(scale_, scale_);
    Painter pen(*this, painter);
    pen.head();
    for (const Line& line : pages_.at(page))
        pen.row(line);
    pen.foot(page);
    painter.restore();
}

} // namespace suite
