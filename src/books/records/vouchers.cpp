/*
 * Describes the stored voucher records to the database layer, from the header down to lines,
 * allocations, checks and payments. The keys nest: SiteID and CATRSys name a voucher, CA_DetSys
 * adds a line, and further columns add a cost center, a check or a payment below that line.
 * Approvals hang directly on the header. The descriptions are static and made on first use, and
 * voucherTables() passes them to the schema.
 */
#include "books/records/vouchers.h"

namespace books {

// The type, the rate period and the number may be null because the header is stored as soon as its
// form opens, before they are known. Code that reads headers must expect such unfinished rows.
const db::Table& CATRHdr::table()
{
    using R = CATRHdr;
    static const db::Table table{"CATRHdr",
                                 "Voucher",
                                 "vouchers",
                                 {COLUMN(SiteID).key().width(10),
                                  COLUMN(CATRSys).key(),
                                  COLUMN(EntityID).width(10).nullable(),
                                  COLUMN(PeriodID),
                                  COLUMN(XRPeriod).nullable(),
                                  COLUMN(XRStdRate),
                                  COLUMN(TRDate),
                                  COLUMN(TRType).width(5).nullable(),
                                  COLUMN(TRNo).width(15).nullable(),
                                  COLUMN(ManualRef).width(15),
                                  COLUMN(AmountCA),
                                  COLUMN(Amount1),
                                  COLUMN(Amount2),
                                  COLUMN(ADDED_BY).width(12),
                                  COLUMN(CHANGED_BY).width(12),
                                  COLUMN(BankDate),
                                  COLUMN(Reconciled),
                                  COLUMN(ApprovalLock),
                                  COLUMN(HdrRemarks).width(100),
                                  COLUMN(OrgTrNo).width(15),
                                  COLUMN(Approved),
                                  COLUMN(Advance_),
                                  COLUMN(EmployeeID).width(10).nullable(),
                                  COLUMN(AdvanceNo).width(15),
                                  COLUMN(DocType).width(1),
                                  COLUMN(EditLock),
                                  COLUMN(ProjectID).width(10).nullable(),
                                  COLUMN(Void_),
                                  COLUMN(AppSetDtlID).nullable()}};
    return table;
}

// Amounts are kept in several currencies and tied together by the two rates. With Amount 100,
// XRRateAcc 1.5 and XRRateCA 3, Amount1 is 150 and AmountCA is 150 / 3 = 50. A change to Amount or
// to a rate therefore calls for new values in the amounts that depend on it. ListID, COAID and
// CurrencyID may be null, while the side, the period and the amounts may not.
const db::Table& CATRDtl::table()
{
    using R = CATRDtl;
    static const db::Table table{"CATRDtl",
                                 "Voucher line",
                                 "voucher lines",
                                 {COLUMN(SiteID).key().width(10),
                                  COLUMN(CATRSys).key(),
                                  COLUMN(CA_DetSys).key(),
                                  COLUMN(ListID).width(10).nullable(),
                                  COLUMN(COAID).nullable(),
                                  COLUMN(DC).width(1),
                                  COLUMN(EntityID).width(10),
                                  COLUMN(PeriodID),
                                  COLUMN(Amount),
                                  COLUMN(AmountCA),
                                  COLUMN(Amount1),
                                  COLUMN(Amount2),
                                  COLUMN(CustomerID).width(10),
                                  COLUMN(SupplierID).width(10),
                                  COLUMN(LineMark).width(15),
                                  COLUMN(Remarks).width(255),
                                  COLUMN(XRRateAcc),
                                  COLUMN(XRRateCA),
                                  COLUMN(CurrencyID).width(3).nullable(),
                                  COLUMN(TRNo).width(15),
                                  COLUMN(CoupleTRNo).width(15),
                                  COLUMN(CoupleTRType).width(5),
                                  COLUMN(CoupleListID).width(10)}};
    return table;
}

// Since each group splits the whole line, sums must be taken within one CC_No. A line of 100 split
// 60 and 40 in group 1 and 100 in group 2 has rows worth 200 together.
const db::Table& CATRCCDtl::table()
{
    using R = CATRCCDtl;
    static const db::Table table{"CATRCCDtl",
                                 "Voucher allocation",
                                 "voucher allocations",
                                 {COLUMN(SiteID).key().width(10), COLUMN(CATRSys).key(),
                                  COLUMN(CA_DetSys).key(), COLUMN(CC_No).key(), COLUMN(CC_ID).key().width(10),
                                  COLUMN(PCT_), COLUMN(Pct), COLUMN(Amount), COLUMN(Amount1),
                                  COLUMN(Amount2)}};
    return table;
}

// The member is spelled CATRsys here, with a small s, unlike in the other voucher records, so code
// shared between them cannot name it in one way. The key rests on the place in the order, not on
// the approver's id.
const db::Table& CATRHdrApproval::table()
{
    using R = CATRHdrApproval;
    static const db::Table table{"CATRHdrApproval",
                                 "Voucher approval",
                                 "voucher approvals",
                                 {COLUMN(SiteID).key().width(10), COLUMN(CATRsys).key(),
                                  COLUMN(ApproverNo).key(), COLUMN(ApproverID).width(12), COLUMN(Approved),
                                  COLUMN(GroupNo), COLUMN(ApprovedDate)}};
    return table;
}

// The key is the CheckState enumeration itself, so its numbers are stored data: renumbering a
// state would detach the existing rows from their meaning.
const db::Table& CAChkTrType::table()
{
    using R = CAChkTrType;
    static const db::Table table{
        "CAChkTrType", "Check state", "check states", {COLUMN(TransID).key(), COLUMN(Description).width(40)}};
    return table;
}

// The key carries the whole path from voucher to line to check, although ChkSys alone is already
// unique. That lets SourceChkSys point to another check with one number, whatever voucher it is
// in. The column may be null, as a check that was entered directly has no source.
const db::Table& CACheckDtl::table()
{
    using R = CACheckDtl;
    static const db::Table table{
        "CACheckDtl",
        "Check",
        "checks",
        {COLUMN(SiteID).key().width(10), COLUMN(CATRSys).key(), COLUMN(CA_DetSys).key(), COLUMN(ChkSys).key(),
         COLUMN(ChkNo).width(15), COLUMN(BankID).width(10).nullable(), COLUMN(TransID),
         COLUMN(Date_Effective), COLUMN(Amount), COLUMN(Amount1), COLUMN(Amount2), COLUMN(Remarks).width(50),
         COLUMN(EntityID).width(10), COLUMN(SourceChkSys).nullable()}};
    return table;
}

// The row belongs to a voucher line through its key and points to an invoice's schedule through
// SchSiteID, SchSys and SchNo_. Those three correspond to the key SiteID, Sys and No_ of
// vInvoiceToPay. No_ in this key merely numbers the allocations of one line, so that a line can
// pay several schedules.
const db::Table& RPPmtAllocation::table()
{
    using R = RPPmtAllocation;
    static const db::Table table{"RPPmtAllocation",
                                 "Payment allocation",
                                 "payment allocations",
                                 {COLUMN(SiteID).key().width(10), COLUMN(CATRSys).key(),
                                  COLUMN(CA_DetSys).key(), COLUMN(No_).key(), COLUMN(SchSiteID).width(10),
                                  COLUMN(SchSys), COLUMN(SchNo_), COLUMN(Amount), COLUMN(TrNo).width(15),
                                  COLUMN(FromMovt).width(1)}};
    return table;
}

// The pointers refer to static objects, so callers may keep them and must not delete them.
std::vector<const db::Table*> voucherTables()
{
    return {&CATRHdr::table(),     &CATRDtl::table(),    &CATRCCDtl::table(),      &CATRHdrApproval::table(),
            &CAChkTrType::table(), &CACheckDtl::table(), &RPPmtAllocation::table()};
}

} // namespace books
