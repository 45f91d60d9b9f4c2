/*
 * Describes the read models behind the voucher editors: totals of lines and checks, advances with
 * what was settled, and invoice schedules with what is open. The descriptions are static and built
 * on first use, and voucherViews() hands them to the schema beside the stored tables. The keys
 * tell how fine a row is: a voucher, a voucher line, an advance or a single schedule.
 */
#include "books/records/voucher_views.h"

namespace books {

// Sides are ignored in these sums: a debit of 100 and a credit of 40 total 140, not 60. A balance
// has to be worked out from the lines themselves.
const db::Table& vSumCATRDtl::table()
{
    using R = vSumCATRDtl;
    static const db::Table table{"vSumCATRDtl",
                                 "Voucher",
                                 "vouchers",
                                 {COLUMN(SiteID).key().width(10), COLUMN(CATRSys).key(), COLUMN(TAmountCA),
                                  COLUMN(TAmount1), COLUMN(TAmount2), COLUMN(TAmount)}};
    return table;
}

// A line without checks has no row here, so a lookup by its key must allow for finding nothing.
const db::Table& vSumCACheckDtl::table()
{
    using R = vSumCACheckDtl;
    static const db::Table table{"vSumCACheckDtl",
                                 "Check total",
                                 "check totals",
                                 {COLUMN(SiteID).key().width(10), COLUMN(CATRSys).key(),
                                  COLUMN(CA_DetSys).key(), COLUMN(Checks), COLUMN(TAmount), COLUMN(TAmount1),
                                  COLUMN(TAmount2)}};
    return table;
}

// The key is the voucher's number alone, which works because TRNo is unique over all vouchers;
// SiteID and CATRSys lead back to the header.
const db::Table& vCAAdvance_To_Settle::table()
{
    using R = vCAAdvance_To_Settle;
    static const db::Table table{"vCAAdvance_To_Settle",
                                 "Advance",
                                 "advances",
                                 {COLUMN(TRNo).key().width(15), COLUMN(SiteID).width(10), COLUMN(CATRSys),
                                  COLUMN(EntityID).width(10), COLUMN(TRType).width(5), COLUMN(TRDate),
                                  COLUMN(EmployeeID).width(10), COLUMN(Amount), COLUMN(Settled)}};
    return table;
}

// One row stands for one schedule, so an invoice payable in three parts appears three times with
// the same TRNo.
const db::Table& vInvoiceToPay::table()
{
    using R = vInvoiceToPay;
    static const db::Table table{"vInvoiceToPay",
                                 "Payment schedule",
                                 "payment schedules",
                                 {COLUMN(SiteID).key().width(10), COLUMN(Sys).key(), COLUMN(No_).key(),
                                  COLUMN(TRNo).width(15), COLUMN(Duedate), COLUMN(TRManualRef).width(25),
                                  COLUMN(CustomerID).width(10), COLUMN(SupplierID).width(10),
                                  COLUMN(CurrencyID).width(3), COLUMN(Amount), COLUMN(Discrepancy),
                                  COLUMN(OrderNo).width(255), COLUMN(ShipNo).width(255)}};
    return table;
}

std::vector<const db::Table*> voucherViews()
{
    return {&vSumCATRDtl::table(), &vSumCACheckDtl::table(), &vCAAdvance_To_Settle::table(),
            &vInvoiceToPay::table()};
}

} // namespace books
