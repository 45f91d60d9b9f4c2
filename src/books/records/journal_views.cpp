/*
 * Describes database views of journals: the amounts of lines and splits, their totals, and the
 * totals of accounts by period. The totals of a journal and of a split line drop the last key
 * column of the matching detail view. vGLSumSubs serves three views with one set of columns, and
 * journalViews() lists them as three separate descriptions. Every description is a local static,
 * so references and pointers to it stay valid after the call.
 */
#include "books/records/journal_views.h"

namespace books {

const db::Table& vGLTRDtl::table()
{
    using R = vGLTRDtl;
    static const db::Table table{"vGLTRDtl",
                                 "Journal line",
                                 "journal lines",
                                 {COLUMN(SiteID).key().width(10), COLUMN(GLTRSys).key(),
                                  COLUMN(GLDetSys).key(), COLUMN(DB), COLUMN(CR), COLUMN(DB1), COLUMN(CR1),
                                  COLUMN(DB2), COLUMN(CR2), COLUMN(StatDB), COLUMN(StatCR)}};
    return table;
}

const db::Table& VSUMGLTRDTL::table()
{
    using R = VSUMGLTRDTL;
    // GLDetSys is absent from the key, since the lines are already summed: one row for each
    // journal.
    static const db::Table table{"VSUMGLTRDTL",
                                 "Journal",
                                 "journals",
                                 {COLUMN(SiteID).key().width(10), COLUMN(GLTRSys).key(), COLUMN(TDB),
                                  COLUMN(TCR), COLUMN(TDB1), COLUMN(TCR1), COLUMN(TDB2), COLUMN(TCR2),
                                  COLUMN(Balance1), COLUMN(Balance2)}};
    return table;
}

const db::Table& vGLTRCCDtl::table()
{
    using R = vGLTRCCDtl;
    // cc_id belongs to the key because a line may be shared by several cost centers of one group.
    static const db::Table table{"vGLTRCCDtl",
                                 "Journal allocation",
                                 "journal allocations",
                                 {COLUMN(SiteID).key().width(10), COLUMN(GLTRSys).key(),
                                  COLUMN(GLDetSys).key(), COLUMN(cc_no).key(), COLUMN(cc_id).key().width(10),
                                  COLUMN(DB1), COLUMN(CR1), COLUMN(DB2), COLUMN(CR2)}};
    return table;
}

const db::Table& VSUMGLTRCCDTL::table()
{
    using R = VSUMGLTRCCDTL;
    // A line split 60 and 40 percent between two cost centers of group 1 has two rows in
    // vGLTRCCDtl but one here, with TPct 100. A group without splits has no row at all, so a
    // lookup must treat a missing row as nothing allocated.
    static const db::Table table{"VSUMGLTRCCDTL",
                                 "Allocation total",
                                 "allocation totals",
                                 {COLUMN(SiteID).key().width(10), COLUMN(GLTRSys).key(),
                                  COLUMN(GLDetSys).key(), COLUMN(CC_No).key(), COLUMN(TPct), COLUMN(TAmount),
                                  COLUMN(TAmount1), COLUMN(TAmount2)}};
    return table;
}

const db::Table& vGLSubsidiary::table()
{
    using R = vGLSubsidiary;
    // The key is the line's, so header values such as JournalNo and TRDate repeat on each line of
    // a journal, and counting rows counts lines, not journals.
    static const db::Table table{"vGLSubsidiary",
                                 "Journal line",
                                 "journal lines",
                                 {COLUMN(SiteID).key().width(10),
                                  COLUMN(GLTRSys).key(),
                                  COLUMN(GLDetSys).key(),
                                  COLUMN(COAID),
                                  COLUMN(PeriodID),
                                  COLUMN(TRDate),
                                  COLUMN(posted),
                                  COLUMN(BatchID).width(10),
                                  COLUMN(JournalType).width(5),
                                  COLUMN(JournalNo).width(15),
                                  COLUMN(Remarks).width(40),
                                  COLUMN(Approved),
                                  COLUMN(BUDGET_),
                                  COLUMN(Description).width(1000),
                                  COLUMN(DB),
                                  COLUMN(CR),
                                  COLUMN(DB1),
                                  COLUMN(CR1),
                                  COLUMN(DB2),
                                  COLUMN(CR2),
                                  COLUMN(DBStat),
                                  COLUMN(CRStat)}};
    return table;
}

const db::Table& vGLSumSubs::table()
{
    using R = vGLSumSubs;
    // The table name is that of the posted view, so reading through table() leaves the unposted
    // and budget totals out. With no SiteID among the columns, a row cannot be broken down by
    // site.
    static const db::Table table{"vGLSumSubsPosted",
                                 "Ledger total",
                                 "ledger totals",
                                 {COLUMN(PeriodID).key(), COLUMN(COAID).key(), COLUMN(DB), COLUMN(CR),
                                  COLUMN(DB1), COLUMN(CR1), COLUMN(DB2), COLUMN(CR2), COLUMN(DBStat),
                                  COLUMN(CRStat)}};
    return table;
}

const db::Table& vGLSumSubs::posted()
{
    return table();
}

const db::Table& vGLSumSubs::unposted()
{
    // Calling table() here makes sure that the shared description exists first, whichever of the
    // three functions is called first. A column added there has to exist in all three views.
    static const db::Table sibling = renamedTable(table(), "vGLSumSubsUnposted");
    return sibling;
}

const db::Table& vGLSumSubs::budget()
{
    static const db::Table sibling = renamedTable(table(), "vGLSumSubsUnposted_BGT");
    return sibling;
}

std::vector<const db::Table*> journalViews()
{
    // posted() returns the very object of table(), so listing table() as well would enter that
    // view twice.
    return {&vGLTRDtl::table(),      &VSUMGLTRDTL::table(), &vGLTRCCDtl::table(),    &VSUMGLTRCCDTL::table(),
            &vGLSubsidiary::table(), &vGLSumSubs::posted(), &vGLSumSubs::unposted(), &vGLSumSubs::budget()};
}

} // namespace books
