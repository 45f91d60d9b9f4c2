/*
 * Lays a report out on pages and answers what stands where. The constructor works in a fixed
 * order: Measurer settles direction, scale and column widths, then the height of the head is
 * measured on the resulting body, then Paginator fills the pages; each step reads what the ones
 * before it stored. A Line names its row by section and row number, so the content must not change
 * afterwards. Layout, painting and text() share the functions for cells, boxes and faces, which
 * keeps them in agreement.
 */
#include "suite/reports/pages.h"

#include "suite/reports/page_metrics.h"

#include <numeric>

namespace suite {
namespace {

using Kind = ReportContent::Kind;

/// A text column narrower than this is hard to read, so the page turns before one wraps to less.
/// The first column names the row, and gets more.
constexpr double narrowestWrap(qsizetype column)
{
    return (column == 0 ? 190 : 110) * unitsPerPoint;
}

struct Need {
    /// Without wrapping.
    double natural = 0;
    // The narrowest that the column may become: the full width for figures, the longest word for
    // heads, and for other texts their width up to narrowestWrap().
    double least = 0;
};

double sum(const std::vector<Need>& needs, double Need::*member)
{
    return std::accumulate(needs.begin(), needs.end(), 0.0,
                           [&](double total, const Need& need) { return total + need.*member; });
}

double longestWord(const TypeFace& face, const QString& text)
{
    double longest = 0;
    // simplified() turns line breaks and runs of blanks into single spaces, so the split yields
    // just the words. An empty text gives a width of 0.
    for (const QString& word : text.simplified().split(' '))
        longest = std::max(longest, face.width(word));
    return longest;
}

} // namespace

/// Chooses the paper's direction, the scale and the width of every column.
class ReportPages::Measurer {
public:
    Measurer(ReportPages& pages, const TypeFaces& faces) : pages_(pages), faces_(faces) {}

    void run()
    {
        const auto& sections = pages_.content_.sections;
        std::vector<std::vector<std::vector<Need>>> needs;
        // The least width of the widest band, indent included, taken over all sections, since the
        // whole report shares one direction and one scale.
        double widest = 0;
        for (int section = 0; section < int(sections.size()); ++section) {
            needs.push_back(needsOf(section));
            for (std::size_t band = 0; band < needs.back().size(); ++band)
                widest = std::max(widest, sections[section].bands[band].depth * page::indent +
                                              sum(needs.back()[band], &Need::least));
        }
        // A little smaller and upright reads better than turned.
        pages_.landscape_ = widest > 1.1 * pages_.bodySize().width();
        // bodySize() answers here for the direction just chosen. An upright body is 595 - 84 = 511
        // points wide and a turned one 758: a widest band of 540 stays upright at 511 / 540 =
        // 0.95, 600 turns the page at full size, and 900 turns it and shrinks to 0.84. The lower
        // bound of 1.0 avoids dividing by zero when there are no columns.
        pages_.scale_ = std::min(1.0, pages_.bodySize().width() / std::max(widest, 1.0));

        // A second pass, because share() divides the body's width, which is final only once
        // direction and scale are set.
        for (std::size_t section = 0; section < sections.size(); ++section) {
            // A section without bands gets an empty grid too, since grids_ is indexed by section.
            Grid& grid = pages_.grids_.emplace_back();
            for (std::size_t band = 0; band < needs[section].size(); ++band)
                grid.push_back(share(sections[section].bands[band], needs[section][band]));
        }
    }

private:
    std::vector<std::vector<Need>> needsOf(int index) const
    {
        const auto& section = pages_.content_.sections[index];
        std::vector<std::vector<Need>> needs;
        for (const auto& band : section.bands)
            needs.emplace_back(band.columns.size());
        for (int i = 0; i < int(section.rows.size()); ++i) {
            const Row& row = section.rows[i];
            // The other kinds do not stand in the columns, so a long heading or note must not
            // widen them.
            if (row.kind == Kind::Cells || row.kind == Kind::Total || row.kind == Kind::Heads)
                widen(needs[row.band], section.bands[row.band], row, pages_.faceOf({index, i}, faces_));
        }
        return needs;
    }

    static void widen(std::vector<Need>& needs, const ReportContent::Band& band, const Row& row,
                      const TypeFace& face)
    {
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            // A row may have fewer cells than its band has columns, but not more.
            const bool figures = band.columns[i].figures;
            // A total's first text may run on over an empty second cell, so it must not widen its
            // own column. Where there is no second cell, the "-" makes the text count.
            if (row.kind == Kind::Total && i == 0 && row.cells.value(1, "-").isEmpty())
                continue;
            // Figures leave room for a closing parenthesis, and for their decimals to line up.
            const double width = face.width(row.cells[i]) + (figures ? 3.5 : 2) * page::padding;
            // Heads may wrap between words but not within one. A first-column text that needs 300
            // points may shrink to 190, one in a later column to 110, and one that needs 80 keeps
            // its 80.
            const double least = row.kind == Kind::Heads ? longestWord(face, row.cells[i]) + 3 * page::padding
                                 : figures               ? width
                                                         : std::min(width, narrowestWrap(i));
            needs[i].least = std::max(needs[i].least, least);
            // Including least keeps natural from falling below it, on which the subtraction in
            // share() relies.
            needs[i].natural = std::max({needs[i].natural, width, least});
        }
    }

    /// Each column gets its least; then what it lacks of its natural width; then a share of what is left,
    /// the texts more than the figures.
    std::vector<Box> share(const ReportContent::Band& band, const std::vector<Need>& needs) const
    {
        double left = band.depth * page::indent;
        const double room = pages_.bodySize().width() - left;
        const double least = sum(needs, &Need::least);
        const double natural = sum(needs, &Need::natural);
        // The part of the missing width that can be granted. With a room of 500, a least of 300
        // and a natural width of 700 it is 0.5, so a column between 100 and 200 gets 150. When
        // nothing can wrap, the test avoids a division by zero.
        const double unwrapped =
            natural > least ? std::clamp((room - least) / (natural - least), 0.0, 1.0) : 1;

        const auto weight = [&](std::size_t i) {
            // The added 1 gives even an empty column some weight, so the sum is not zero. A text
            // and a figure column, both of natural width 99, weigh 200 and 100, and a surplus of
            // 60 is split into 40 and 20.
            return (needs[i].natural + 1) * (band.columns[i].figures ? 1 : 2);
        };
        double weights = 0;
        for (std::size_t i = 0; i < needs.size(); ++i)
            weights += weight(i);

        std::vector<Box> boxes;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            const double width = needs[i].least + (needs[i].natural - needs[i].least) * unwrapped +
                                 std::max(0.0, room - natural) * weight(i) / weights;
            boxes.push_back({left, width, band.columns[i].figures});
            left += width;
        }
        return boxes;
    }

    ReportPages& pages_;
    const TypeFaces& faces_;
};

/// Puts the rows on pages. Heads and headings stay with the row after them and a total with the row before
/// it, and a new page repeats the heads and the heading in force.
class ReportPages::Paginator {
public:
    Paginator(ReportPages& pages, const TypeFaces& faces) : pages_(pages), faces_(faces) {}

    void run(const ReportProgress& progress)
    {
        const auto& sections = pages_.content_.sections;
        // One list for all sections lets a heading that ends a section stay with the first row of
        // the next.
        for (int section = 0; section < int(sections.size()); ++section)
            for (int row = 0; row < int(sections[section].rows.size()); ++row)
                lines_.push_back({section, row});

        // Opened before any row is looked at, so a report without rows still has one page.
        startPage();
        for (std::size_t first = 0; first < lines_.size();) {
            std::size_t end = first + 1;
            // staysWithNext() reads the line after the one it is given, so the test against the
            // size has to come first.
            while (end < lines_.size() && end - first < longestRun && staysWithNext(end - 1))
                ++end;
            placeTogether(first, end);
            // Runs can step over a multiple of 500, so the quotients are compared: a run from 498
            // to 503 reports 503.
            if (progress && end / 500 != first / 500)
                progress(int(end), int(lines_.size()));
            first = end;
        }
    }

private:
    // Limits how many lines move to a new page as one block. Without it, a long chain of rows that
    // belong together could empty much of a page.
    static constexpr std::size_t longestRun = 8;

    bool staysWithNext(std::size_t index) const
    {
        const Line& line = lines_[index];
        const Line& next = lines_[index + 1];
        const Kind kind = pages_.rowOf(line).kind;
        const Kind nextKind = pages_.rowOf(next).kind;
        // A total, a note or a deeper row belongs to the line above it, but only within its
        // section. So a parent row keeps its first child row, while the last child may be parted
        // from the next parent.
        const bool belongsToLine =
            next.section == line.section && (nextKind == Kind::Total || nextKind == Kind::Note ||
                                             pages_.depthOf(next) > pages_.depthOf(line));
        return kind == Kind::Heads || kind == Kind::Heading || belongsToLine;
    }

    double gapBefore(std::size_t index) const
    {
        const bool opensSection = index > 0 && lines_[index].row == 0;
        // A heading that closes the section before already introduces this one, so no gap comes
        // between them.
        return opensSection && pages_.rowOf(lines_[index - 1]).kind != Kind::Heading ? page::sectionGap : 0;
    }

    void placeTogether(std::size_t first, std::size_t end)
    {
        double height = 0;
        for (std::size_t i = first; i < end; ++i) {
            // The height is stored in the line, so the copies that go on pages or into repeated_
            // carry it along.
            lines_[i].height = heightOf(lines_[i]);
            height += gapBefore(i) + lines_[i].height;
        }
        // A run that is taller than a page is placed on an empty page as it is; without the second
        // test a blank page would come before it.
        if (top_ + height > pages_.bodySize().height() - page::footHeight && !pages_.pages_.back().empty()) {
            startPage();
            // Done before repeating, so that a run which starts with new heads does not get the
            // old ones right above it.
            forgetWhatEndsAt(lines_[first]);
            // A copy, so that only the repeated line is marked as continued and repeated_ keeps
            // the original.
            for (Line line : repeated_) {
                line.continued = pages_.rowOf(line).kind == Kind::Heading;
                place(line);
            }
        }
        for (std::size_t i = first; i < end; ++i) {
            // Asked for each line, as a gap is of no use at the top of a page.
            if (!pages_.pages_.back().empty())
                top_ += gapBefore(i);
            // Forgetting comes before remembering, or new heads would be erased by themselves.
            forgetWhatEndsAt(lines_[i]);
            place(lines_[i]);
            if (const Kind kind = pages_.rowOf(lines_[i]).kind; kind == Kind::Heads || kind == Kind::Heading)
                repeated_.push_back(lines_[i]);
        }
    }

    void forgetWhatEndsAt(const Line& line)
    {
        const int depth = pages_.depthOf(line);
        const Kind kind = pages_.rowOf(line).kind;
        // A plain row ends only what is deeper or of another section: a parent row drops the heads
        // of its child rows. At the same depth, new heads replace both heads and heading, but a
        // new heading only the earlier heading. So after heads, heading A and heading B, a new
        // page repeats the heads and B.
        std::erase_if(repeated_, [&](const Line& earlier) {
            const int earlierDepth = pages_.depthOf(earlier);
            const bool replaced =
                kind == Kind::Heads || (kind == Kind::Heading && pages_.rowOf(earlier).kind == kind);
            return earlier.section != line.section || earlierDepth > depth ||
                   (earlierDepth == depth && replaced);
        });
    }

    void startPage()
    {
        pages_.pages_.emplace_back();
        // Starts below the report's head, so headHeight_ has to be set before Paginator runs.
        top_ = pages_.headHeight_;
    }

    // Works on a copy, since a repeated heading stands on several pages, with a top of its own on
    // each.
    void place(Line line)
    {
        line.top = top_;
        top_ += line.height;
        pages_.pages_.back().push_back(line);
    }

    double heightOf(const Line& line) const
    {
        const Row& row = pages_.rowOf(line);
        if (row.kind == Kind::Signatures)
            return page::signatureHeight;
        const TypeFace& face = pages_.faceOf(line, faces_);
        const std::vector<Box> boxes = pages_.boxesOf(line);
        qsizetype lines = 1;
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            // The same room that the painter leaves: two paddings, and one more where figures
            // stand. If the two differed, texts would wrap to more lines than the row has room
            // for.
            const double room = boxes[i].width - (boxes[i].figures ? 3 : 2) * page::padding;
            // Only texts that are too wide or hold a line break need wrap(); the others take one
            // line.
            if (face.width(row.cells[i]) > room || row.cells[i].contains('\n'))
                lines = std::max(lines, face.wrap(row.cells[i], room).size());
        }
        const auto [above, below] = page::spacingOf(row.kind, pages_.depthOf(line));
        return above + double(lines) * face.lineHeight() + below;
    }

    ReportPages& pages_;
    const TypeFaces& faces_;
    std::vector<Line> lines_;
    // Heads and headings in force, in the order in which a new page repeats them.
    std::vector<Line> repeated_;
    double top_ = 0;
};

ReportPages::ReportPages(ReportContent content, const ReportProgress& progress) : content_(std::move(content))
{
    const TypeFaces faces;
    // Has to come first, as the wrapping below depends on the width that it settles.
    Measurer(*this, faces).run();

    const auto heightOf = [&](const TypeFace& face, const QString& text) {
        return double(face.wrap(text, bodySize().width()).size()) * face.lineHeight();
    };
    // Uses the same faces and width as the painter's head, with a gap before the first line.
    headHeight_ =
        heightOf(faces.company, content_.company) + heightOf(faces.title, content_.title) + page::sectionGap;
    for (const QString& subtitle : content_.subtitles)
        headHeight_ += heightOf(faces.body, subtitle);

    Paginator(*this, faces).run(progress);
}

// In points, unlike bodySize(), which is in layout units.
QSizeF ReportPages::paperSize() const
{
    const QSizeF upright = QSizeF(page::shortSide, page::longSide) / unitsPerPoint;
    return landscape_ ? upright.transposed() : upright;
}

QSizeF ReportPages::bodySize() const
{
    // Dividing by the scale gives a shrunk report more room: at 0.5 the body counts twice as wide
    // and high, and paint() scales it back to the paper.
    return (paperSize() * unitsPerPoint - 2 * QSizeF(page::margin, page::margin)) / scale_;
}

QStringList ReportPages::cellsOf(const Line& line) const
{
    const QStringList& cells = rowOf(line).cells;
    // Only headings are marked as continued, and they have a single text.
    return line.continued ? QStringList{cells.first() + " (continued)"} : cells;
}

int ReportPages::depthOf(const Line& line) const
{
    const auto& bands = content_.sections[line.section].bands;
    // Without bands there is nothing that the row's band could refer to, so it is not looked up.
    return bands.empty() ? 0 : bands[rowOf(line).band].depth;
}

const TypeFace& ReportPages::faceOf(const Line& line, const TypeFaces& faces) const
{
    const Row& row = rowOf(line);
    const bool inTable = !content_.sections[line.section].bands.empty();
    // The result refers into the faces passed in, so they must live as long as it is used. Notes
    // are small beside a table and of normal size elsewhere.
    if (depthOf(line) > 0 || row.kind == Kind::Heads || (row.kind == Kind::Note && inTable))
        return row.bold ? faces.smallBold : faces.small;
    return row.bold ? faces.bold : faces.body;
}

std::vector<ReportPages::Box> ReportPages::boxesOf(const Line& line) const
{
    const Row& row = rowOf(line);
    const double width = bodySize().width();
    const Grid& grid = grids_[line.section];
    switch (row.kind) {
    case Kind::Heading:
    case Kind::Note: {
        // The condition counts as 0 or 1: a note in a section with a table stands one indent, or
        // 16 points, further in than its depth alone would give.
        const double left = (depthOf(line) + (row.kind == Kind::Note && !grid.empty())) * page::indent;
        return {{left, width - left}};
    }
    case Kind::Fields: {
        // With a body of 511 points, the value after the first label gets 255.5 - 85 = 170.5
        // points, or 426 when there is no second label and it can use the rest of the line.
        const double label = 85 * unitsPerPoint;
        const double half = width / 2;
        return {{0, label},
                {label, (row.cells.value(2).isEmpty() ? width : half) - label},
                {half, label},
                {half + label, half - label}};
    }
    case Kind::Total: {
        // A copy, since the first box is widened for this row alone. With widths of 100, 80 and 60
        // and the cells "Total", "" and "5", it becomes 180 wide; the second box stays, so the
        // later cells keep their columns.
        std::vector<Box> boxes = grid[row.band];
        for (qsizetype i = 1; i < row.cells.size() && row.cells[i].isEmpty(); ++i)
            boxes.front() = {boxes.front().left, boxes.front().width + boxes[i].width};
        return boxes;
    }
    default: return grid[row.band];
    }
}

QString ReportPages::text(int page) const
{
    QStringList lines = QStringList{content_.company, content_.title} + content_.subtitles;
    for (const Line& line : pages_.at(page)) {
        QStringList cells = cellsOf(line);
        // Empty cells are dropped, so no separators stand side by side.
        cells.removeAll(QString());
        lines << cells.join(" | ");
    }
    lines << content_.imprint + " | " + pageNumber(page);
    return lines.join('\n') + '\n';
}

QString ReportPages::pageNumber(int page) const
{
    // Pages count from 0 inside and from 1 in print. The total is known only once all rows are
    // placed, so this text is made on demand.
    return QString("Page %1 of %2").arg(page + 1).arg(count());
}

} // namespace suite
