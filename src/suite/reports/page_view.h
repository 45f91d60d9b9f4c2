#pragma once

#include "suite/reports/pages.h"

#include <QAbstractScrollArea>

namespace suite {

/// A report's pages one under the other. Only those in sight are painted, so their number does not matter.
class PageView : public QAbstractScrollArea {
public:
    static constexpr int fitWidth = 0;
    static constexpr int wholePage = -1;

    /// `scrolled` is called when another page has come into view.
    PageView(const ReportPages& pages, std::function<void()> scrolled);

    const ReportPages& pages() const { return pages_; }
    /// Counted from 0.
    int currentPage() const { return currentPage_; }
    void showPage(int page);
    /// A percentage, fitWidth or wholePage.
    void setZoom(int zoom);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void arrange();
    void followScrolling();
    /// From the top of one page to the top of the next, in pixels.
    int pitch() const;

    const ReportPages& pages_;
    std::function<void()> scrolled_;
    int zoom_ = fitWidth;
    double pixelsPerPoint_ = 1;
    int currentPage_ = 0;
    bool movesItself_ = false;
};

} // namespace suite
