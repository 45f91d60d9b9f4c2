#pragma once

#include "suite/reports/content.h"
#include "suite/reports/table.h"

#include <QSizeF>

class QPainter;

namespace suite {

class TypeFace;
struct TypeFaces;

/// A report's content laid out on A4 pages: upright, or on its side and scaled down when it is too wide.
/// Making one takes time in proportion to the rows and may be done on any thread; so may painting.
class ReportPages {
public:
    explicit ReportPages(ReportContent content, const ReportProgress& progress = {});

    int count() const { return int(pages_.size()); }
    const QString& title() const { return content_.title; }
    const QString& period() const { return content_.period; }
    const QString& name() const { return content_.name.isEmpty() ? content_.title : content_.name; }
    /// In points.
    QSizeF paperSize() const;
    bool isLandscape() const { return landscape_; }

    /// Paints a page, counted from 0, in points.
    void paint(QPainter& painter, int page) const;
    /// What a page says: a line for each row, with " | " between the cells that are not empty.
    QString text(int page) const;

private:
    using Row = ReportContent::Row;

    /// Where a piece of text stands across the page.
    struct Box {
        double left = 0;
        double width = 0;
        bool figures = false;
    };
    /// For each band of a section, its columns.
    using Grid = std::vector<std::vector<Box>>;

    struct Line {
        int section = 0;
        int row = 0;
        double top = 0;
        double height = 0;
        /// A heading shown again at the top of a page.
        bool continued = false;
    };

    class Measurer;
    class Paginator;
    class Painter;

    const Row& rowOf(const Line& line) const { return content_.sections[line.section].rows[line.row]; }
    QStringList cellsOf(const Line& line) const;
    int depthOf(const Line& line) const;
    const TypeFace& faceOf(const Line& line, const TypeFaces& faces) const;
    /// One for each cell of the line.
    std::vector<Box> boxesOf(const Line& line) const;
    /// The room inside the margins, in page units before scaling.
    QSizeF bodySize() const;
    QString pageNumber(int page) const;

    ReportContent content_;
    bool landscape_ = false;
    double scale_ = 1;
    std::vector<Grid> grids_;
    double headHeight_ = 0;
    std::vector<std::vector<Line>> pages_;
};

} // namespace suite
