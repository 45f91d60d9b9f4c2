#include "books/records/periods.h"

namespace books {

const db::Table& KXPeriod::table()
{
    using R = KXPeriod;
    static const db::Table table{
        "KXPeriod",
        "Period",
        "periods",
        {COLUMN(PeriodID).key(), COLUMN(Description).width(25), COLUMN(StartDate), COLUMN(EndDate),
         COLUMN(GLStatus), COLUMN(CAStatus), COLUMN(OtherStatus1), COLUMN(OtherStatus2), COLUMN(OtherStatus3),
         COLUMN(GLTransfer_), COLUMN(PeriodYear), COLUMN(PeriodMonth), COLUMN(ClosingRateStart_),
         COLUMN(ClosingRateID).nullable(), COLUMN(YearEnd_), COLUMN(FAStatus), COLUMN(YearClosed_)}};
    return table;
}

std::vector<const db::Table*> periodTables()
{
    return {&KXPeriod::table()};
}

} // namespace books
