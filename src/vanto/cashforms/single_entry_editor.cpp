/*
 * Edits a receipt of checks from one customer whose lines are a fixed set, numbered from 1:
 * receivables first, then cash, and rounding last. Once customer, type, date and rate are known,
 * the header and its default lines are stored in one transaction. From then on each line is
 * changed through its own button, in a window of its own. The state is read again around these
 * steps and refills the members that the fields show. Two flags, for an unknown customer and for
 * existing entries, decide what the user can reach.
 */
#include "vanto/cashforms/single_entry_editor.h"

#include "books/vouchers/header.h"
#include "books/vouchers/single_entry.h"
#include "ui/translator.h"
#include "vanto/cashforms/checks.h"
#include "vanto/cashforms/line_form.h"
#include "vanto/cashforms/lookups.h"
#include "vanto/cashforms/voucher_form.h"

namespace vanto {
namespace {

const char* const amountStyle = "@n-25.4";

// Numbers start at 1 and fall into three ranges, with the rounding alone at the end. With ten
// lines, promptOf(10) gives "10. Rounding:".
QString promptOf(int number)
{
    const char* role = number <= receivableLineCount ? "AR Receipt CA List"
                       : number < fixedLineCount     ? "Cash Receipt"
                                                     : "Rounding";
    return QString("%1. %2:").arg(number).arg(role);
}

class SingleEntryEditor : public VoucherForm {
public:
    SingleEntryEditor(Context& context, Request request, const CATRHdr& header)
        : VoucherForm(context, singleEntryKind(), request, header)
    {
        // A new voucher can be accepted only after buildLines has stored its lines.
        okButton().enabledWhen([this] { return !isNew() || state().hasLines; });
        // The receivables with what settles them, then the cash and the rounding with what was received.
        Grid lines;
        for (int number = 1; number <= receivableLineCount; ++number)
            lines.add(lineRow(number));
        lines.add(rule());
        lines.add(totalRow("Total AR Receipt:", totals_.receivables));
        lines.add(totalRow("Total of Payment Allocation:", totals_.allocated));
        lines.add(totalRow("Total Check Amount:", totals_.checks, checksButton()));
        for (int number = receivableLineCount + 1; number <= fixedLineCount; ++number)
            lines.add(lineRow(number));
        lines.add(rule());
        lines.add(totalRow("Total Receipt:", totals_.received));
        setBody(Stack{tabs({generalTab(), approvalPane()}), lines});
        addCommands(costCenterButton());
    }

private:
    // What the window shows of one line. stored is empty while the line is not in the database;
    // the other values are then blank, but the row stays in the grid.
    struct ShownLine {
        std::optional<CATRDtl> stored;
        QString list;
        QString description;
        Decimal amount;
        Action* button = nullptr;
    };

    ui::Pane& generalTab()
    {
        Fields left = dateTypeAndRate();
        // In this editor HdrRemarks holds the customer's ID, not a remark. The lookup, the
        // customer's name and the required-field check all read it from there.
        Field& customer = entry(record().HdrRemarks, "@s10").onAccept([this] { acceptCustomer(); });
        // A date or a type is enough to open the field. The lines still wait until type, date and
        // rate are all there.
        customer.enabledWhen([this] {
            return !state().isClosed() && !holdsEntries_ &&
                   (record().TRDate.isValid() || !record().TRType.isEmpty());
        });
        customer.lookup([this] { return WZ_LISTCUSTOMER3(context(), record().HdrRemarks); },
                        &ARCustomer::CustomerID);
        // Four rows a column, so that the ten lines below still fit a small screen.
        Fields middle;
        // Moves the last field of the date, type and rate group to the top of the middle column.
        // This needs the group to hold at least one field.
        middle.children.push_back(left.children.back());
        left.children.pop_back();
        middle.add("Manual Ref.:", manualReferenceField());
        middle.add("No:", numberField());
        middle.add("Entity ID:", entityField());
        Fields right{{"Received From:", customer},
                     {"", note([this] { return customer_.Name.left(49); })},
                     {"", note([this] { return customer_.Address.left(49); })},
                     {"Currency:", note([this] { return cashCurrency(); })}};
        return tab("General", Row{left, middle, right});
    }

    Row lineRow(int number)
    {
        ShownLine& line = lines_[number - 1];
        const QString digits = QString::number(number);
        line.button = &action("...").named("Line " + digits).tip("Change this line.").evenInView();
        line.button->needs("List" + digits, WhenMissing::Disable).does([this, number] { editLine(number); });
        // A closed voucher opens only the lines it has. On an open new voucher the buttons wait
        // until lines exist.
        line.button->enabledWhen([this, &line] {
            // Entries fix the customer, and then no better one could be typed to free the buttons. A view
            // changes lines as Change does, and adds a missing one, unless the voucher is closed.
            const bool awaitsCustomer = isCustomerUnknown_ && !holdsEntries_;
            return state().isClosed() ? line.stored.has_value()
                                      : !awaitsCustomer && (state().hasLines || !isNew());
        });
        // A line changes only through its button: its list ID is shown, and cannot be typed in.
        Field& list = entry(line.list, "@s10").readOnly().named("List " + digits);
        list.needs("List" + digits, WhenMissing::Disable);
        return {label(promptOf(number)), list, note([&line] { return line.description; }),
                display(line.amount, amountStyle).named("Amount " + digits), *line.button};
    }

    Row totalRow(const QString& prompt, Decimal& total, Item beside = {})
    {
        // Five cells, as in lineRow, so that the totals stand under the amounts of the lines. The
        // empty ones hold the places of the list ID and the button.
        return {label(prompt), Item{}, Row{stretch, std::move(beside)},
                display(total, amountStyle).named(prompt), Item{}};
    }

    /// Checks and Cost Center work on line 1.
    Action& firstLineTool(const char* text)
    {
        return action(text).evenInView().enabledWhen([this] { return lines_[0].stored.has_value(); });
    }

    Action& checksButton()
    {
        return firstLineTool("Checks").does([this] {
            storeRates();
            WZ_Check(context(), request(), *lines_[0].stored);
        });
    }

    Action& costCenterButton()
    {
        return firstLineTool("Cost Center").enabledWhen(whileEditable()).does([this] {
            WZ_COSTCENTER(context(), *lines_[0].stored, isViewing());
        });
    }

    void opening() override
    {
        // A single empty default is enough to refuse, because buildLines passes the whole set on
        // to make the lines.
        if (std::ranges::any_of(login().ListID, &QString::isEmpty))
            refuse(warning("Please complete default List ID for AR Receipt Check Single Entry", Icon::Stop));
        VoucherForm::opening();
    }

    void readState() override
    {
        VoucherForm::readState();
        // An unknown or empty ID gives a blank customer, and so a blank name and address.
        customer_ = db().find<ARCustomer>(record().HdrRemarks).value_or(ARCustomer{});
        holdsEntries_ = holdsEntries(db(), stored());
        totals_ = receiptTotalsInCash(db(), state().header);
        int number = 0;
        for (ShownLine& line : lines_) {
            line.stored = db().find<CATRDtl>(stored().SiteID, stored().CATRSys, ++number);
            const CATRDtl row = line.stored.value_or(CATRDtl{});
            // A line marked "#" hides its list ID. Its description goes blank with it, being
            // looked up by the ID shown, while the amount stays.
            line.list = row.LineMark == "#" ? QString() : row.ListID;
            line.description = db().find<CAContraAccList>(line.list).value_or(CAContraAccList{}).Description;
            line.amount = row.AmountCA;
        }
    }

    void acceptCustomer()
    {
        QString& customer = record().HdrRemarks;
        // The record already holds the typed value here, so the one before it has to come from the
        // field.
        const QString accepted = field(customer).previous().toString();
        isCustomerUnknown_ = !db().find<ARCustomer>(customer);
        // If C01 was accepted and an unknown C99 is typed, the record goes back to C01, but the
        // flag stays set and keeps the line buttons off until a known customer is accepted.
        if (isCustomerUnknown_) {
            customer = accepted;
            refuse();
        }
        if (customer != accepted && hasTypeDateAndRate())
            buildLines();
    }

    void headerChanged() override
    {
        // Serves the customer who was entered before type, date and rate were complete. Once there
        // are lines, a later change of the header does not build them again from here.
        if (isNew() && !state().hasLines && !record().HdrRemarks.isEmpty() && hasTypeDateAndRate())
            buildLines();
    }

    /// The new customer and the lines are stored together or not at all.
    void buildLines()
    {
        const DefaultLines built = db().transact([this] {
            // The header is written first, because the lines are built from the stored header,
            // which would otherwise lack the new customer.
            changeVoucher(db(), stored(), record());
            return BuildDefaultLines(db(), stored(), login().ListID);
        });
        // Must follow the transaction, so that the window shows the new lines before any warning
        // about them.
        reread();
        const QString account = built.expectsReceivable ? "Account Receivable" : "Deferred Payment account";
        for (const int number : built.misfits) {
            // The account's name goes in before translation and the number after it, so the
            // translator gets one of two whole sentences with %1 still in place. A misfit 2 is
            // reported as detail 2 and points at lines_[1]. The lines are stored by then, and the
            // warnings do not undo them.
            const QString text = "Account ID for detail %1 must be in '" + account + "' in Customer GL Group";
            tell(warning(ui::translated(text).arg(number), Icon::Stop));
            focusAhead(lines_[number - 1].list);
        }
    }

    /// Amounts are about to be entered, and must get the rates that the window shows.
    void storeRates()
    {
        // A difference in either the period or the rate is enough to store: with the same period,
        // a stored rate of 1.10 and a shown one of 1.12 go on to storeNow.
        if (isReadOnly() ||
            (record().XRPeriod == stored().XRPeriod && record().XRStdRate == stored().XRStdRate))
            return;
        if (record().XRPeriod == 0)
            refuse(record().XRPeriod);
        storeNow();
    }

    void editLine(int number)
    {
        storeRates();
        // Has to follow storeRates, since the line's window is given the header from this state
        // and would otherwise work with the old rates.
        readState();
        const auto& line = lines_[number - 1].stored;
        // A line that is not stored yet is offered as a fresh one under the same number.
        WZ_DETAIL4(context(), state().header, line.value_or(fixedLine(state().header, number)));
        RefreshApprovalRows();
    }

    void checkRequiredFields() override
    {
        if (isNew() && record().HdrRemarks.isEmpty())
            refuse(record().HdrRemarks);
    }

    void checkClose(Response response) override
    {
        if (isNew() && response == Response::Cancelled &&
            db().any<CACheckDtl>(rowsOfLine(fixedLine(stored(), 1))))
            refuse(warning("Cannot cancel this transaction because check already assigned!", Icon::None));
        VoucherForm::checkClose(response);
    }

    std::array<ShownLine, fixedLineCount> lines_;
    ReceiptTotals totals_;
    ARCustomer customer_;
    bool holdsEntries_ = false;
    // Set only when a customer is accepted or turned down; unlike holdsEntries_, it is not worked
    // out again by readState.
    bool isCustomerUnknown_ = false;
};

} // namespace

std::optional<CATRHdr> WZ_ReceiveCheck2Form(Context& context, Request request, const CATRHdr& header)
{
    return SingleEntryEditor(context, request, header).run();
}

} // namespace vanto
