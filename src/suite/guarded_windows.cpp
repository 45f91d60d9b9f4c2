/*
 * Gathers the titles, access names and rights lists of the windows into one table. Fixed rows come
 * from an array, numbered ones are generated from a pattern, and both are merged and sorted on the
 * first request; later callers share that result. The rights lists are texts divided by bars, most
 * of them built on a few shared beginnings.
 */
#include "suite/guarded_windows.h"

namespace suite {
namespace {

// These texts stand above the array because the globals of one file are initialized in the order
// in which they are written. A row that used a text defined further down would copy it before it
// was built.
const QString access = "Access";
// A word added here lengthens each list that is built on this one and moves what follows: Print in
// the next list would go from fifth place to sixth.
const QString upkeep = "Access|Insert|Change|Delete";
const QString printed = upkeep + "|Print";
// Print is seventh here but fifth in the list above, so a word's place in one list says nothing
// about its place in another.
const QString journalTypes = upkeep + "|CopyUser|Numbering|Print";
// Counted with the two blanks, Delete stands fifth and Show All sixth; without them Delete would
// be third.
const QString journalLine = "Access|Scope|||Delete|Show All";
const QString cashVoucher = upkeep + "|General|Remark|Approve|CostCenter|PmtAllocation|TrDate";
// This is not the cash list with words added at its end: Check comes before PmtAllocation and
// Immediate before TrDate, which moves TrDate from tenth place to twelfth.
const QString checkVoucher =
    upkeep + "|General|Remark|Approve|CostCenter|Check|PmtAllocation|Immediate|TrDate";

// Rows may stand in any order, since allWindows() sorts them, but nothing drops a repeated access
// name: it would simply show up as a second entry. Blanks between bars are entries too. In the
// list of TGLType, three of them follow Print, the seventh word, so that CopyUser_Sys is eleventh,
// and three more put CopyUser_Bud seventeenth.
const GuardedWindow singleWindows[] = {
    {"Accounting Periods", "TKXPeriod", upkeep},
    {"Approval Sets", "TKXApprovalSet", upkeep},
    {"Countries", "TKXCountry", upkeep},
    {"Exchange Rate Types", "TKXXRType", upkeep},
    {"Exchange Rates", "TKXXRPeriod", upkeep},
    {"Settings", "KXConfig", "Access|Change"},
    {"Sites", "TKXSite", upkeep},

    {"Currencies", "Currencies", printed},
    {"Currencies: searchable list", "TKXCurrency", upkeep},
    {"Entities", "TKXEntities", printed},
    {"Entities: form", "fKXEntity", upkeep},
    {"Entities: second form", "fKXEntity2", upkeep},
    {"Entities: short form by account code", "fkxentity_code_LITE", upkeep},
    {"Entities: short form by account id", "fkxentity_coaid_LITE", upkeep},
    {"Segment Parameters", "fGLTableNames", "Access|OK"},
    {"Set Closing Rate", "SetClosingRate", access},
    {"Set Default", "SetDefault", access},
    {"Working Currencies", "BrowseKXSetup", upkeep},
    {"Working Currencies: form", "KXSetup", "Access|OK"},

    {"Chart of Accounts", "TGLCOA",
     upkeep + "|Insert2|Change2|Delete2|SubLedger|Copy Account|Copy Cost Center|Cost Center Template|Print"},
    {"Chart of Accounts: cost-center groups", "BrowseGLCOACC", upkeep},
    {"Cash Flow Codes", "TGLCashFlow", printed},
    {"Cash Flow Groups", "TGLCFGroup1", printed},
    {"Cash Flow Subgroups", "TGLCFGroup2", printed},
    {"Cost Center Groups", "TGLCostCenterNames", printed + "|Print Book"},
    {"Cost Center Templates", "BrowseKXCCTpl", upkeep + "|Insert2|Change2|Delete2"},

    {"Journal Batches", "TGLBatch", upkeep + "|CopyUser|Print"},
    {"Journal Batches: form", "fGLBatch", upkeep},
    {"Journal Numbering", "TGLNumbering", upkeep},
    {"Journal Types", "TGLType",
     journalTypes + "||||CopyUser_Sys|Numbering_Sys|Print_Sys||||CopyUser_Bud|Numbering_Bud|Print_Bud"},
    {"Journal Types: form", "fGLType", upkeep + "|AppSetID"},
    {"Budget Journal Types", "TGLBudgetType", journalTypes},
    {"Budget Journal Types: form", "fGLBudgetType", upkeep + "|AppSetID"},
    {"System Journal Types", "TGLSystemType", journalTypes},
    {"System Journal Types: form", "fGLSystemType", upkeep},

    {"Journals", "TJournalHdr",
     upkeep +
         "|Post/Unpost||RevMark|Reverse|Print|Restrict ChangeNo|Void|Approve||Preview|Create Reversing|Create Recuring|Create Fr Tmplt|Reprint"},
    {"Journals: form", "fJournalHdr", upkeep + "|Immediate|Cost Center|Journal Date"},
    {"Journals: line form", "fJournalDetail", journalLine},
    {"Journals: cost-center allocation", "BrowseGLTrCCDtl", upkeep + "|ShowAll"},
    {"Budget Journals", "TBudgetJournalHdr", printed + "|Restrict ChangeNo|Void|Approve||Preview|Reprint"},
    {"Budget Journals: form", "fBudgetJournalHdr", upkeep + "|Immediate|Journal Date|Cost Center"},
    {"Budget and System Journals: line form", "fJournalDtl", journalLine},
    {"System Generated Journals", "TSystemJournalHdr", upkeep + "|Post/Unpost||Print|Preview|Reprint"},
    {"System Generated Journals: form", "fSystemJournalHdr", upkeep + "|Restrict Change Desc|Cost Center"},
    {"Journal Templates", "TGLTemplates", printed + "|Update Cost Center"},
    {"Journal Templates: form", "fGLTemplates", upkeep + "|Cost Center"},
    {"Journal Templates: lines", "BrowseGLTplDtl", upkeep},
    {"Journal Templates: cost-center allocation", "GLTplCC", upkeep},
    {"Journal Templates: plain list", "TGLTplHdr", upkeep},
    {"Recurring Journals", "TGLJournaltoRecur", printed},
    {"Create Reversing Journals", "Create_Reverse", access},

    {"Pending Approval", "TApproval", "Access|Approve|ApproveAll|Cost Center"},
    {"Post Journals", "TPostJournals", access},
    {"Unpost Journals", "TUnPostJournals", access},
    {"Transfer Balance", "Create_TransferBalance", access},
    {"Unrealized Forex Gain/Loss", "fUFX", access},
    {"Closing Period", "Create_ClosePeriod", "Access|Close|Close Permanent"},
    {"Reopen Period", "Create_ReopenPeriod", access},
    {"Reset GL Balance", "TResetGLBalance", access},
    {"Year-End Closing", "GL_YearEndClosing", access},
    {"Exception Log", "GL_ExceptionLog", access},
    {"Exception Log: list", "BrowseGL_KXExceptionLog", "Access|Print"},

    {"Summary Balance", "TBalanceSum", "Access|SubLedger|Print |Period ID|Entity ID"},
    {"Subsidiary Ledger", "TSubLedger", "Access|Print|Post|Journal|Cost Center|Source"},
    {"Journal Summary", "TJournalSummary", "Access|Journal|Post"},
    {"Cost Center Quick Summary", "TCCSummary", "Access|Print Summary|Detail"},
    {"Cost Center Quick Summary: details", "TCCSUmmaryDetail", "Access|Journal|Source"},
    {"Financial Report Formatter", "TGLRptList", upkeep + "|Copy|Print|QuickPrint"},
    {"Financial Report Formatter: form", "fGLRptList", upkeep},
    {"Financial Report Formatter: columns", "TGLRptCols", upkeep + "|CopyCol"},
    {"Financial Report Formatter: rows", "TGLRptRows", upkeep + "|CopyRow"},
    {"Financial Report Formatter: row form", "fGLRptRows",
     "Access|Insert Account|Change Account|Delete Account|Insert Row Total|Change Row Total|Delete Row Total"},

    {"Vouchers: cash receipt", "fCashReceipt", cashVoucher},
    {"Vouchers: cash disbursement", "fCashDisbursement", cashVoucher},
    {"Vouchers: bank receipt", "fBankReceipt", cashVoucher},
    {"Vouchers: bank disbursement", "fBankDisbursement", cashVoucher},
    {"Vouchers: advance settlement", "fCashSettled", upkeep + "|TDate"},
    {"Vouchers: received checks", "fReceiveChecks", checkVoucher},
    {"Vouchers: deposit of received checks", "fDepositRecChecks", checkVoucher},
    {"Vouchers: issued checks", "fIssueChecks", checkVoucher},
    {"Vouchers: cancelled checks", "fCancelIssueChecks", checkVoucher},
    {"Vouchers: single-entry check receipt", "WZ_ReceiveCheck2Form",
     "Access|List1|List2|List3|List4|TrDate|List5|List6|List7|List8|List9|List10"},
    {"Vouchers: checks of a line", "CAChecksDtl", upkeep},
};

std::vector<GuardedWindow> allWindows()
{
    std::vector<GuardedWindow> windows(std::begin(singleWindows), std::end(singleWindows));
    // The number replaces %1 wherever the title has it, but is put at the end of the access name,
    // so a family's names can differ only in their last digits.
    const auto addFamily = [&](int count, const QString& title, const QString& name, const QString& rights) {
        for (int number = 1; number <= count; ++number) {
            // Padding turns 1 into "01", as in TGLSegment01, and keeps the titles in numeric
            // order: as plain text, "10" would sort before "2".
            const QString digits = QString::number(number).rightJustified(2, '0');
            windows.push_back({title.arg(digits), name + digits, rights});
        }
    };
    addFamily(10, "Segment %1", "TGLSegment", printed);
    addFamily(12, "Cost Centers of Group %1", "TvGLcc", printed);
    // The form's title begins with the whole title of its list, so "Cost Centers of Group 03:
    // form" sorts right after "Cost Centers of Group 03".
    addFamily(12, "Cost Centers of Group %1: form", "fvGLcc", "Access|Blocked");
    // Titles are compared by character code and not by the rules of a language. Digits precede
    // letters, which puts "Segment 10" before "Segment Parameters".
    std::ranges::sort(windows, {}, &GuardedWindow::title);
    return windows;
}

} // namespace

const std::vector<GuardedWindow>& guardedWindows()
{
    // Built by the first call and kept until the program ends, so a caller may hold on to the
    // reference. That first call must not come from the initializer of a global in another file,
    // which may run before the array above is filled.
    static const std::vector<GuardedWindow> windows = allWindows();
    return windows;
}

} // namespace suite
