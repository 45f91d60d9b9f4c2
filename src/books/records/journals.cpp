/*
 * Describes the four tables in which a journal is stored. Their keys nest: SiteID and GLTRSys pick
 * a journal, GLDetSys adds a line, and CC_No with CC_ID adds a split of that line, while an
 * approval row hangs directly on the journal through ApproverNo. GLTRSys alone is therefore not
 * enough to find a journal. journalTables() returns pointers to local statics, which the caller
 * must not delete.
 */
#include "books/records/journals.h"

namespace books {

const db::Table& GLTRHdr::table()
{
    using R = GLTRHdr;
    // Batch, type and rate period may be NULL because a header exists before they are chosen.
    // JournalNo is not nullable, so a header without a number has to hold an empty text there.
    static const db::Table table{"GLTRHdr",
                                 "Journal",
                                 "journals",
                                 {COLUMN(SiteID).key().width(10),
                                  COLUMN(GLTRSys).key(),
                                  COLUMN(EntityID).width(10),
                                  COLUMN(PeriodID),
                                  COLUMN(TRDate),
                                  COLUMN(ENTRYDATE),
                                  COLUMN(POSTDATE),
                                  COLUMN(BatchID).width(10).nullable(),
                                  COLUMN(JournalType).width(5).nullable(),
                                  COLUMN(JournalNo).width(15),
                                  COLUMN(ManualRef).width(15),
                                  COLUMN(XRPeriod).nullable(),
                                  COLUMN(Balance1),
                                  COLUMN(Balance2),
                                  COLUMN(Posted),
                                  COLUMN(XRStdRate),
                                  COLUMN(Remarks).width(40),
                                  COLUMN(Approved),
                                  COLUMN(Rev_),
                                  COLUMN(REVDATE),
                                  COLUMN(ADDED_BY).width(12),
                                  COLUMN(CHANGED_BY).width(12),
                                  COLUMN(Printed),
                                  COLUMN(Void_),
                                  COLUMN(ReversalOf).nullable(),
                                  COLUMN(RecurrenceOf).nullable()}};
    return table;
}

const db::Table& GLTRDtl::table()
{
    using R = GLTRDtl;
    // EntityID, PeriodID and Code are copies, so a line has to be written again when its header
    // changes period.
    static const db::Table table{
        "GLTRDtl",
        "Journal line",
        "journal lines",
        {COLUMN(SiteID).key().width(10), COLUMN(GLTRSys).key(), COLUMN(GLDetSys).key(),
         COLUMN(EntityID).width(10), COLUMN(PeriodID), COLUMN(COAID), COLUMN(Code).width(100),
         COLUMN(CurrencyID).width(3), COLUMN(DC).width(1), COLUMN(Amount), COLUMN(Amount1), COLUMN(Amount2),
         COLUMN(STAT), COLUMN(Description).width(1000), COLUMN(XRRateAcc), COLUMN(Side_).width(1),
         COLUMN(Changed_by).width(12), COLUMN(InterEntity_)}};
    return table;
}

const db::Table& GLTRCCDtl::table()
{
    using R = GLTRCCDtl;
    // Add up splits only within one CC_No: a line of 100 split 60 and 40 in group 1, and given
    // whole to one cost center in group 2, has three rows that come to 200. With CC_ID in the key,
    // a cost center appears at most once per group and line.
    static const db::Table table{"GLTRCCDtl",
                                 "Journal allocation",
                                 "journal allocations",
                                 {COLUMN(SiteID).key().width(10), COLUMN(GLTRSys).key(),
                                  COLUMN(GLDetSys).key(), COLUMN(CC_No).key(), COLUMN(CC_ID).key().width(10),
                                  COLUMN(PCT_), COLUMN(Pct), COLUMN(Amount), COLUMN(Amount1),
                                  COLUMN(Amount2)}};
    return table;
}

const db::Table& GLTrHdrApproval::table()
{
    using R = GLTrHdrApproval;
    // ApproverNo is in the key and ApproverID is not, so each place in the order has one row, and
    // the key lets the same login hold several places.
    static const db::Table table{"GLTrHdrApproval",
                                 "Journal approval",
                                 "journal approvals",
                                 {COLUMN(SiteID).key().width(10), COLUMN(GLTRsys).key(),
                                  COLUMN(ApproverNo).key(), COLUMN(ApproverID).width(12), COLUMN(Approved),
                                  COLUMN(GroupNo), COLUMN(ApprovedDate)}};
    return table;
}

std::vector<const db::Table*> journalTables()
{
    return {&GLTRHdr::table(), &GLTRDtl::table(), &GLTRCCDtl::table(), &GLTrHdrApproval::table()};
}

} // namespace books
