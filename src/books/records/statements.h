#pragma once

// The definitions of financial statements, and their figures as last computed. Account codes, row ranges and
// column operands are stored as typed.

#include "books/records/record.h"

#include <array>

namespace books {

struct GLRptList {
    QString ReportID;
    QString Description;
    QString Description2;
    QString HEADER_;
    QString FOOTER_;
    /// How many columns are printed; 0 for all.
    int No_of_Col = 0;
    /// With TOCOACODE and AMTTYPE, the base that each cell is compared with.
    QString FROMCOACODE;
    QString TOCOACODE;
    /// As a row's AmtType.
    int AMTTYPE = 0;
    /// The base takes each column's filters too.
    bool COLFILTER_ = false;
    bool DISPLAYPERIOD_ = false;

    static const db::Table& table();
    bool operator==(const GLRptList&) const = default;
};

struct GLRptListUsers {
    QString ReportID;
    QString LoginID;

    static const db::Table& table();
    bool operator==(const GLRptListUsers&) const = default;
};

struct GLRptCols {
    QString ReportID;
    int ColID = 0;
    QString Description;
    /// Of a period: "PR", "PA", "MP", "YR", "IP". Computed from others: "CT", "CS", "CM", "CD".
    QString ColType;
    int PeriodNo1 = 0;
    int PeriodNo2 = 0;
    int YEARID = 0;
    QDate DATE1;
    QDate DATE2;
    int FROMCOL = 0;
    /// A column's number, or with CONSTANT_ the operand itself.
    double TOCOL = 0;
    /// For each segment, the lowest and the highest value that counts.
    QString S01A;
    QString S01B;
    QString S02A;
    QString S02B;
    QString S03A;
    QString S03B;
    QString S04A;
    QString S04B;
    QString S05A;
    QString S05B;
    QString S06A;
    QString S06B;
    QString S07A;
    QString S07B;
    QString S08A;
    QString S08B;
    QString S09A;
    QString S09B;
    QString S10A;
    QString S10B;
    /// 0 no cost center, 1 the range between the two below, 2 both of them.
    int CC_ = 0;
    int CC_NO1 = 0;
    int CC_NO2 = 0;
    QString CC_ID1;
    QString CC_ID2;
    bool BUDGET_ = false;
    /// 2 for the second working currency.
    int CCY_ = 0;
    bool CONSTANT_ = false;
    bool IN_PCT = false;
    /// All columns from FROMCOL to TOCOL.
    bool RANGE_ = false;
    QString BUDGETTYPE;
    bool BATCH_ = false;
    QString BATCHID;

    static const db::Table& table();
    bool operator==(const GLRptCols&) const = default;
};

/// The members of segments 1 to 10, for loops.
inline constexpr std::array lowerSegmentBounds{
    &GLRptCols::S01A, &GLRptCols::S02A, &GLRptCols::S03A, &GLRptCols::S04A, &GLRptCols::S05A,
    &GLRptCols::S06A, &GLRptCols::S07A, &GLRptCols::S08A, &GLRptCols::S09A, &GLRptCols::S10A};
inline constexpr std::array upperSegmentBounds{
    &GLRptCols::S01B, &GLRptCols::S02B, &GLRptCols::S03B, &GLRptCols::S04B, &GLRptCols::S05B,
    &GLRptCols::S06B, &GLRptCols::S07B, &GLRptCols::S08B, &GLRptCols::S09B, &GLRptCols::S10B};

/// No statement reads these ranges.
struct GLRptCC {
    QString ReportID;
    int ColID = 0;
    QString SYS;
    int CC_NO1 = 0;
    int CC_NO2 = 0;
    QString CC_ID1;
    QString CC_ID2;

    static const db::Table& table();
    bool operator==(const GLRptCC&) const = default;
};

struct GLRptRows {
    QString ReportID;
    int RowID = 0;
    QString Description;
    /// "AC" accounts, "RT" a total of rows, "BL" blank.
    QString RowType;
    /// 1 balance sheet, 2 income statement, 3 debits, 4 credits, 5 ending, 6 its negative, 7 beginning.
    int AmtType = 0;
    /// 0 as is, 1 absolute, 2 reversed.
    int SIGN_ = 0;
    /// 0 printed, 1 left out, 2 underlined.
    int DONOTPRINT_ = 0;
    QString REMARKS;
    /// Totals include it.
    bool USEINCALC_ = false;

    static const db::Table& table();
    bool operator==(const GLRptRows&) const = default;
};

struct GLRptRowDtl {
    QString ReportID;
    int RowID = 0;
    int No_ = 0;
    QString FromCOACode;
    QString ToCOACode;

    static const db::Table& table();
    bool operator==(const GLRptRowDtl&) const = default;
};

struct GLRptRowTotalDtl {
    QString ReportID;
    int RowID = 0;
    int No_ = 0;
    int FromRow = 0;
    int ToRow = 0;

    static const db::Table& table();
    bool operator==(const GLRptRowTotalDtl&) const = default;
};

/// A login has figures stored for this definition, computed for this period.
struct GLRptRun {
    QString ReportID;
    QString LoginID;
    int PeriodID = 0;

    static const db::Table& table();
    bool operator==(const GLRptRun&) const = default;
};

/// One cell of a run. An empty cell has no row.
struct GLRptFig {
    QString ReportID;
    QString LoginID;
    int RowID = 0;
    int ColID = 0;
    Decimal Amount;
    bool HasShare = false;
    /// Per cent of the base that the report compares with.
    Decimal Share;

    static const db::Table& table();
    bool operator==(const GLRptFig&) const = default;
};

std::vector<const db::Table*> statementTables();

} // namespace books
