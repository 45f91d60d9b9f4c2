// The editor's window, and its lines.

#include "vanto/cashforms/voucher_editor.h"

#include "books/allocation/cost_centers.h"
#include "books/vouchers/lines.h"
#include "vanto/cashforms/checks.h"
#include "vanto/cashforms/line_form.h"
#include "vanto/cashforms/paid_invoices.h"

namespace vanto {

const db::Table& ListedVoucherLine::table()
{
    using R = ListedVoucherLine;
    // Left joins keep a line in the list even when its account or its contra list is not found.
    // Code and Description can then be null, and are declared so.
    static const db::Table table = CATRDtl::table().joined(
        "ListedVoucherLine",
        "SELECT l.*, a.Code, c.Description FROM CATRDtl l LEFT JOIN GLCOA a ON a.COAID = l.COAID "
        "LEFT JOIN CAContraAccList c ON c.ListID = l.ListID",
        {COLUMN(Code).width(100).nullable(), COLUMN(Description).width(50).nullable()});
    return table;
}

VoucherEditor::VoucherEditor(Context& context, const EditorKind& editor, Request request,
                             const CATRHdr& header)
    : VoucherForm(context, editor, request, header), amount_(cashPicture(db())),
      lines_(list<ListedVoucherLine>())
{
    addColumns();
    // The filter is a function, so the rows are chosen by the key that the stored header has when
    // it is called.
    lines_.named("Lines").height(5).where([this] { return VoucherKey(stored()).rows(); });
    lines_.enabledWhen([this] { return areLinesUsable(); });
    // A view can always be left with OK. Otherwise only a settlement can be held back, since
    // isHeaderComplete is true for the other editors.
    okButton().enabledWhen([this] { return isReadOnly() || isHeaderComplete(); });
    setBody(Stack{
        tabs({generalTab(), remarkTab(), approvalPane()}),
        lines_,
        lineButtons(),
        display(relationship_, "@s255").named("Relationship"),
        totals(),
    });
}

ui::Pane& VoucherEditor::generalTab()
{
    Fields left = dateTypeAndRate();
    Fields right{{"No:", numberField()}};
    // A settlement names its employee and advance right after its number.
    if (!editor().settles())
        right.add("Manual Ref.:", manualReferenceField());
    addAdvanceFields(left, right);
    if (editor().settles())
        right.add("Manual Ref.:", manualReferenceField());
    if (editor().kind == VoucherKind::IssuedChecks) {
        // Comes after the reference field has been added above, because field() reaches for the
        // entry that already edits this value. A new reference on an existing voucher is stored at
        // once, but not while the rate period is still 0.
        field(record().ManualRef).onAccept([this] {
            if (!isNew() && record().XRPeriod != 0)
                storeNow();
        });
    }
    return governedTab("General", Row{left, right});
}

ui::Pane& VoucherEditor::remarkTab()
{
    Fields fields{{"Remark:", textBox(record().HdrRemarks, 2).enabledWhen(whileEditable())}};
    if (editor().isBank())
        fields.add("Bank Date:", entry(record().BankDate));
    fields.add("Couple TrNo:", entry(record().OrgTrNo));
    fields.add("Entity ID:", entityField());
    if (editor().isBank())
        fields.add("", checkBox("Reconciled", record().Reconciled));
    return governedTab("Remark", fields);
}

/// A tab that its right only disables can still be turned to.
ui::Pane& VoucherEditor::governedTab(const QString& title, Item content)
{
    // Here the right governs the pane inside the tab, and below it governs the tab itself.
    if (editor().disablingRights.contains(title))
        return tab(title, governed(pane(std::move(content)), title));
    return governed(tab(title, std::move(content)), title);
}

void VoucherEditor::addColumns()
{
    const bool settles = editor().settles();
    lines_.column("No", &CATRDtl::CA_DetSys, "@n_3");
    lines_.column("List ID", &CATRDtl::ListID);
    lines_.column("Code", &ListedVoucherLine::Code, "@s16");
    lines_.column("Description", &ListedVoucherLine::Description, "@s24");
    if (settles)
        lines_.column("DC", &CATRDtl::DC);
    else
        lines_.column("Remarks", &CATRDtl::Remarks, "@s20");
    lines_.column("", &CATRDtl::CurrencyID);
    lines_.column("Amount", &CATRDtl::Amount, amount_);
    // The heading is a function because the cash currency can change while the window is open;
    // without one it reads "Amount CA". In a settlement the column appears only once an advance is
    // named.
    lines_
        .column([this] { return cashCurrency().isEmpty() ? "Amount CA" : cashCurrency(); },
                &CATRDtl::AmountCA, amount_)
        .visibleWhen([this, settles] { return !settles || !record().AdvanceNo.isEmpty(); });
    lines_.column(login().Ccy1, &CATRDtl::Amount1, amount_);
    // If both currencies are the same, say USD and USD, a second column would only repeat the
    // first. The totals follow the same rule.
    if (login().Ccy2 != login().Ccy1)
        lines_.column(login().Ccy2, &CATRDtl::Amount2, amount_);
    if (!settles)
        lines_.column("GL Acc#", &CATRDtl::COAID, "@n_6");
}

Item VoucherEditor::lineEdits()
{
    const Edits edits =
        lines_.editedBy([this](Request request, const CATRDtl& line) { return editLine(request, line); });
    edits.needRights(WhenMissing::Hide);
    edits.insert.enabledWhen(whileEditable());
    // Change also opens a line just to look at it, so it does not ask for an editable voucher.
    // EditLock turns it off, except in cash receipts.
    edits.change.evenInView().enabledWhen(
        [this] { return !state().header.EditLock || editor().kind == VoucherKind::CashReceipt; });
    // Without an advance there is nothing to oversettle. The test for an empty list must stand
    // before the current row is used, because there is no row to read in an empty one.
    edits.remove.enabledWhen(whileEditable()).enabledWhen([this] {
        return !advance_ || lines_.isEmpty() || !staysOversettledWithout(*advance_, *lines_.current());
    });
    return edits;
}

/// A settlement has its Payment Allocation first.
Item VoucherEditor::lineButtons()
{
    if (editor().settles())
        return Row{paymentsTool(), lineEdits(), stretch, costCenterTool()};
    Row row{lineEdits(), stretch, costCenterTool()};
    if (editor().hasChecks()) {
        // A new voucher offers checks only if its type has them; a stored one offers them whatever
        // its type says.
        row.add(lineTool(
            "Checks", "Check", [this] { return !isNew() || type().Checks_; }, [this] { browseChecks(); }));
    }
    row.add(paymentsTool());
    return row;
}

Action& VoucherEditor::lineTool(const char* text, const QString& right, Rule rule, ui::Handler handler)
{
    // The tools also work in a view, and need a row in the list, so their handlers can ask for the
    // highlighted line without testing for one.
    return governed(action(text), right)
        .evenInView()
        .enabledWhen(lines_.hasRow())
        .enabledWhen(std::move(rule))
        .does(std::move(handler));
}

Action& VoucherEditor::costCenterTool()
{
    return lineTool(
        "Cost Center", "CostCenter", [this] { return hasCostCenters_; },
        [this] { WZ_COSTCENTER(context(), lines_.highlighted(), isViewing()); });
}

Action& VoucherEditor::paymentsTool()
{
    // A settlement has a second condition: its lines must be usable, which takes a complete
    // header. Approval rows are refreshed only if the allocation window reports a changed line.
    return lineTool(
        "Payment Allocation", "PmtAllocation",
        [this] { return paysInvoices_ && (!editor().settles() || areLinesUsable()); },
        [this] {
            if (WZ_Allocation(context(), lines_.highlighted(), isViewing()))
                RefreshApprovalRows();
        });
}

Item VoucherEditor::totals()
{
    Row row{stretch, label("Total:")};
    // Binds each total by reference to a member of totals_, which readState fills again. The
    // currency can be fixed text or a function, as for the cash currency.
    const auto add = [&](ui::Text currency, Decimal& total, const QString& name) {
        row.add(note(std::move(currency)));
        row.add(display(total, amount_).named(name));
    };
    add([this] { return cashCurrency(); }, totals_.TAmountCA, "Total CA");
    add(login().Ccy1, totals_.TAmount1, "Total 1");
    if (login().Ccy2 != login().Ccy1)
        add(login().Ccy2, totals_.TAmount2, "Total 2");
    return row;
}

void VoucherEditor::opening()
{
    // Turns the advance mark on for a settlement and leaves it as stored for the others. This
    // comes before the base class opens the window.
    record().Advance_ |= editor().settles();
    VoucherForm::opening();
    followAdvanceLines();
}

void VoucherEditor::readState()
{
    VoucherForm::readState();
    readAdvance();
    totals_ = db().find<vSumCATRDtl>(stored().SiteID, stored().CATRSys).value_or(vSumCATRDtl{});

    // An empty list gives a blank line, so the lookups below start from empty keys instead of
    // reading a row that is not there.
    const CATRDtl line = lines_.isEmpty() ? CATRDtl{} : CATRDtl(*lines_.current());
    const auto list = db().find<CAContraAccList>(line.ListID).value_or(CAContraAccList{});
    // The party must be of the list's own kind: a payables list with a supplier counts, but one
    // with only a customer does not.
    const bool hasParty = (list.ListKind == payablesList && !line.SupplierID.isEmpty()) ||
                          (list.ListKind == receivablesList && !line.CustomerID.isEmpty());
    relationship_ = lines_.isEmpty() ? QString() : relationshipText(db(), line);
    hasCostCenters_ = !costCenterGroups(db(), line.COAID).empty();
    // The list must allow allocation in every case. Editors with checks ask no more than that,
    // while the others also need a party and a currency on the line.
    paysInvoices_ =
        list.AllowAllocation && (editor().hasChecks() || (hasParty && !line.CurrencyID.isEmpty()));
}

bool VoucherEditor::areLinesUsable() const
{
    // A view can always use its lines. Otherwise type, date and rate must be there, the header
    // complete, and no reopening pending.
    return isReadOnly() || (hasTypeDateAndRate() && isHeaderComplete() && !awaitsReopening());
}

std::optional<CATRDtl> VoucherEditor::editLine(Request request, CATRDtl line)
{
    const bool inserts = request == Request::Insert;
    // Runs before the state is read, so that the test below sees the voucher as this call leaves
    // it.
    if (inserts)
        CATrHdr_CheckApproval(db(), stored());
    readState();
    // Change is let through even when the voucher takes no lines, because the line can then still
    // be opened to be viewed.
    if (request != Request::Change && !state().takesLines()) {
        refuse(
            warning(QString("Cannot %1 detail from approved transaction.").arg(inserts ? "insert" : "delete"),
                    editor().hasChecks() ? Icon::Exclamation : Icon::Information));
    }
    // A new line needs its voucher in the database, so the header is stored first. Reading again
    // then brings state().header up to date for the line's window, and the line starts with the
    // voucher's key alone.
    if (inserts) {
        storeNow();
        readState();
        line = {stored().SiteID, stored().CATRSys};
    }
    const auto edited =
        editVoucherLine(context(), isReadOnly() ? Request::View : request, state().header, line);
    // Runs after a cancelled edit too: an insert has by then already stored the header.
    readState();
    followAdvanceLines();
    RefreshApprovalRows();
    return edited;
}

/// After a new rate the list is locked, and the user could not get to a split that holds the window open.
void VoucherEditor::pointAtLine(int number)
{
    // Only the key is filled in; it is enough to say which row is meant.
    lines_.highlight(CATRDtl{stored().SiteID, stored().CATRSys, number});
}

void VoucherEditor::browseChecks()
{
    // Copied before the checks window opens, so the refresh below works on the line whose checks
    // were shown, even if reading the state moves the highlight.
    const CATRDtl line = lines_.highlighted();
    WZ_Check(context(), request(), line);
    readState();
    // The line takes new amounts from its checks only in an editable voucher, not for received
    // checks, and not where CANotCopy is set. In the other cases its amounts stay as they are.
    if (editor().kind != VoucherKind::ReceivedChecks && !login().CANotCopy && !isReadOnly()) {
        refreshLineAmounts(db(), line);
        RefreshApprovalRows();
    }
}

} // namespace vanto
