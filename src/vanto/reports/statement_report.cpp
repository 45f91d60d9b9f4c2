/*
 * Prints a financial statement from figures that are already stored. printStatement picks a report
 * id by the number of columns and passes the definition's id as a parameter; fillStatement then
 * checks the right to print, reads the definition and lays out its rows and columns. Nothing is
 * computed here, so the figures must have been computed for the login beforehand, and a cell
 * without one stays empty.
 */
#include "vanto/reports/statement_report.h"

#include "books/records/periods.h"
#include "books/statements/definition.h"
#include "suite/reports/printing.h"

namespace vanto {
namespace {

/// There is a report id for each number of columns up to this one, which also serves any other number.
constexpr int widest = 13;
// printStatement passes its value under this name and the reports bind their parameter to it, so
// both must use the same constant.
const QString boundReportId = "GLR4:ReportID";

// Four columns give 5510045 and twelve give 5510053, while 13, 0 and 20 all give 5510054.
QString printIdFor(int columns)
{
    return QString::number(5510041 + (columns >= 1 && columns < widest ? columns : widest));
}

/// A column of the page: the amounts of one of the definition's, or their shares.
struct PrintedColumn {
    int id;
    bool showsShare;
    suite::ReportColumn look;
};

std::vector<PrintedColumn> printedColumns(db::Database& db, const StatementDefinition& definition)
{
    const Picture amount = amountPicture(db, "@n(25");
    const Picture ratio = "@n(25.2)";
    // With five columns and No_of_Col at 3, the first three are kept. Zero, a negative number or
    // one above five keeps them all.
    std::vector<GLRptCols> columns = definition.columns;
    // The others are working columns.
    if (const int wanted = definition.report.No_of_Col; wanted > 0 && wanted < std::ssize(columns))
        columns.resize(wanted);

    std::vector<PrintedColumn> printed;
    for (const GLRptCols& column : columns) {
        // A CD column shows a ratio unless it is marked CONSTANT_, a CM column never does, and any
        // other follows IN_PCT.
        const bool isRatio =
            column.ColType == "CD" ? !column.CONSTANT_ : column.IN_PCT && column.ColType != "CM";
        printed.push_back({column.ColID, false, {column.Description, isRatio ? ratio : amount}});
        // The share comes right after its amount and has the same id, so two period columns 1 and
        // 2 print as 1, 1 %, 2, 2 %.
        if (definition.compares() && isPeriodColumn(column))
            printed.push_back({column.ColID, true, {"%", ratio}});
    }
    return printed;
}

void printRows(suite::Report& report, const StatementDefinition& definition)
{
    // All figures are read once and keyed by row and column, which spares a query for each cell.
    std::map<std::pair<int, int>, GLRptFig> figures;
    for (const GLRptFig& figure : report.db.all<GLRptFig>(
             Sql("ReportID = ? AND LoginID = ?", definition.report.ReportID, report.login.CurrentLogin)))
        figures[{figure.RowID, figure.ColID}] = figure;

    const auto columns = printedColumns(report.db, definition);
    // An empty Value leaves the cell blank, which keeps a missing figure apart from an amount of
    // zero.
    const auto cellOf = [&](const GLRptRows& row, const PrintedColumn& column) {
        const auto found = figures.find({row.RowID, column.id});
        if (found == figures.end() || row.RowType == "BL" || (column.showsShare && !found->second.HasShare))
            return Value();
        return Value(column.showsShare ? found->second.Share : found->second.Amount);
    };

    // The first head stays untitled, as it stands over the row descriptions. The cells below must
    // keep this order: description first, then the printed columns.
    std::vector<suite::ReportColumn> heads(1);
    for (const PrintedColumn& column : columns)
        heads.push_back(column.look);
    suite::ReportTable table = report.table(heads);
    for (const GLRptRows& row : definition.rows) {
        const auto style = PrintStyle(row.DONOTPRINT_);
        if (style == PrintStyle::LeftOut)
            continue;
        std::vector<Value> cells{row.Description};
        for (const PrintedColumn& column : columns)
            cells.push_back(cellOf(row, column));
        table.row(cells, {.bold = row.RowType != "AC", .ruleUnder = style == PrintStyle::Underlined});
    }
}

void fillStatement(suite::Report& report)
{
    // The right is checked before anything is read, so a refusal leaves no part of the statement
    // behind.
    const auto reportId = report.parameter<QString>("ReportID");
    if (!mayPrintStatement(report.db, reportId, report.login.CurrentLogin))
        throw core::Error(notAuthorizedToPrint);
    const StatementDefinition definition = readDefinition(report.db, reportId);

    // Statements are often titled with the company's name alone.
    report.nameFile(QStringList{reportId, definition.report.Description}.join(' ').simplified());
    report.subtitle(definition.report.Description2);
    // The figures are those of the period they were last computed for, which need not be the login's now.
    const auto run = report.db.find<GLRptRun>(reportId, report.login.CurrentLogin);
    // Without a run there is no period to name, so neither the period nor its subtitle is set.
    if (run) {
        report.setPeriodOf(run->PeriodID);
        if (definition.report.DISPLAYPERIOD_)
            report.subtitle(report.db.get<KXPeriod>(run->PeriodID).Description);
    }
    report.note(definition.report.HEADER_);
    printRows(report, definition);
    report.note(definition.report.FOOTER_);
}

// The id comes from the same function that printStatement uses, so the report it asks for is one
// defined here.
const suite::BuiltInReport statements(widest, [](int columns) {
    return suite::ReportDefinition{.id = printIdFor(columns),
                                   .file = QString("GLRptList_%1.rpt").arg(columns),
                                   .title = "Financial Statement",
                                   .parameters = {suite::boundParameter("ReportID", boundReportId)},
                                   .fill = fillStatement};
});

} // namespace

void printStatement(Context& context, const GLRptList& report)
{
    printReport(context, printIdFor(report.No_of_Col), report.Description,
                {{boundReportId, report.ReportID}});
}

} // namespace vanto
