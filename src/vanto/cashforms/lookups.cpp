/*
 * Opens the selection windows from which the cash forms pick a master, an advance, a check or an
 * invoice, each returning the chosen row or nothing. The plain masters share one template that
 * shows two columns and can start on a given id. The others build their own columns and narrow the
 * rows with a condition, in part taken from the voucher rules, so that only rows fit for the line
 * or employee are offered.
 */
#include "vanto/cashforms/lookups.h"

#include "books/vouchers/checks.h"
#include "books/vouchers/lines.h"
#include "books/vouchers/payments.h"
#include "ui/translator.h"
#include "vanto/cashforms/editor_kinds.h"

namespace vanto {
namespace {

// A column's heading with the member it shows. The member of the id column also serves to set the
// starting row, so it has to be the key that the caller passes as `start`.
template <class R>
struct Shown {
    const char* title;
    QString R::*member;
};

/// A master by its id and its name.
template <class R>
std::optional<R> selectMaster(Context& context, const char* name, const char* title, Shown<R> id,
                              Shown<R> text, const QString& start, const Sql& where = {})
{
    Browse<R> window(context, name, title, Request::Select);
    window.rows().column(id.title, id.member);
    window.rows().column(text.title, text.member, "@s50");
    window.rows().where(where);
    // Only the id is set in this row; the rest stays at its defaults. With an empty start no row
    // is sought and the window opens where it will.
    R wanted;
    wanted.*id.member = start;
    if (!start.isEmpty())
        window.rows().highlight(wanted);
    return window.run();
}

} // namespace

std::optional<KXEmployee> WZ_EMPLOYEEBROWSE(Context& context, const QString& entity)
{
    using R = KXEmployee;
    // No starting id is passed: the list is narrowed by entity instead, to employees who may take
    // an advance there.
    return selectMaster<R>(context, "WZ_EmployeeBrowse", "Select an Employee",
                           {"Employee ID", &R::EmployeeID}, {"Name", &R::Name}, {}, mayTakeAdvanceIn(entity));
}

std::optional<ARCustomer> WZ_LISTCUSTOMER3(Context& context, const QString& id)
{
    using R = ARCustomer;
    // No condition is given, so all customers are listed and `id` merely picks the row to start
    // on.
    return selectMaster<R>(context, "WZ_ListCustomer3", "Select a Customer", {"Customer ID", &R::CustomerID},
                           {"Name", &R::Name}, id);
}

std::optional<APSupplier> selectSupplier(Context& context, const QString& id)
{
    using R = APSupplier;
    return selectMaster<R>(context, "SelectSupplier", "Select a Supplier", {"Supplier ID", &R::SupplierID},
                           {"Name", &R::Name}, id);
}

std::optional<CAContraAccList> selectContraList(Context& context, const QString& id)
{
    using R = CAContraAccList;
    return selectMaster<R>(context, "SelectContraList", "Select a Contra List", {"List ID", &R::ListID},
                           {"Description", &R::Description}, id);
}

std::optional<CATrType> selectVoucherType(Context& context, const QString& id)
{
    using R = CATrType;
    return selectMaster<R>(context, "SelectVoucherType", "Select a Transaction Type", {"Type", &R::TRType},
                           {"Description", &R::Description}, id);
}

std::optional<vCAAdvance_To_Settle> WZ_LISTADVANCE(Context& context, const QString& employee)
{
    using R = vCAAdvance_To_Settle;
    Browse<R> window(context, "WZ_ListAdvance", "Select an Advance", Request::Select);
    const Picture amount = cashPicture(context.db());
    List<R>& rows = window.rows();
    rows.column("Advance No", &R::TRNo);
    rows.column("Date", &R::TRDate);
    rows.column("Employee ID", &R::EmployeeID);
    rows.column("Amount", &R::Amount, amount);
    // Worked out for each row by a function, unlike the other columns, which show a member.
    rows.column("Unsettled", unsettledAmount, amount);
    // An advance of 1000 with 400 settled is offered; once 1000 is settled it is not. An empty
    // employee adds no condition, so the advances of all employees appear. The right side must
    // remain an Sql: between two plain literals, && would be the built-in operator and yield a
    // bool.
    rows.where("Settled < Amount" && (employee.isEmpty() ? Sql() : db::is(&R::EmployeeID, employee)));
    return window.run();
}

// The kind goes into the condition along with the line, because which checks can be taken up
// depends on both.
std::optional<CACheckDtl> selectCheckToTakeUp(Context& context, VoucherKind kind, const CATRDtl& line)
{
    using R = CACheckDtl;
    Browse<R> window(context, "SelectCheck", "Select a Check", Request::Select);
    List<R>& rows = window.rows().orderBy(&R::ChkNo);
    rows.column("Check No", &R::ChkNo);
    rows.column("Bank", &R::BankID);
    rows.column("Date Effective", &R::Date_Effective);
    rows.column("Amount", &R::Amount, cashPicture(context.db()));
    rows.column("Remarks", &R::Remarks, "@s30");
    rows.where(checksToTakeUp(kind, line));
    return window.run();
}

std::optional<vInvoiceToPay> selectOpenInvoice(Context& context, const CATRDtl& line)
{
    using R = vInvoiceToPay;
    Browse<R> window(context, "SelectInvoice", "Select an Invoice", Request::Select);
    // Read once and used for both amount columns, so they show the same decimals.
    const Picture amount = cashPicture(context.db());
    List<R>& rows = window.rows().orderBy(&R::TRNo);
    rows.column("Invoice No", &R::TRNo);
    rows.column("Sch No", &R::No_, "@n3");
    rows.column("Manual Ref.", &R::TRManualRef);
    rows.column("Duedate", &R::Duedate);
    rows.column("Amount", &R::Amount, amount);
    // "Open" is translated in the sense of outstanding, since the same English word is also a
    // command.
    rows.column(ui::inSense("Open", "outstanding"), &R::Discrepancy, amount);
    // Tests for unequal, not for greater: an invoice with -50 left is offered just like one with
    // 50, and only one at exactly 0 drops out.
    rows.where(invoicesOf(line) && "Discrepancy <> 0");
    return window.run();
}

} // namespace vanto
