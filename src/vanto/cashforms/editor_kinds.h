#pragma once

#include "books/vouchers/faults.h"
#include "vanto/frame/frame.h"

// What tells the voucher editors apart.

namespace vanto {

/// The editors say the same things in slightly different words. Users' notes and scripts quote them, so the
/// differences are kept.
struct EditorWording {
    Message deleteRefused = information("It cannot be deleted.");
    QString typeRefused = "Cannot change transaction type. This transaction has detail(s)";
    /// %1 and %2 are the period's first and last day.
    Message dateOutside = information("Transaction Date must be between %1 and %2 for this period");
    Message noRatePeriodForType = information("There is no appropriate Exchange Rate ID for this type.");
    Message noRatePeriodForDate = noRatePeriodForType;
    /// %1 is the rate period.
    Message noStandardRate = information("2nd currency rate for period %1 unavailable.");
    /// What ends "Changes will be refreshed after window is reopened", after a date and after a Rate ID.
    QString refreshedAfterDate;
    QString refreshedAfterRate;
    /// What ends "Cost Center total for … must be ". On closing there can be two messages.
    QString splitOfLine = "same with detail amount";
    QStringList splitOnClosing{"same with detail amount."};
    QString checkTotalOnSaving = "Check amount is not same with voucher total.";
};

/// Who decides that a voucher is an advance.
enum class Advances {
    Never,
    ByTheBox,
    /// A line on an advance account does.
    ByTheLines,
    /// It settles one, and so always is.
    Always,
};

struct EditorKind {
    VoucherKind kind;
    QString procedure;
    QString accessName;
    QString rights;
    QString newTitle;
    QString changeTitle;
    QString lineForm = "WZ_DETAIL1";
    Advances advances = Advances::Never;
    /// What OK refuses on a voucher that is neither approved nor locked, then on any, and on any once the
    /// approval rows are made.
    std::vector<Fault> editableFaults{Fault::SplitIncomplete, Fault::DefaultCostCenter};
    Fault contentFault = Fault::None;
    Fault totalFault = Fault::None;
    /// The rights whose absence disables their control. Any other hides it.
    QStringList disablingRights;
    bool singleEntry = false;
    EditorWording words;

    bool isBank() const { return kind == VoucherKind::BankReceipt || kind == VoucherKind::BankDisbursement; }
    bool hasChecks() const { return isCheckVoucher(kind); }
    bool settles() const { return kind == VoucherKind::Settlement; }
    bool knowsRight(const QString& right) const { return rights.split('|').contains(right); }
};

const EditorKind& editorKind(VoucherKind kind);
const EditorKind& singleEntryKind();
/// Whether vouchers of this kind are kept in the single-entry editor.
bool isSingleEntry(Context& context, VoucherKind kind);

enum class Occasion { Saving, Approving, ImmediateApproval };

/// What the editor says of a fault: mostly one message, sometimes two or none.
std::vector<Message> messagesFor(const EditorKind& editor, const Finding& found, Occasion occasion);

/// Change stays at hand on a closed voucher, but its form only shows the record. For a form opened so, this
/// says why, at its top; for any other form it is nothing.
Item closedVoucherNote(ui::Window& form, db::Database& db, Request request, const VoucherKey& voucher);

/// An amount with the decimals that "CA_AmtFormat" asks for; `style` as in amountPicture().
Picture cashPicture(db::Database& db, const QString& style = "@n-25");

} // namespace vanto
