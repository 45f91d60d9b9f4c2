#pragma once

#include "core/picture.h"
#include "db/database.h"
#include "suite/reports/content.h"

namespace suite {

using core::Value;

/// Told how far long work has come. A total of 0 means that it is not known.
using ReportProgress = std::function<void(int done, int total)>;

/// A column of a table that is filled row by row. A number picture makes it a column of figures.
struct ReportColumn {
    QString head;
    core::Picture picture;
};

/// A column that takes its value from a record: a member, or a function of the record. Without a picture it
/// has the usual one of its type, and a flag reads "Yes" or nothing.
///
///     {"Code", &GLCOA::Code}
///     {"Debit", &Line::Debit, report.amountPicture(), Total::Sum}
///     {"Side", [](const Line& line) { return line.isDebit() ? "Debit" : "Credit"; }}
enum class Total { None, Sum };

template <class R>
struct RecordColumn {
    template <class Read>
    RecordColumn(QString head, Read read, std::optional<core::Picture> picture = {},
                 Total total = Total::None)
        : column{std::move(head),
                 picture.value_or(usualPicture<std::decay_t<std::invoke_result_t<Read, const R&>>>())},
          value([read](const R& record) { return Value(std::invoke(read, record)); }), total(total)
    {
    }

    ReportColumn column;
    std::function<Value(const R&)> value;
    Total total;

private:
    template <class T>
    static core::Picture usualPicture()
    {
        if constexpr (std::is_same_v<T, bool> || std::is_pointer_v<T> || std::is_same_v<T, Value>)
            return {};
        else
            return core::Picture::of(core::typeOf<T>());
    }
};

class ReportTable;

/// How records become a table.
template <class R>
struct Listing {
    std::vector<RecordColumn<R>> columns;
    db::Sql where;
    /// What follows ORDER BY; empty for the key.
    db::Sql order;
    /// The heading of the record's group. Each run of records with one heading gets it, and totals of its
    /// own.
    std::function<QString(const R&)> group;
    /// Adds what belongs under the record's row: `table.note()` or `table.list()`.
    std::function<void(const R&, ReportTable& table)> children;
};

struct RowStyle {
    bool bold = false;
    /// A rule under its figures.
    bool ruleUnder = false;
};

/// Adds rows to one table of a report. A null Value is an empty cell; a text is shown as it is in any column.
class ReportTable {
public:
    void row(const std::vector<Value>& cells, RowStyle style = {});
    /// A bold row under a rule.
    void total(const std::vector<Value>& cells);
    void heading(const QString& text);
    /// A line of small print under the last row. An empty text adds nothing.
    void note(const QString& text);

    /// An indented table under the last row, with columns of its own. Its heads appear with its first row.
    ReportTable child(std::vector<ReportColumn> columns);
    /// A child table of the records that the listing selects, or of the given ones.
    template <db::Record R>
    void list(const Listing<R>& listing)
    {
        child(columnsOf(listing)).fill(listing);
    }
    template <class R>
    void list(const std::vector<R>& records, const Listing<R>& listing)
    {
        child(columnsOf(listing)).fill(records, listing);
    }

private:
    friend class Report;

    /// The sums of a listing's totalled columns, for the present group and for all.
    struct Sums {
        std::vector<std::optional<core::Decimal>> group;
        std::vector<std::optional<core::Decimal>> all;
        std::optional<QString> heading;
        int rows = 0;
    };

    ReportTable(db::Database& db, ReportContent& content, std::vector<ReportColumn> columns, int section,
                int depth, ReportProgress progress);

    template <class R>
    static std::vector<ReportColumn> columnsOf(const Listing<R>& listing)
    {
        std::vector<ReportColumn> columns;
        for (const auto& each : listing.columns)
            columns.push_back(each.column);
        return columns;
    }

    template <db::Record R>
    void fill(const Listing<R>& listing)
    {
        const int expected = progress_ ? db_->count<R>(listing.where) : 0;
        Sums sums;
        R record;
        // A page at a time where the order allows it, so that a long listing does not fill the memory
        // with rows that are waiting to be shown.
        if (const auto order = db::Pages::orderOf(R::table(), listing.order)) {
            for (db::Pages rows(*db_, R::table(), listing.where, *order); rows.next();) {
                rows.read(R::table(), &record);
                add(record, listing, sums, expected);
            }
        } else {
            for (auto rows = db_->query(R::table(), {listing.where, listing.order}); rows.next();) {
                rows.read(R::table(), &record);
                add(record, listing, sums, expected);
            }
        }
        finish(sums);
    }

    template <class R>
    void fill(const std::vector<R>& records, const Listing<R>& listing)
    {
        Sums sums;
        for (const R& record : records)
            add(record, listing, sums, int(records.size()));
        finish(sums);
    }

    template <class R>
    void add(const R& record, const Listing<R>& listing, Sums& sums, int expected)
    {
        if (listing.group)
            enterGroup(listing.group(record), sums);
        std::vector<Value> cells;
        for (const auto& column : listing.columns) {
            cells.push_back(column.value(record));
            if (column.total == Total::Sum)
                addUp(cells.size() - 1, cells.back(), sums);
        }
        row(cells);
        if (listing.children)
            listing.children(record, *this);
        if (++sums.rows % 500 == 0 && progress_)
            progress_(sums.rows, expected);
    }

    void enterGroup(const QString& heading, Sums& sums);
    void addUp(std::size_t column, const Value& value, Sums& sums) const;
    void finish(const Sums& sums);
    void showSums(const QString& label, const std::vector<std::optional<core::Decimal>>& sums);
    void append(ReportContent::Row row);
    QStringList format(const std::vector<Value>& cells) const;

    db::Database* db_;
    ReportContent* content_;
    std::vector<ReportColumn> columns_;
    int section_;
    int depth_;
    int band_ = 0;
    bool headsShown_ = false;
    ReportProgress progress_;
};

/// A value as reports show it.
QString reportText(const Value& value, const core::Picture& picture = {});

} // namespace suite
