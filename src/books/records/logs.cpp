/*
 * Describes the log tables and the two tables that the unrealized forex run relies on.
 * KXCalculateUFXLog records which computations are done, and GLUFXPostList what stands in the way
 * of repeating one. Each description is built on first use and kept, so logTables() can return
 * bare pointers.
 */
#include "books/records/logs.h"

namespace books {

const db::Table& KXExceptionLog::table()
{
    using R = KXExceptionLog;
    static const db::Table table{"KXExceptionLog",
                                 "Exception log entry",
                                 "exception log entries",
                                 {COLUMN(Sys).key(), COLUMN(EventDate), COLUMN(EventStatus),
                                  COLUMN(EventStr).width(255), COLUMN(Module).width(3),
                                  COLUMN(Menu).width(25), COLUMN(Submenu).width(25),
                                  COLUMN(UserID).width(15)}};
    return table;
}

const db::Table& KXTempExceptionLog::table()
{
    using R = KXTempExceptionLog;
    // SessionID leads the key so that two windows can hold the same Sys without a clash. Date and
    // time are separate columns here, where KXExceptionLog has a single EventDate, and there is no
    // Module.
    static const db::Table table{"KXTempExceptionLog",
                                 "Exception log entry",
                                 "exception log entries",
                                 {COLUMN(SessionID).key(), COLUMN(Sys).key(), COLUMN(EventDate_DATE),
                                  COLUMN(EventDate_TIME), COLUMN(EventStatus), COLUMN(EventStr).width(255),
                                  COLUMN(Menu).width(25), COLUMN(Submenu).width(25),
                                  COLUMN(UserID).width(15)}};
    return table;
}

const db::Table& KXDeleteLog::table()
{
    using R = KXDeleteLog;
    static const db::Table table{"KXDeleteLog",
                                 "Delete log entry",
                                 "delete log entries",
                                 {COLUMN(Sys).key(), COLUMN(EventDate), COLUMN(Module).width(3),
                                  COLUMN(TrType).width(5), COLUMN(TrNo).width(15), COLUMN(UserID).width(15)}};
    return table;
}

const db::Table& KXCalculateUFXLog::table()
{
    using R = KXCalculateUFXLog;
    // No row means not computed, a row with Reprocess_ false means up to date, and one with true
    // means due again. Recomputing has to update the row, since a second one for the same AppID,
    // period and entity would break the key.
    static const db::Table table{"KXCalculateUFXLog",
                                 "Forex run",
                                 "forex runs",
                                 {COLUMN(AppID).key().width(3), COLUMN(PeriodID).key(),
                                  COLUMN(EntityID).key().width(10), COLUMN(Reprocess_)}};
    return table;
}

const db::Table& GLUFXPostList::table()
{
    using R = GLUFXPostList;
    // PeriodID is part of the key, so the count of rows can start afresh for each period.
    static const db::Table table{"GLUFXPostList",
                                 "Transaction to unpost",
                                 "transactions to unpost",
                                 {COLUMN(PeriodID).key(), COLUMN(No_).key(), COLUMN(TransPeriod),
                                  COLUMN(Transaction).width(25), COLUMN(TRNo).width(15),
                                  COLUMN(CurrencyID).width(3), COLUMN(RelatedPeriod),
                                  COLUMN(RelatedTRNo).width(15)}};
    return table;
}

std::vector<const db::Table*> logTables()
{
    return {&KXExceptionLog::table(), &KXTempExceptionLog::table(), &KXDeleteLog::table(),
            &KXCalculateUFXLog::table(), &GLUFXPostList::table()};
}

} // namespace books
