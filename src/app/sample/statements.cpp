/*
 * Defines the balance sheet and the income statement as report records and computes their figures.
 * Each definition is a header, the logins that may use it, numbered columns, and lines that are
 * headings, account ranges or totals of other lines. A line's kind is read from its range alone,
 * so row numbers have to stay below 1000. The definitions and the postings must be in place before
 * the figures are computed.
 */
#include "app/sample/sample.h"
#include "books/statements/definition.h"
#include "books/statements/figures.h"

namespace app::sample {
namespace {

using namespace books;

/// A heading has no range. A range of four digits is of accounts, in both entities; any other is of rows.
struct Line {
    int id;
    const char* text;
    int from = 0;
    int to = 0;
    PrintStyle style = PrintStyle::Normal;
};

constexpr auto ruled = PrintStyle::Underlined;

void addLine(db::Database& db, const QString& report, AmountType amounts, const Line& line)
{
    // From 1000 up the range names accounts, from 1 to 999 it names rows, and 0 marks a heading.
    // Row 20 of the balance sheet (1000 to 1199) is thus "AC", row 70 (20 to 60) is "RT" and row
    // 10 is "BL".
    const bool isOfAccounts = line.from >= 1000;
    db.insert(GLRptRows{.ReportID = report,
                        .RowID = line.id,
                        .Description = line.text,
                        .RowType = isOfAccounts    ? "AC"
                                   : line.from > 0 ? "RT"
                                                   : "BL",
                        .AmtType = int(amounts),
                        .DONOTPRINT_ = int(line.style),
                        .USEINCALC_ = isOfAccounts});
    // A total keeps its range as one record of row numbers, both ends as given. Only account rows
    // carry USEINCALC_, so the gross profit in row 40 of the income statement is without it,
    // though the range of row 100 runs over it.
    if (!isOfAccounts && line.from > 0)
        db.insert(GLRptRowTotalDtl{report, line.id, 1, line.from, line.to});
    // An account range is stored once per entity, because the entity is the first segment of the
    // code. The range 1000 to 1199 becomes 01.1000 to 01.1199 and 02.1000 to 02.1199.
    for (int entity = 1; isOfAccounts && entity <= 2; ++entity) {
        const auto code = [&](int number) { return QString("0%1.%2").arg(entity).arg(number); };
        db.insert(GLRptRowDtl{report, line.id, entity, code(line.from), code(line.to)});
    }
}

// The report and the columns are taken by value because their counts, ids and segment ranges are
// filled in here. Callers can therefore reuse one column, such as thisMonth, in both statements.
void addStatement(const Sample& sample, GLRptList report, AmountType amounts, std::vector<GLRptCols> columns,
                  const std::vector<Line>& lines)
{
    report.No_of_Col = int(columns.size());
    report.AMTTYPE = int(amounts);
    sample.db.insert(report);
    for (const QString& login : sample.logins())
        sample.db.insert(GLRptListUsers{report.ReportID, login});
    int id = 0;
    // Columns are numbered from 1 in the order given, and FROMCOL and TOCOL refer to these
    // numbers. Putting a new column ahead of the two months means changing those references too.
    for (GLRptCols& column : columns) {
        column.ReportID = report.ReportID;
        column.ColID = ++id;
        column.CCY_ = 1;
        // The two segments in use, over all their values, as the column form proposes them.
        column.S01A = column.S02A = lowestSegment;
        column.S01B = column.S02B = highestSegment;
        sample.db.insert(column);
    }
    for (const Line& line : lines)
        addLine(sample.db, report.ReportID, amounts, line);
}

} // namespace

void addStatements(const Sample& sample)
{
    const GLRptCols thisMonth{.Description = "This Month", .ColType = "PR"};
    const GLRptCols lastMonth{.Description = "Last Month", .ColType = "PR", .PeriodNo1 = -1};
    const QString subtitle = "Consolidated, in rupiah";

    // The row for the year's profit takes in accounts 4000 to 8999, the same span as the income
    // statement, so the total of rows 110 to 160 includes a result not yet carried to retained
    // earnings.
    addStatement(
        sample,
        {.ReportID = "BS", .Description = "Balance Sheet", .Description2 = subtitle, .DISPLAYPERIOD_ = true},
        AmountType::BalanceSheet,
        {thisMonth, lastMonth, {.Description = "Change", .ColType = "CS", .FROMCOL = 1, .TOCOL = 2}},
        {{10, "ASSETS"},
         {20, "Cash and banks", 1000, 1199},
         {30, "Receivables and advances", 1200, 1399},
         {40, "Inventory", 1400, 1499},
         {50, "Equipment, net of depreciation", 1600, 1699},
         {60, "Due from affiliates, and other", 1700, 1999, ruled},
         {70, "Total assets", 20, 60},
         {80, ""},
         {100, "LIABILITIES AND EQUITY"},
         {110, "Trade payables", 2000, 2099},
         {120, "Accruals and checks issued", 2100, 2899},
         {130, "Due to affiliates", 2900, 2999},
         {140, "Share capital", 3000, 3199},
         {150, "Retained earnings", 3200, 3999},
         {160, "Profit for the year", 4000, 8999, ruled},
         {170, "Total liabilities and equity", 110, 160}});

    // The account rows cover 4000 to 8999 without a gap or an overlap. Keep it so when splitting a
    // row, or the net profit in row 130 will part from the profit row of the balance sheet.
    addStatement(sample,
                 {.ReportID = "IS",
                  .Description = "Income Statement",
                  .Description2 = subtitle,
                  .DISPLAYPERIOD_ = true},
                 AmountType::IncomeStatement,
                 {thisMonth,
                  lastMonth,
                  {.Description = "Change %", .ColType = "CS", .FROMCOL = 1, .TOCOL = 2, .IN_PCT = true},
                  {.Description = "Year to Date", .ColType = "YR"},
                  {.Description = "Budget to Date", .ColType = "YR", .BUDGET_ = true, .BUDGETTYPE = "BJ"}},
                 {{10, "Domestic sales", 4000, 4099},
                  {20, "Export sales", 4100, 4999},
                  {30, "Cost of goods sold", 5000, 5999, ruled},
                  {40, "Gross profit", 10, 30},
                  {50, ""},
                  {60, "Salaries", 6000, 6099},
                  {70, "Rent", 6100, 6199},
                  {80, "Travel and utilities", 6200, 6399},
                  {90, "Depreciation", 6400, 6999, ruled},
                  {100, "Operating profit", 10, 90},
                  {110, ""},
                  {120, "Forex and other", 7000, 8999, ruled},
                  {130, "Net profit", 10, 120}});
}

void computeStatements(const Sample& sample)
{
    // Figures are made per report and login, for each report stored at this point. One report with
    // four logins takes four computations.
    for (const GLRptList& report : sample.db.all<GLRptList>()) {
        for (const QString& login : sample.logins())
            books::Create_GLRptFig(sample.db, report.ReportID, login, sample.currentPeriod);
    }
}

} // namespace app::sample
