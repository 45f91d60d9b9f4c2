#pragma once

#include "ui/list.h"
#include "ui/lists/row_source.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <deque>

namespace ui {

/// Shows the rows that a list has read through its columns.
class ListModel : public QAbstractTableModel {
public:
    ListModel(RowSource& source, const std::deque<ListColumn>& columns, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Reads the next page at one end, and returns the number of rows that it had.
    int extend(bool forwards);

    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endResetModel;

private:
    QString text(const ListColumn& column, int row) const;

    RowSource& source_;
    const std::deque<ListColumn>& columns_;
    std::array<QIcon, 3> marks_;
};

} // namespace ui
