#pragma once

#include "ui/list.h"

#include <QElapsedTimer>
#include <QTableView>

namespace ui {

class ListModel;

/// The widget of a list. It reads on when the user nears either end of the rows read so far.
class ListView : public QTableView {
public:
    /// Spans a reading of the rows, and then shows the highlight at the height where it was.
    class Reset {
    public:
        explicit Reset(ListView* view);
        ~Reset();
        Reset(const Reset&) = delete;
        Reset& operator=(const Reset&) = delete;

    private:
        ListView* view_;
        int rowsAbove_ = 0;
        int scrolledAcross_ = 0;
    };

    ListView(ListBase& list, QWidget* parent);

    void showState();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The user has scrolled the highlight out of sight.
    bool isScrolledAway() const;

    bool isArrangedByUser() const { return hasOwnWidths_ || hasOwnOrder_; }
    QString savedLayout() const;
    void restoreLayout(const QString& layout);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool runAction(const QKeyEvent& event);
    void type(const QKeyEvent& event);
    void jump(const std::function<int()>& read);
    void readOnNearEnds();
    void thumbReleased();
    void reading(const Handler& read);
    void measureColumns();
    void fitColumns();
    /// What the shown columns need across at these widths, with the frame and the scroll bar.
    int columnsWidth(const std::vector<int>& widths) const;
    int visibleRows() const;
    int leastWidth() const;
    int headWidth(const QFontMetrics& metrics, int column) const;

    ListBase& list_;
    ListBase::State& state_;
    ListModel* model_;
    /// The room that each column opens with, and the most that it can use: a number's widest value.
    std::vector<int> wantedWidths_;
    std::vector<int> widestWidths_;
    /// What each column was given at the list's width, which the numbers keep while it lasts.
    std::vector<int> allotted_;
    int allottedFor_ = -1;
    /// The least width asked of the window when it came into use, which holds while it is; 0 before.
    int heldWidth_ = 0;
    QString typed_;
    QElapsedTimer sinceTyped_;
    bool isUpdating_ = false;
    bool isMeasured_ = false;
    bool hasOwnWidths_ = false;
    bool hasOwnOrder_ = false;
};

} // namespace ui
