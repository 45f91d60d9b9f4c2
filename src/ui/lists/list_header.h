#pragma once

#include <QHeaderView>

namespace ui {

/// Column titles, with a second row above them for the groups that neighbouring columns share.
class ListHeader : public QHeaderView {
public:
    /// The header data that holds a column's group.
    static constexpr int groupRole = Qt::UserRole;

    explicit ListHeader(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    QString groupOf(int section) const;
    QRect groupSpan(int section) const;
    int rowHeight() const;
};

} // namespace ui
