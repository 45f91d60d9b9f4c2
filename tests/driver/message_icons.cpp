/*
 * Tells which icon a message box should show and which it does show, so that a test can compare
 * the two. The expected icon comes from a table searched by window, caption and the beginning of
 * the message. The shown icon is found by drawing each known icon at the same size and comparing
 * pixels, so both answers use the same icon names.
 */
#include "driver/message_icons.h"

#include "ui/look.h"

#include <QImage>
#include <QMessageBox>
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
const QStringList checkEditors{"WZ_ReceiveCheck1Form", "WZ_DepositeForm", "WZ_ClearIssueForm", "WZ_IssueForm",
                               "WZ_ReceiveCheck2Form"};
// This window is in checkEditors too, so its own rows must stand above those for checkEditors
// wherever both have the same beginning. For "Check amount is not same with voucher total" it gets
// "stop", while the other check editors get "exclamation".
const QStringList singleEntry{"WZ_ReceiveCheck2Form"};
const QStringList splitForms{"fGLTRCCDtl_ID", "fGLTRCCDtl_Desc", "fJournalDetail", "fJournalDtl"};
const QStringList templateShareForms{"fGLTplCC_ID", "fGLTplCC_Desc"};
const QStringList consolidationShareForms{"fGLTplCCHdr_ID", "fGLTplCCHdr_Desc"};
const QStringList cashEditors{"WZ_CashInForm", "WZ_CashOutForm", "WZ_BankInForm", "WZ_BankOutForm"};

// The first matching row wins, so a longer beginning must stand above a shorter one that it starts
// with. "Total Percentage is more than 100% and can not be zero" from fGLTplCC_ID gives
// "information"; below the templateShareForms row it would give "exclamation". The rows copy the
// lists above as the program starts, so those lists must stay defined before the table.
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
    {splitForms, "Warning", "Total Percentage is more than 100%", "information"},
    {consolidationShareForms, "Warning", "Total Percentage is more than 100%", "information"},
    {templateShareForms, "Warning", "Total Percentage is more than 100%", "exclamation"},
    {{}, "Warning", "\"To Template ID\" must be greater", "information"},
    {{}, "Warning", "\"To Period\" must be greater", "information"},
    {{}, "Warning", "Transaction No already exists", "stop"},
    {{}, "Warning", "Date must be equal or greater than effective date of check", "stop"},
    {{}, "Warning", "Cannot change transaction type. This transaction has check(s)", "stop"},
    {{}, "Warning", "Please complete default List ID for AR Receipt Check Single Entry", "stop"},
    {{}, "Warning", "Account ID for detail", "stop"},
    {singleEntry, "Warning", "It cannot be deleted.", "stop"},
    {singleEntry, "Warning", "Check amount is not same with voucher total", "stop"},
    {checkEditors, "Warning", "Check amount is not same with voucher total", "exclamation"},
    {singleEntry, "Warning", "Inter-entity requirements violation.", "stop"},
    {singleEntry, "Warning", "Cannot cancel this transaction because check already assigned!", ""},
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

// Two images compare equal only in the same format, so both sides of a comparison go through this
// one conversion.
QImage pixelsOf(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QString iconShown(const QWidget& box)
{
    const auto* message = qobject_cast<const QMessageBox*>(&box);
    const QPixmap shown = message ? message->iconPixmap() : QPixmap();
    if (shown.isNull())
        return {};
    const QImage pixels = pixelsOf(shown);
    for (const QString name : {"information", "exclamation", "stop", "question"}) {
        // The icon is drawn at the size and pixel ratio of the shown picture, or equal icons would
        // differ in pixels. A picture of 64 pixels at ratio 2 counts as 32 points, and is compared
        // with a 32-point icon drawn at ratio 2.
        if (pixelsOf(ui::icon(name).pixmap(shown.deviceIndependentSize().toSize(),
                                           shown.devicePixelRatio())) == pixels)
            return name;
    }
    return "unknown";
}

// An empty icon is an answer too: the box must show none. That differs from nullopt, which means
// that no row speaks of this box.
std::optional<QString> iconOfBox(const QWidget& box)
{
    // A box without a parent has an empty window name, and so can match just the rows that are
    // open to any window.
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
