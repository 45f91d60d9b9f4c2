/*
 * Presents the rows held by the source as a flat table, one column for each ListColumn. Cells are
 * computed from the row whenever the view asks, and nothing is cached here. The table grows by
 * pages at either end through extend(), which tells the view about the new rows while the source
 * takes them in.
 */
#include "ui/lists/list_model.h"

#include "ui/lists/list_header.h"
#include "ui/look.h"
#include "ui/translator.h"

namespace ui {
namespace {

int alignmentOf(const ListColumn& column)
{
    const bool isNumber = column.picture.kind() == Picture::Kind::Number;
    // A mark wins over a number picture. ListHeader takes the centre flag as the sign of a narrow
    // head, without padding or arrow.
    return (Qt::AlignVCenter | (column.mark ? Qt::AlignHCenter
                                : isNumber  ? Qt::AlignRight
                                            : Qt::AlignLeft))
        .toInt();
}

/// A head on two lines, broken at the space or after the slash nearest its middle: a column of marks needs no
/// more room than its head does, and a grid of many of them fits across the screen so.
QString inTwoLines(const QString& title)
{
    int best = -1;
    for (int i = 0; i < title.size(); ++i) {
        const bool breaks = title[i] == ' ' || (title[i] == '/' && i + 1 < title.size());
        // Doubling the index avoids halves, and on a tie the earlier break stays. "Paid in full"
        // has 12 characters and spaces at 4 and 7, at distances 4 and 2, so "full" goes to the
        // second line.
        if (breaks && (best < 0 || std::abs(2 * i - title.size()) < std::abs(2 * best - title.size())))
            best = i;
    }
    if (best < 0)
        return title;
    return title[best] == ' ' ? title.left(best) + '\n' + title.mid(best + 1)
                              : title.left(best + 1) + '\n' + title.mid(best + 1);
}

} // namespace

// The icons must keep the order of Mark, whose value indexes them in data(). Source and columns
// are held by reference and must outlive the model.
ListModel::ListModel(RowSource& source, const std::deque<ListColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source),
      columns_(columns), marks_{icon("tick"), icon("cross"), icon("printer")}
{
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(source_.rows().size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString ListModel::text(const ListColumn& column, int row) const
{
    // A computed cell can fail, and an exception must not pass through the toolkit's painting.
    try {
        const Value value = column.value(source_.rows()[row].get());
        if (column.mark)
            return value.isNone() ? "" : "x";
        return column.hidesZero && value.isNone() ? QString()
                                                  : column.picture.format(value).replace('\n', ' ');
    } catch (const core::Error&) {
        return "?";
    }
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    const ListColumn& column = columns_[index.column()];
    switch (role) {
    // The "x" of a mark is left to the accessible text; here it would be painted beside the icon.
    case Qt::DisplayRole: return column.mark ? QString() : text(column, index.row());
    case Qt::AccessibleTextRole: return text(column, index.row());
    case Qt::TextAlignmentRole: return alignmentOf(column);
    case Qt::DecorationRole:
        if (column.mark && !text(column, index.row()).isEmpty())
            return marks_.at(static_cast<std::size_t>(*column.mark));
        return {};
    default: return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0)
        return {};
    const ListColumn& column = columns_[section];
    switch (role) {
    case Qt::DisplayRole: {
        const QString title = withoutAltKey(translated(column.title()));
        return column.mark ? inTwoLines(title) : title;
    }
    case Qt::AccessibleTextRole: return column.title().section('`', 0, 0);
    case Qt::ToolTipRole: return translated(column.tipText);
    case Qt::TextAlignmentRole: return alignmentOf(column);
    case ListHeader::groupRole: return translated(column.group());
    default: return {};
    }
}

int ListModel::extend(bool forwards)
{
    // Reading comes before the insert is announced: the range needs the page's size, and an error
    // then leaves no insert open. With 40 rows held, a page of 20 becomes rows 40 to 59 forwards,
    // or 0 to 19 backwards, where the caller must move its highlight down by 20.
    const Rows page = source_.readMore(forwards);
    const auto added = static_cast<int>(page.size());
    if (added == 0)
        return 0;
    const int first = forwards ? rowCount() : 0;
    beginInsertRows({}, first, first + added - 1);
    if (forwards)
        source_.append(page);
    else
        source_.prepend(page);
    endInsertRows();
    return added;
}

} // namespace ui
