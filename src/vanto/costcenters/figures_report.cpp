/*
 * Prints the figures of a period by cost center, with a separate list for each group that has any.
 * The rows come from a summary view joined with the descriptions of account and cost center, and
 * the columns repeat the same four figures for both currencies of the login. The built-in report
 * passes no scope, while other callers can narrow the print to one group or one cost center.
 */
#include "vanto/costcenters/figures_report.h"

#include "books/records/balances.h"
#include "books/records/cost_centers.h"
#include "books/records/periods.h"
#include "vanto/frame/frame.h"

namespace vanto {
namespace {

struct Figures : vGLCCAccountSummary {
    QString LongDesc;
    QString EntityID;
    QString CostCenter;

    static const db::Table& table()
    {
        using R = Figures;
        // Built once, on first use. Both joins are inner joins, so a summary row without its
        // account or cost center drops out. A cost center is matched by group and id together, as
        // the id alone need not be unique across groups.
        static const db::Table table = vGLCCAccountSummary::table().joined(
            "Figures",
            "SELECT s.*, a.LongDesc, a.EntityID, c.Description AS CostCenter FROM vGLCCAccountSummary s "
            "JOIN GLCOA a ON a.COAID = s.COAID JOIN GLCostCenter c ON c.CC_No = s.CC_No AND c.CC_ID = s.CC_ID",
            {COLUMN(LongDesc), COLUMN(EntityID), COLUMN(CostCenter)});
        return table;
    }
};

std::vector<suite::RecordColumn<Figures>> columnsOf(const suite::Report& report)
{
    std::vector<suite::RecordColumn<Figures>> columns{{"Code", &Figures::Code},
                                                      {"Description", &Figures::LongDesc}};
    const auto add = [&, picture = report.amountPicture()](
                         const QString& currency, std::array<Decimal vGLCCAccountSummary::*, 4> members) {
        // The heads pair with the members by position, so both must keep the order begin, debit,
        // credit, ending. With "USD" as the first currency, Begin1 is headed "Begin USD".
        const std::array heads{"Begin ", "Debit ", "Credit ", "Ending "};
        for (std::size_t i = 0; i < members.size(); ++i)
            columns.emplace_back(heads[i] + currency, members[i], picture, suite::Total::Sum);
    };
    add(report.login.Ccy1, {&Figures::Begin1, &Figures::DB1, &Figures::CR1, &Figures::Ending1});
    add(report.login.Ccy2, {&Figures::Begin2, &Figures::DB2, &Figures::CR2, &Figures::Ending2});
    return columns;
}

const suite::BuiltInReport allGroups({
    .id = "5510056",
    .title = "Cost Center Quick Summary",
    .parameters = {suite::systemParameter("CurrentPeriod")},
    .fill =
        [](suite::Report& report) { printCostCenterFigures(report, report.parameter<int>("CurrentPeriod")); },
});

} // namespace

void printCostCenterFigures(suite::Report& report, int period, const CostCenterScope& scope)
{
    // An unknown period only costs the subtitle; the query below still runs with the number.
    if (const auto found = report.db.find<KXPeriod>(period))
        report.subtitle(found->Description);
    // BETWEEN includes both ends, so an equal Entity1 and Entity2 select that single entity.
    Sql wanted("PeriodID = ? AND EntityID BETWEEN ? AND ?", period, report.login.Entity1,
               report.login.Entity2);
    if (scope.costCenter)
        wanted = wanted && Sql("CC_ID = ?", *scope.costCenter);

    // Every group splits the same amounts again, so there is no total over the groups.
    bool isEmpty = true;
    for (const auto& group :
         report.db.all<GLCostCenterNames>(scope.group ? Sql("No_ = ?", *scope.group) : Sql())) {
        // Sorting by cost center first keeps its rows together for the grouping in the list below.
        const auto figures = report.db.all<Figures>(wanted && Sql("CC_No = ?", group.No_), "CC_ID, Code");
        if (figures.empty())
            continue;
        isEmpty = false;
        report.heading("Group " + QString::number(group.No_) + ": " + group.Description);
        report.list(figures, {.columns = columnsOf(report), .group = [](const Figures& row) {
                                  return row.CC_ID + " - " + row.CostCenter;
                              }});
    }
    // Reached with the flag still set when no group matched the scope or none of them had rows, so
    // the report is never left blank without a word.
    if (isEmpty)
        report.note("No cost center has figures in this period.");
}

} // namespace vanto
