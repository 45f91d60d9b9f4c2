/*
 * Turns rows of values into the text cells of one report section. For each record of a listing,
 * enterGroup, addUp and row run in that order, and finish then closes the last group and the
 * table. Rows, totals, headings and notes all end in append, which puts the column heads before
 * the first of them. A child table writes into the same section as its parent, so rows appear in
 * the order in which they were added.
 */
#include "suite/reports/table.h"

namespace suite {

using Kind = ReportContent::Kind;

QString reportText(const Value& value, const core::Picture& picture)
{
    // Texts and flags return before the picture is looked at, which lets a label such as "Grand
    // total" stand in a column of figures.
    switch (value.type()) {
    case core::Type::Null: return {};
    case core::Type::Text: return value.toString();
    case core::Type::Flag: return value.as<bool>() ? "Yes" : "";
    default: break;
    }
    const bool hasPicture = picture.kind() != core::Picture::Kind::Text;
    return (hasPicture ? picture : core::Picture::of(value.type())).format(value).trimmed();
}

ReportTable::ReportTable(db::Database& db, ReportContent& content, std::vector<ReportColumn> columns,
                         int section, int depth, ReportProgress progress)
    : db_(&db), content_(&content), columns_(std::move(columns)), section_(section), depth_(depth),
      progress_(std::move(progress))
{
    ReportContent::Band band{.depth = depth};
    for (const ReportColumn& column : columns_)
        band.columns.push_back({column.head, column.picture.kind() == core::Picture::Kind::Number});

    // The children of all rows share one band, so that their columns line up down the page.
    auto& bands = content.sections[section].bands;
    // The band is kept as an index because a later push_back may move the vector's elements. When
    // no equal band is found, the index is the vector's size, which is where push_back then puts
    // the new one.
    band_ = int(std::ranges::find(bands, band) - bands.begin());
    if (band_ == int(bands.size()))
        bands.push_back(std::move(band));
}

void ReportTable::row(const std::vector<Value>& cells, RowStyle style)
{
    append({.cells = format(cells), .bold = style.bold, .ruleUnder = style.ruleUnder});
}

void ReportTable::total(const std::vector<Value>& cells)
{
    append({.kind = Kind::Total, .cells = format(cells), .bold = true});
}

void ReportTable::heading(const QString& text)
{
    append({.kind = Kind::Heading, .cells = {text}, .bold = true});
}

void ReportTable::note(const QString& text)
{
    if (!text.isEmpty())
        append({.kind = Kind::Note, .cells = {text}});
}

ReportTable ReportTable::child(std::vector<ReportColumn> columns)
{
    return {*db_, *content_, std::move(columns), section_, depth_ + 1, {}};
}

void ReportTable::enterGroup(const QString& heading, Sums& sums)
{
    // Before the first record there is no heading at all, which differs even from an empty one, so
    // the first group gets its heading but no total above it.
    if (sums.heading == heading)
        return;
    if (sums.heading)
        showSums("Total " + *sums.heading, sums.group);
    sums.group.clear();
    sums.heading = heading;
    this->heading(heading);
}

void ReportTable::addUp(std::size_t column, const Value& value, Sums& sums) const
{
    // The resize leaves columns without a total at nullopt: with Code and a summed Debit, rows of
    // 10 and 5 give {none, 15}. If no column is summed, both vectors stay empty and showSums
    // prints nothing.
    for (auto* each : {&sums.group, &sums.all}) {
        each->resize(columns_.size());
        (*each)[column] = (*each)[column].value_or(0) + value.as<core::Decimal>();
    }
}

void ReportTable::finish(const Sums& sums)
{
    if (sums.heading)
        showSums("Total " + *sums.heading, sums.group);
    showSums(sums.heading ? "Grand total" : "Total", sums.all);
    if (sums.rows == 0 && depth_ == 0)
        note("No records.");
}

void ReportTable::showSums(const QString& label, const std::vector<std::optional<core::Decimal>>& sums)
{
    if (sums.empty())
        return;
    std::vector<Value> cells;
    for (const auto& sum : sums)
        cells.push_back(sum ? Value(*sum) : Value());
    // The label needs a first column without a sum; otherwise the figure keeps the cell and the
    // row has no label.
    if (!sums.front())
        cells.front() = label;
    total(cells);
}

void ReportTable::append(ReportContent::Row row)
{
    auto& rows = content_->sections[section_].rows;
    const bool hasHeads =
        std::ranges::any_of(columns_, [](const auto& column) { return !column.head.isEmpty(); });
    // A heading or a note counts as a first row too, so a group's heading stands below the column
    // heads.
    if (!std::exchange(headsShown_, true) && hasHeads) {
        QStringList heads;
        for (const ReportColumn& column : columns_)
            heads << column.head;
        rows.push_back({.kind = Kind::Heads, .cells = heads, .band = band_, .bold = true});
    }
    row.band = band_;
    rows.push_back(std::move(row));
}

QStringList ReportTable::format(const std::vector<Value>& cells) const
{
    QStringList texts(qsizetype(columns_.size()));
    // A short row leaves its last cells empty; one cell too many makes columns_.at throw.
    for (std::size_t i = 0; i < cells.size(); ++i)
        texts[qsizetype(i)] = reportText(cells[i], columns_.at(i).picture);
    return texts;
}

} // namespace suite
