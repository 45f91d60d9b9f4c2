/*
 * Writes a report definition straight into the database for a test. The constructor stores the
 * report, and each chained call then inserts its records at once under the same ReportID, so no
 * closing call is needed. The database is held by reference and must outlive the builder.
 */
#pragma once

#include "books/statements/definition.h"

namespace support {

/// Writes a statement's definition, which lists SUPER.
class Statement {
public:
    Statement(db::Database& db, const books::GLRptList& report) : db_(db), id_(report.ReportID)
    {
        books::addDefinition(db, report, "SUPER");
    }

    /// Columns are numbered from 1 as they are added.
    Statement& columns(const std::vector<books::GLRptCols>& columns)
    {
        for (books::GLRptCols column : columns) {
            column.ReportID = id_;
            // The counter belongs to the object, so a second call goes on where the first stopped:
            // two columns and then one more get ColID 1, 2 and 3.
            column.ColID = ++columns_;
            db_.insert(column);
        }
        return *this;
    }

    Statement& row(books::GLRptRows row)
    {
        row.ReportID = id_;
        db_.insert(row);
        return *this;
    }

    /// A row that totals include. Each range is "from" or "from to".
    Statement& accounts(int id, books::AmountType type, const QStringList& ranges, books::GLRptRows look = {})
    {
        // These four fields overwrite whatever the caller's look holds; its other fields reach the
        // row as given.
        look.RowID = id;
        look.RowType = "AC";
        look.AmtType = int(type);
        look.USEINCALC_ = true;
        row(look);
        // A range is cut at its first space, so "A B" gives A and B, while a lone "A" leaves the
        // second part empty.
        for (int number = 0; const QString& range : ranges)
            db_.insert(
                books::GLRptRowDtl{id_, id, ++number, range.section(' ', 0, 0), range.section(' ', 1)});
        return *this;
    }

    Statement& total(int id, const std::vector<std::pair<int, int>>& ranges, books::GLRptRows look = {})
    {
        look.RowID = id;
        look.RowType = "RT";
        row(look);
        for (int number = 0; const auto& [from, to] : ranges)
            db_.insert(books::GLRptRowTotalDtl{id_, id, ++number, from, to});
        return *this;
    }

private:
    db::Database& db_;
    QString id_;
    int columns_ = 0;
};

} // namespace support
