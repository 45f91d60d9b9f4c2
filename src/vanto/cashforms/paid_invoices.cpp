/*
 * Shows what one voucher line pays of its party's invoices, and lets the user add, change or
 * delete those payments one at a time. The list reads the voucher's state, the line and the
 * payment totals afresh, then opens a form on one payment, which saves or deletes it. After each
 * edit, and again on closing, the list may copy the allocated total into the line. A flag gathered
 * over the window's life records whether a copy changed the line, and becomes the caller's answer.
 */
#include "vanto/cashforms/paid_invoices.h"

#include "books/vouchers/payments.h"
#include "ui/translator.h"
#include "vanto/cashforms/editor_kinds.h"
#include "vanto/cashforms/lookups.h"

namespace vanto {
namespace {

/// WZ_CHOOSEALLOCATION: picks an open schedule, and says how much of it the line pays.
class PaymentForm : public Form<RPPmtAllocation> {
public:
    PaymentForm(Context& context, Request request, const CATRDtl& line, const RPPmtAllocation& payment,
                Decimal unallocated)
        : Form(context, "WZ_ChooseAllocation", request, payment)
    {
        setTitles("New Payment Allocation", "Change Payment Allocation");
        const Picture amount = cashPicture(db());
        Field& invoice =
            entry(invoice_.TRNo, "@s15").readOnly().required().enabledWhen([this] { return isNew(); });
        // The handler runs after the constructor has returned, so it keeps its own copies of the
        // line and of the unallocated amount.
        invoice.lookup([this, line, unallocated] { return pick(line, unallocated); });
        Fields fields{
            {"Invoice No:", invoice},
            {"Sch No:", display(invoice_.No_, "@n3")},
            {"Duedate:", display(invoice_.Duedate)},
            {ui::inSense("Open:", "outstanding"), display(open_, amount)},
            {"Amount:", Row{entry(record().Amount, amount).required(), note(line.CurrencyID)}},
        };
        setBody(Stack{closedVoucherNote(*this, db(), request, line), fields});
    }

private:
    // Returns false when the user leaves the lookup without a choice, and the record then stays as
    // it was.
    bool pick(const CATRDtl& line, Decimal unallocated)
    {
        const auto schedule = selectOpenInvoice(context(), line);
        if (schedule) {
            invoice_ = *schedule;
            // These three values are the key by which readState finds the schedule again, so they
            // must be set together.
            record().SchSiteID = schedule->SiteID;
            record().SchSys = schedule->Sys;
            record().SchNo_ = schedule->No_;
            // Only a proposal, worked out from what the schedule has open and what the line has
            // left. The user can still type another amount.
            record().Amount = proposedPayment(schedule->Discrepancy, unallocated);
        }
        return schedule.has_value();
    }

    void readState() override
    {
        // A new payment names no schedule yet. The lookup then finds nothing, and the empty row
        // leaves the invoice fields blank.
        invoice_ = db().find<vInvoiceToPay>(record().SchSiteID, record().SchSys, record().SchNo_)
                       .value_or(vInvoiceToPay{});
        open_ = openAmountFor(db(), record());
    }

    // The saved row is taken back into the record, so the form goes on with what the save returned
    // and not with what was typed.
    void store() override { record() = savePaymentAllocation(db(), record()); }
    void erase() override { deletePaymentAllocation(db(), stored()); }

    vInvoiceToPay invoice_;
    Decimal open_;
};

// A payment together with the columns of the schedule it pays. It derives from the plain payment,
// so a row of the list can be handed to edit as it is.
struct PaidInvoice : RPPmtAllocation {
    QString InvoiceNo;
    QString TRManualRef;
    QDate Duedate;
    QString CurrencyID;
    Decimal InvoiceAmount;
    Decimal Discrepancy;
    QString OrderNo;
    QString ShipNo;

    static const db::Table& table()
    {
        using R = PaidInvoice;
        // The inner join lists a payment only if its schedule is found in vInvoiceToPay. The
        // schedule's Amount needs another name, because p.* already brings an Amount of its own.
        static const db::Table table = RPPmtAllocation::table().joined(
            "PaidInvoice",
            "SELECT p.*, i.TRNo AS InvoiceNo, i.TRManualRef, i.Duedate, i.CurrencyID, i.Amount AS InvoiceAmount, "
            "i.Discrepancy, i.OrderNo, i.ShipNo FROM RPPmtAllocation p "
            "JOIN vInvoiceToPay i ON i.SiteID = p.SchSiteID AND i.Sys = p.SchSys AND i.No_ = p.SchNo_",
            {COLUMN(InvoiceNo).width(15), COLUMN(TRManualRef).width(25), COLUMN(Duedate),
             COLUMN(CurrencyID).width(3), COLUMN(InvoiceAmount), COLUMN(Discrepancy),
             COLUMN(OrderNo).width(255), COLUMN(ShipNo).width(255)});
        return table;
    }
};

class PaidInvoiceList : public Browse<PaidInvoice> {
public:
    PaidInvoiceList(Context& context, const CATRDtl& line, bool onlyShown)
        : Browse(context, "WZ_Allocation", "Invoices Paid"), line_(line), onlyShown_(onlyShown)
    {
        const Picture amount = cashPicture(db());
        addColumns(amount);
        rows().height(8).where(rowsOfLine(line));
        const Edits edits = editedBy(
            [this](Request request, const RPPmtAllocation& payment) { return edit(request, payment); });
        for (Action* command : {&edits.insert, &edits.remove})
            command->enabledWhen([this] { return !isReadOnly(); });
        setCommands(edits);

        // Takes the value by reference: the members shown here are filled by readState, which runs
        // again after every edit.
        const auto sum = [&](
                             Decimal& value, const Rule& isShown = [] { return true; }) {
            return Row{display(value, amount).visibleWhen(isShown),
                       note(line.CurrencyID).visibleWhen(isShown)};
        };
        // Unallocated is hidden where copies() holds, since the line's amount then follows the
        // payments.
        setBody(Stack{Fields{{"Payment Amount", sum(line_.Amount)}}, rows(),
                      Fields{{"Total Allocated", sum(payments_.allocated)},
                             {"Unallocated", sum(payments_.unallocated, [this] { return !copies(); })}}});
    }

    bool hasChangedLine() const { return hasChangedLine_; }

private:
    void addColumns(const Picture& amount)
    {
        using R = PaidInvoice;
        rows().column("Invoice No", &R::InvoiceNo);
        rows().column("Sch No", &R::SchNo_, "@n3");
        rows().column("No", &R::No_, "@n-14");
        rows().column("Manual Ref.", &R::TRManualRef, "@s25");
        rows().column("Duedate", &R::Duedate);
        rows().column("", &R::CurrencyID).under("Amount Paid");
        rows().column("Amount", &R::InvoiceAmount, amount).under("Amount Paid");
        rows().column("In Payment ccy", &R::Amount, amount).under("Amount Paid");
        rows().column("Discrepancy", &R::Discrepancy, amount);
        rows().column("Order No", &R::OrderNo, "@s255");
        rows().column("Shipment No", &R::ShipNo, "@s255");
    }

    bool isReadOnly() const { return onlyShown_ || state_.isClosed(); }
    bool copies() const { return login().CACopyAllocation && !isCheckVoucher(kindOf(state_.header)); }

    void readState() override
    {
        state_ = voucherState(db(), line_);
        line_ = db().reread(line_);
        // Comes after the line is read again, because the payments are worked out from that row.
        payments_ = paymentsOf(db(), line_);
    }

    std::optional<RPPmtAllocation> edit(Request request, RPPmtAllocation payment)
    {
        // A new payment starts with the key of the line alone; whatever row came in is dropped.
        if (request == Request::Insert)
            payment = {line_.SiteID, line_.CATRSys, line_.CA_DetSys};
        // Change stays at hand on a closed voucher, but only shows: its line keeps its amount, so another
        // allocated amount would leave an approved line short of the full allocation that approval asked.
        const auto edited = PaymentForm(context(), isReadOnly() ? Request::View : request, line_, payment,
                                        payments_.unallocated)
                                .run();
        // Counts only a delete that went through. The copy below must know of it, because the last
        // delete leaves no payment to count.
        hasDeleted_ |= edited && request == Request::Delete;
        copyTotal();
        return edited;
    }

    /// A line that never had an allocation keeps the amount that was typed for it.
    void copyTotal()
    {
        readState();
        // Take a line typed as 100. With no payments and none deleted, count is 0 and hasDeleted_
        // is false, so it stays 100. Once its only payment is deleted, count is 0 again but
        // hasDeleted_ is true, so the copy runs. The |= keeps an earlier change on record when a
        // later copy changes nothing.
        if (copies() && !isReadOnly() && (payments_.count > 0 || hasDeleted_))
            hasChangedLine_ |= copyAllocatedTotal(db(), line_);
    }

    // Copies on closing too, whatever the response, so a line can take its total even if nothing
    // was edited here.
    void closed(Response) override { copyTotal(); }

    CATRDtl line_;
    bool onlyShown_;
    VoucherState state_;
    LinePayments payments_;
    bool hasDeleted_ = false;
    bool hasChangedLine_ = false;
};

} // namespace

bool WZ_Allocation(Context& context, const CATRDtl& line, bool onlyShown)
{
    // How the window was closed does not matter to the caller, only whether the line was changed.
    PaidInvoiceList window(context, line, onlyShown);
    window.run();
    return window.hasChangedLine();
}

} // namespace vanto
