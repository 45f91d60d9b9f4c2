#include "driver/message_icons.h"

#include <QWidget>

namespace driver {
namespace {

/// A box that its window shows with one icon whatever else the frame would choose. Empty windows mean any.
struct IconOfBox {
    QStringList windows;
    QString caption;
    QString beginning;
    QString icon;
};

const QStringList journalLists{"TJournalHdr", "TSystemJournalHdr"};
const QStringList journalWindows{"TJournalHdr",       "fJournalHdr",       "TBudgetJournalHdr",
                                 "fBudgetJournalHdr", "TSystemJournalHdr", "fSystemJournalHdr"};
const QStringList checkEditors{"WZ_ReceiveCheck1Form", "WZ_DepositeForm", "WZ_ClearIssueForm",
                               "WZ_IssueForm"};
const QStringList cashEditors{"WZ_CashInForm", "WZ_CashOutForm", "WZ_BankInForm", "WZ_BankOutForm"};

const IconOfBox iconsOfBoxes[] = {
    {{}, "Warning", "Maximum Counter Length = ", "stop"},
    {{}, "Warning", "Numbering of System Journal Type can not manual", "stop"},
    {{}, "Warning", "Transaction Date must be between", "stop"},
    {{}, "Information", "Transaction Date must be between", "information"},
    {{}, "Warning", "Change the template ?", "question"},
    {{}, "Warning", "This account already has a balance", "stop"},
    {{}, "Warning", "There is no Closing Rate in Previous Period.", "stop"},
    {{}, "Warning", "It is used by CC Template", "stop"},
    {{}, "Warning", "Journal cannot be empty", "stop"},
    {{}, "Warning", "Cannot delete approved journal.", "stop"},
    {{}, "Warning", "There is no appropriate Exchange Rate ID for this type.", "information"},
    {{}, "Warning", "Total Percentage is more than 100% and can not be zero", "information"},
    {{}, "Warning", "\"To Template ID\" must be greater", "information"},
    {{}, "Warning", "\"To Period\" must be greater", "information"},
    {{}, "Warning", "Transaction No already exists", "stop"},
    {journalLists, "Warning", "BatchID is empty.", "stop"},
    {{"TSubLedger", "TJournalSummary"}, "Warning", "BatchID is empty.", "exclamation"},
    {journalWindows, "Warning", "Access denied !|Another", "stop"},
    {checkEditors, "Warning", "Access denied !|Another", "stop"},
    {cashEditors, "Warning", "Access denied !|Another", "exclamation"},
    {{"TApproval"}, "Warning", "Cannot approve unbalanced journal.", "exclamation"},
    {{}, "Warning", "Access Denied!|Cannot unapprove document because", "stop"},
    {{}, "Warning", "Cannot approve document with negative amount.", "exclamation"},
    {{}, "Year End Closing", "Year-End Closing fail to process|", "exclamation"},
};

} // namespace

std::optional<QString> iconOfBox(const QWidget& box)
{
    const QString window = box.parentWidget() ? box.parentWidget()->window()->objectName() : QString();
    const QString caption = box.property("caption").toString();
    const QString text = box.property("message").toString();
    for (const IconOfBox& known : iconsOfBoxes) {
        if ((known.windows.isEmpty() || known.windows.contains(window)) && known.caption == caption &&
            text.startsWith(known.beginning))
            return known.icon;
    }
    return std::nullopt;
}

} // namespace driver
