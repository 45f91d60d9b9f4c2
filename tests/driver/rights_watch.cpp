#include "driver/rights_watch.h"

#include "suite/guarded_windows.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace driver {
namespace {

/// Under these names some window has only the first items of the list.
const QStringList sharedNames{"BrowseGLTrCCDtl", "TGLCostCenterNames", "TGLType"};

/// The windows that open without a rights list of their own, each for what lets it.
// clang-format off
const QStringList openToAll = [] {
    QStringList names{
        // Lookups: they offer what the window that opens them may show, to choose from, and write nothing.
        "ChangeEntity", "ChangePeriod", "ChangeSite", "GLTplCCHdr_CCID_lku", "GLTplCC_CCID_lku", "GLTplCC_ID",
        "GLTplCC_No_lku", "GLTrCCDtl_CCID_lku", "GLTrCCDtl_CCID_prm", "GLTrCCDtl_CCNo_lku", "KXCCTplDtl_CCID_lku",
        "SelectCheck", "SelectContraList", "SelectGLCFGroup1", "SelectGLCFGroup2", "SelectGLCOA", "SelectGLCOA2",
        "SelectGLCOA2_KXEntity", "SelectGLCOA5", "SelectGLCOA6", "SelectGLCOA7", "SelectGLCOA8", "SelectGLCOA9",
        "SelectGLCOA_ID", "SelectGLCOA_KXEntity", "SelectGLCOA_Locator", "SelectGLCashFlow", "SelectGLTRHdr",
        "SelectGLTemplates", "SelectInvoice", "SelectJournaltoRecur", "SelectKXApprovalSet", "SelectKXCCTpl",
        "SelectKXCurrency", "SelectKXEntity", "SelectKXXRPeriod", "SelectKXXRPeriod2", "SelectKXXRate",
        "SelectTplGLCOA", "SelectTplGLCOA2", "SelectTplGLCOA_ID", "SelectVoucherType", "SelectViewClosingXRRate",
        "SelectViewXRRate", "Select_GLTemplate", "WZ_EmployeeBrowse", "WZ_ListAdvance", "WZ_ListCustomer3",
        // Help, and the preview of what a guarded window prints.
        "Help", "ReportPreview",
        // A login's own session: every login signs on, changes its password, language, period, entity and
        // site.
        "FirstStart", "SignOn", "ChangePassword", "SetLanguage",
        // Users and rights, which admit a supervisor alone.
        "TKXUser", "fKXUser", "UserRights", "SetAccess", "CopyRights",
        // Read-only views of one journal and of a line's allocation, of a journal that a lookup let the
        // login choose.
        "BrowseJournal", "ViewGLTrCCDtl",
        // Stand-ins for the documents of modules that are not installed, shown by a guarded inquiry.
        "FADJUSTCR2", "FADJUSTDB2", "FAPCREDITNOTE", "FAPDEBITNOTE", "FAPPAYMENT", "FAPPURCHASEINVOICE",
        "FARINVOICE", "FARPAYMENT", "FCREDITNOTE", "FDEBITNOTE", "FLOCTRANSFER", "FPRODUCTION",
        "FPURCHASEINVOICERETURN", "FRECEIPT", "FRECEIPTRETURN", "FRORECEIPT", "FROTRANSFER", "FSALESINVOICERETURN",
        "FSALESRETURN", "FSHIPMENT", "FSHIPMENTCUST", "FTFAADDITION", "FTFACREDITADJUSTMENT", "FTFADEBITADJUSTMENT",
        "FTFADISPOSAL",
        // Forms and steps that a guarded window opens, under that window's rights, and nothing else opens.
        "BrowseCOAHistory", "ChangeJournalNo", "ChangeLineDescription", "Create_Recur", "FGLNumbering", "GLUFXList",
        "PreCopyCC_GLCOA", "PreCopyEnt_GLCOA", "PreCopyGLBatch", "PreCopyGLBudgetType", "PreCopyGLRptCol",
        "PreCopyGLRptList", "PreCopyGLRptRow", "PreCopyGLSysType", "PreCopyGLType", "Pre_CreateJournal_Template",
        "KXConfigForex", "TKXEntitiesSetup", "WZ_Allocation", "WZ_CheckForm", "WZ_ChooseAllocation", "WZ_DETAIL1",
        "WZ_DETAIL2", "WZ_DETAIL3", "WZ_DETAIL4", "fGLBatchUsers", "fGLCFGroup1", "fGLCFGroup2", "fGLCHist",
        "fGLCOA", "fGLCOACC", "fGLCOA_lookup", "fGLCashFlow", "fGLCostCenterNames", "fGLJournaltoRecur", "fGLRev",
        "fGLRevMark", "fGLRptCCDtl", "fGLRptCols", "fGLRptListUsers", "fGLTRCCDtl_Desc", "fGLTRCCDtl_ID",
        "fGLTplCCCopy", "fGLTplCCHdr_Desc", "fGLTplCCHdr_ID", "fGLTplCC_Desc", "fGLTplCC_ID", "fGLTplDtl",
        "fGLTplDtl2", "fGLTypeUsers", "fGLXEntity", "fGLXEntity2", "fKXApprovalSet", "fKXApprovalSetDtl",
        "fKXApprovalSetUsers", "fKXCCTpl", "fKXCCTplDtl_Desc", "fKXCCTplDtl_ID", "fKXCompanyInfo", "fKXCountry",
        "fKXCurrency", "fKXPeriod", "fKXSite", "fKXXRPeriod", "fKXXRType", "fKXXRate", "fShowAllCCID",
        "frowdetails", "frowtotaldetails",
        // A test's own stand-in for the window that calls another.
        "Caller",
    };
    for (int segment = 1; segment <= 10; ++segment)
        names << QString("fSegment%1").arg(segment, 2, 10, QChar('0'));
    return names;
}();
// clang-format on

bool isListed(const QString& accessName, const QStringList& rights)
{
    const auto& windows = suite::guardedWindows();
    const auto entry = std::ranges::find(windows, accessName, &suite::GuardedWindow::accessName);
    if (entry == windows.end())
        return false;
    return entry->rightsList.split('|').mid(0, sharedNames.contains(accessName) ? rights.size() : -1) ==
           rights;
}

class RightsWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* shown, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        const QVariant rightsList = shown->property("rightsList");
        if (!rightsList.isValid())
            return false;
        const QString accessName = shown->property("accessName").toString();
        const QStringList rights = rightsList.toStringList();
        if (rights.isEmpty() && !openToAll.contains(shown->objectName()))
            ADD_FAILURE() << qPrintable(shown->objectName())
                          << " opens without a rights list, and is none of the windows that may";
        if (!rights.isEmpty() && !isListed(accessName, rights))
            ADD_FAILURE() << "guarded_windows.cpp does not list " << qPrintable(accessName) << " with "
                          << qPrintable(rights.join('|'));
        return false;
    }
};

} // namespace

void watchRights(bool on)
{
    static auto* const watch = new RightsWatch(qApp);
    if (on)
        qApp->installEventFilter(watch);
    else
        qApp->removeEventFilter(watch);
}

} // namespace driver
