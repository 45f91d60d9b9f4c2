#include "books/records/statements.h"

namespace books {

const db::Table& GLRptList::table()
{
    using R = GLRptList;
    static const db::Table table{"GLRptList",
                                 "Report",
                                 "reports",
                                 {COLUMN(ReportID).key().width(10), COLUMN(Description).width(50),
                                  COLUMN(Description2).width(50), COLUMN(HEADER_).width(500),
                                  COLUMN(FOOTER_).width(500), COLUMN(No_of_Col),
                                  COLUMN(FROMCOACODE).width(100), COLUMN(TOCOACODE).width(100),
                                  COLUMN(AMTTYPE), COLUMN(COLFILTER_), COLUMN(DISPLAYPERIOD_)}};
    return table;
}

const db::Table& GLRptListUsers::table()
{
    using R = GLRptListUsers;
    static const db::Table table{"GLRptListUsers",
                                 "Report user",
                                 "report users",
                                 {COLUMN(ReportID).key().width(10), COLUMN(LoginID).key().width(12)}};
    return table;
}

const db::Table& GLRptCols::table()
{
    using R = GLRptCols;
    static const db::Table table{"GLRptCols",
                                 "Report column",
                                 "report columns",
                                 {COLUMN(ReportID).key().width(10),
                                  COLUMN(ColID).key(),
                                  COLUMN(Description).width(25),
                                  COLUMN(ColType).width(2),
                                  COLUMN(PeriodNo1),
                                  COLUMN(PeriodNo2),
                                  COLUMN(YEARID),
                                  COLUMN(DATE1),
                                  COLUMN(DATE2),
                                  COLUMN(FROMCOL),
                                  COLUMN(TOCOL),
                                  COLUMN(S01A).width(10),
                                  COLUMN(S01B).width(10),
                                  COLUMN(S02A).width(10),
                                  COLUMN(S02B).width(10),
                                  COLUMN(S03A).width(10),
                                  COLUMN(S03B).width(10),
                                  COLUMN(S04A).width(10),
                                  COLUMN(S04B).width(10),
                                  COLUMN(S05A).width(10),
                                  COLUMN(S05B).width(10),
                                  COLUMN(S06A).width(10),
                                  COLUMN(S06B).width(10),
                                  COLUMN(S07A).width(10),
                                  COLUMN(S07B).width(10),
                                  COLUMN(S08A).width(10),
                                  COLUMN(S08B).width(10),
                                  COLUMN(S09A).width(10),
                                  COLUMN(S09B).width(10),
                                  COLUMN(S10A).width(10),
                                  COLUMN(S10B).width(10),
                                  COLUMN(CC_),
                                  COLUMN(CC_NO1),
                                  COLUMN(CC_NO2),
                                  COLUMN(CC_ID1).width(10),
                                  COLUMN(CC_ID2).width(10),
                                  COLUMN(BUDGET_),
                                  COLUMN(CCY_),
                                  COLUMN(CONSTANT_),
                                  COLUMN(IN_PCT),
                                  COLUMN(RANGE_),
                                  COLUMN(BUDGETTYPE).width(5).nullable(),
                                  COLUMN(BATCH_),
                                  COLUMN(BATCHID).width(10).nullable()}};
    return table;
}

const db::Table& GLRptCC::table()
{
    using R = GLRptCC;
    static const db::Table table{"GLRptCC",
                                 "Cost center range",
                                 "cost center ranges",
                                 {COLUMN(ReportID).key().width(10), COLUMN(ColID).key(),
                                  COLUMN(SYS).key().width(10), COLUMN(CC_NO1), COLUMN(CC_NO2),
                                  COLUMN(CC_ID1).width(10), COLUMN(CC_ID2).width(10)}};
    return table;
}

const db::Table& GLRptRows::table()
{
    using R = GLRptRows;
    static const db::Table table{"GLRptRows",
                                 "Report row",
                                 "report rows",
                                 {COLUMN(ReportID).key().width(10), COLUMN(RowID).key(),
                                  COLUMN(Description).width(255), COLUMN(RowType).width(2), COLUMN(AmtType),
                                  COLUMN(SIGN_), COLUMN(DONOTPRINT_), COLUMN(REMARKS).width(50),
                                  COLUMN(USEINCALC_)}};
    return table;
}

const db::Table& GLRptRowDtl::table()
{
    using R = GLRptRowDtl;
    static const db::Table table{"GLRptRowDtl",
                                 "Account range",
                                 "account ranges",
                                 {COLUMN(ReportID).key().width(10), COLUMN(RowID).key(), COLUMN(No_).key(),
                                  COLUMN(FromCOACode).width(100), COLUMN(ToCOACode).width(100)}};
    return table;
}

const db::Table& GLRptRowTotalDtl::table()
{
    using R = GLRptRowTotalDtl;
    static const db::Table table{"GLRptRowTotalDtl",
                                 "Row range",
                                 "row ranges",
                                 {COLUMN(ReportID).key().width(10), COLUMN(RowID).key(), COLUMN(No_).key(),
                                  COLUMN(FromRow), COLUMN(ToRow)}};
    return table;
}

const db::Table& GLRptRun::table()
{
    using R = GLRptRun;
    static const db::Table table{
        "GLRptRun",
        "Report run",
        "report runs",
        {COLUMN(ReportID).key().width(10), COLUMN(LoginID).key().width(12), COLUMN(PeriodID)}};
    return table;
}

const db::Table& GLRptFig::table()
{
    using R = GLRptFig;
    static const db::Table table{"GLRptFig",
                                 "Report figure",
                                 "report figures",
                                 {COLUMN(ReportID).key().width(10), COLUMN(LoginID).key().width(12),
                                  COLUMN(RowID).key(), COLUMN(ColID).key(), COLUMN(Amount), COLUMN(HasShare),
                                  COLUMN(Share)}};
    return table;
}

std::vector<const db::Table*> statementTables()
{
    return {&GLRptList::table(),        &GLRptListUsers::table(), &GLRptCols::table(),
            &GLRptCC::table(),          &GLRptRows::table(),      &GLRptRowDtl::table(),
            &GLRptRowTotalDtl::table(), &GLRptRun::table(),       &GLRptFig::table()};
}

} // namespace books
