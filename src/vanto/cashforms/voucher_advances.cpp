// The editor's part in advances: the employee who takes one, and the advance that a settlement settles.

#include "books/vouchers/lines.h"
#include "vanto/cashforms/lookups.h"
#include "vanto/cashforms/voucher_editor.h"

namespace vanto {

void VoucherEditor::addAdvanceFields(Fields& left, Fields& fields)
{
    const Advances advances = editor().advances;
    if (advances == Advances::Never)
        return;
    const bool settles = editor().settles();
    // A settlement's lines are in the currency of its advance, so they fix whose advance it is.
    const Rule isOpenToChoice = [this, settles] {
        return !state().isClosed() && !(settles && state().hasLines);
    };

    // Where the lines decide, the box only shows what they say.
    Field& box = checkBox("Advance", record().Advance_).enabledWhen(whileEditable());
    box.enabledWhen([advances] { return advances == Advances::ByTheBox; });
    if (advances == Advances::ByTheLines)
        onReread([this] { followAdvanceLines(false); });
    box.onAccept([this] {
        if (!record().Advance_)
            record().EmployeeID.clear();
    });

    Field& employee =
        entry(record().EmployeeID).enabledWhen(isOpenToChoice).onAccept([this] { acceptEmployee(); });
    employee.validWhen([this] { return db().find<KXEmployee>(record().EmployeeID).has_value(); });
    employee.lookup([this] { return WZ_EMPLOYEEBROWSE(context(), record().EntityID); },
                    &KXEmployee::EmployeeID);
    const Rule isAdvance = [this] { return record().Advance_; };
    // A receipt leaves the name in sight when its box hides the employee.
    const bool receives =
        editor().kind == VoucherKind::CashReceipt || editor().kind == VoucherKind::BankReceipt;
    ui::Label& shownName = display(employeeName_, "@s25");
    if (!receives)
        shownName.visibleWhen(isAdvance);
    Item named = Row{employee.visibleWhen(isAdvance), shownName};

    if (!settles) {
        fields.add("", box);
        fields.add("Employee ID:", named);
        return;
    }
    Field& advance = entry(record().AdvanceNo).tip("Advance No to settle").enabledWhen(isOpenToChoice);
    advance.onAccept([this] { acceptAdvance(); });
    advance.lookup([this] { return WZ_LISTADVANCE(context(), record().EmployeeID); },
                   &vCAAdvance_To_Settle::TRNo);
    left.add("", box);
    fields.add("Employee ID:", named);
    fields.add("Settlement for no.", advance);
    fields.add("Amount Unsettled",
               Row{display([this] { return advance_ ? unsettledAmount(*advance_) : 0; }, amount_),
                   note([this] { return cashCurrency(); })});
}

void VoucherEditor::readAdvance()
{
    // A receipt's box clears the employee but leaves the name in sight.
    if (!record().EmployeeID.isEmpty() || editor().advances != Advances::ByTheBox)
        employeeName_ = db().find<KXEmployee>(record().EmployeeID).value_or(KXEmployee{}).Name;
    if (editor().settles())
        advance_ = db().first<vCAAdvance_To_Settle>(Sql("TRNo = ?", record().AdvanceNo));
}

/// Each time the lines are read. Only opening and a line's edit turn the user to a missing employee.
void VoucherEditor::followAdvanceLines(bool asksForEmployee)
{
    if (editor().advances != Advances::ByTheLines || isReadOnly())
        return;
    record().Advance_ = paysAdvance(db(), stored());
    if (!db().any<CATRDtl>(VoucherKey(stored()).rows()))
        record().EmployeeID.clear();
    if (asksForEmployee && record().Advance_ && record().EmployeeID.isEmpty())
        focus(record().EmployeeID);
}

void VoucherEditor::acceptEmployee()
{
    if (!db().any<KXEmployee>(Sql("EmployeeID = ?", record().EmployeeID) &&
                              mayTakeAdvanceIn(record().EntityID))) {
        record().EmployeeID.clear();
        employeeName_.clear();
        refuse();
    }
    if (editor().settles())
        record().AdvanceNo.clear();
}

void VoucherEditor::acceptAdvance()
{
    readAdvance();
    if (!advance_) {
        record().AdvanceNo.clear();
        refuse();
    }
    headerChanged();
}

/// Only a settlement can have an incomplete one. Once it has lines, employee and advance are beyond choice.
bool VoucherEditor::isHeaderComplete() const
{
    const bool namesAdvance = !record().EmployeeID.isEmpty() && !record().AdvanceNo.isEmpty();
    return !editor().settles() || (hasTypeDateAndRate() && (namesAdvance || state().hasLines));
}

void VoucherEditor::headerChanged()
{
    if (editor().settles() && isHeaderComplete() && !awaitsReopening())
        storeNow();
}

void VoucherEditor::checkRequiredFields()
{
    followAdvanceLines(false);
    if (editor().advances == Advances::ByTheLines && record().Advance_ && record().EmployeeID.isEmpty())
        refuse(record().EmployeeID);
}

} // namespace vanto
