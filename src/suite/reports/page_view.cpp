/*
 * Shows the pages in one scrolling column and keeps zoom, scroll bars and current page in step.
 * arrange() turns the zoom and the size of the view into a scale and the ranges of the bars, then
 * goes back to the current page. pitch() is the common measure for scrolling, painting and finding
 * the page in view. While the view scrolls by itself, movesItself_ keeps that from counting as the
 * user's scrolling.
 */
#include "suite/reports/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace suite {
namespace {

constexpr int gap = 16;

} // namespace

// Only a reference to the pages is kept, so they must outlive the view.
PageView::PageView(const ReportPages& pages, std::function<void()> scrolled)
    : pages_(pages), scrolled_(std::move(scrolled))
{
    setObjectName("Report");
    setAccessibleName("Report");
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(30);
    horizontalScrollBar()->setSingleStep(30);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::followScrolling);
}

QSize PageView::sizeHint() const
{
    return {pages_.isLandscape() ? 1150 : 880, 620};
}

void PageView::showPage(int page)
{
    // setValue() calls followScrolling() at once, and near the end the bar may stop short of the
    // page asked for, which would then be replaced by another. The rollback restores the former
    // value, as arrange() calls this with the flag already set.
    const QScopedValueRollback moving(movesItself_, true);
    // Needs at least one page, which pagination provides even for an empty report.
    currentPage_ = std::clamp(page, 0, pages_.count() - 1);
    verticalScrollBar()->setValue(currentPage_ * pitch());
}

void PageView::setZoom(int zoom)
{
    zoom_ = zoom;
    arrange();
}

int PageView::pitch() const
{
    // Rounded before it is multiplied, so that every page starts on a whole pixel. At one pixel
    // per point, an upright page gives 842 + 16 = 858.
    return qRound(pages_.paperSize().height() * pixelsPerPoint_) + gap;
}

void PageView::arrange()
{
    const QScopedValueRollback moving(movesItself_, true);
    const QSize room = viewport()->size() - QSize(2 * gap, 2 * gap);
    const QSizeF paper = pages_.paperSize();
    const double across = room.width() / paper.width();
    // A percentage refers to real size: 100 on a screen of 96 dots per inch gives 96 / 72 = 1.33
    // pixels per point.
    pixelsPerPoint_ = zoom_ == fitWidth    ? across
                      : zoom_ == wholePage ? std::min(across, room.height() / paper.height())
                                           : zoom_ / 100.0 * logicalDpiX() / 72;
    // In a tiny window the room can be zero or less; the floor keeps the scale positive and
    // pitch() fit to divide by.
    pixelsPerPoint_ = std::max(pixelsPerPoint_, 0.1);

    verticalScrollBar()->setRange(0, std::max(0, pages_.count() * pitch() + gap - viewport()->height()));
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, std::max(0, qRound(paper.width() * pixelsPerPoint_) - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    // A new scale moves every page, so the current one is brought to the top again.
    showPage(currentPage_);
    viewport()->update();
}

void PageView::followScrolling()
{
    // The page at the middle of the view is the current one. With a height of 600 and a pitch of
    // 858, scrolling to 600 gives 900 / 858 = 1, the second page, while 500 still gives the first.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    const int page = std::min(middle / pitch(), pages_.count() - 1);
    if (!movesItself_ && std::exchange(currentPage_, page) != page)
        scrolled_();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0xcf, 0xd6, 0xdc));
    painter.setRenderHint(QPainter::Antialiasing);

    const QSize sheet = (pages_.paperSize() * pixelsPerPoint_).toSize();
    // Centred while the sheet is narrower than the view, and otherwise a gap from the edge, moved
    // by the horizontal bar.
    const int left =
        std::max(gap, (viewport()->width() - sheet.width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    for (int page = scrolled / pitch(); page < pages_.count() && page * pitch() < scrolled + height();
         ++page) {
        // Without the reset, each page would add its shift and scale to those of the page before.
        painter.resetTransform();
        painter.translate(left, gap + page * pitch() - scrolled);
        painter.fillRect(QRect({1, 2}, sheet), QColor(0, 0, 0, 40));
        painter.fillRect(QRect({}, sheet), Qt::white);
        painter.scale(pixelsPerPoint_, pixelsPerPoint_);
        pages_.paint(painter, page);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    arrange();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // QAbstractScrollArea scrolls by the arrow and page keys, but not by Home and End.
    if (event->key() == Qt::Key_Home)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    else if (event->key() == Qt::Key_End)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace suite
