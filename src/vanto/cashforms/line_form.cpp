/*
 * Edits one voucher line in a form, in two modes set by LineSigns: a line of a free list, whose
 * sign follows its side, and a fixed line of a single-entry receipt, whose amount is taken as
 * typed. Typing goes into the record and a separate amount, which entered() joins into one line.
 * That line feeds both the converted amounts on show and the storing, so the preview and the
 * stored line come from the same input. The functions at the end choose the mode and the request,
 * and open the form or the line's cost center split.
 */
#include "vanto/cashforms/line_form.h"

#include "books/allocation/cost_centers.h"
#include "books/records/accounts.h"
#include "books/vouchers/header.h"
#include "books/vouchers/lines.h"
#include "ui/translator.h"
#include "vanto/cashforms/editor_kinds.h"
#include "vanto/cashforms/lookups.h"
#include "vanto/cashforms/paid_invoices.h"
#include "vanto/costcenters/allocation/line_allocation.h"
#include "vanto/setup/currencies.h"

namespace vanto {
namespace {

// `signs_` decides the mode throughout: AsEntered fixes side and customer, lets the amount be
// negative and adds the tool buttons. The fields hold references into record() and into the
// members below, so those must keep their place while the form lives.
class VoucherLineForm : public Form<CATRDtl> {
public:
    VoucherLineForm(Context& context, const QString& name, Request request, const CATRHdr& header,
                    const CATRDtl& line, LineSigns signs)
        : Form(context, name, request, line), header_(header), signs_(signs),
          amount_(isFixed() ? record().Amount : record().Amount.abs())
    {
        // A line without a side gets the usual one of its voucher's kind before the fields are
        // built, so the radio buttons start with a choice.
        setTitles("New Voucher Line", "Change Voucher Line");
        if (record().DC.isEmpty())
            record().DC = usualSide(kindOf(header));

        Field& list = master<CAContraAccList>(record().ListID, selectContraList, &CAContraAccList::ListID);
        list.required().onAccept([this] { takeContraList(); });
        Field& currency = entry(record().CurrencyID).upperCase().required();
        currency.validWhen([this] { return db().find<KXCurrency>(record().CurrencyID).has_value(); });
        currency.lookup([this] { return selectCurrency(this->context()); }, &KXCurrency::CurrencyID);
        const Rule isFree = [this] { return !isFixed(); };

        Fields fields{
            {"List ID:", Row{list, note([this] { return list_.Description; })}},
            {"Account:", note([this] { return account_; })},
            {"Customer:",
             party(master<ARCustomer>(record().CustomerID, WZ_LISTCUSTOMER3, &ARCustomer::CustomerID)
                       .enabledWhen(isFree),
                   record().CustomerID, receivablesList, customer_)},
            {"Supplier:",
             party(master<APSupplier>(record().SupplierID, selectSupplier, &APSupplier::SupplierID),
                   record().SupplierID, payablesList, supplier_)},
            {"Currency:", currency},
            {"Side:", radios(record().DC, {{"D", "Debit"}, {"C", "Credit"}}).enabledWhen(isFree)},
            {"Amount:", entry(amount_, cashPicture(db(), isFixed() ? "@n-25" : "@n25"))},
            {"Remarks:", textBox(record().Remarks, 2)},
        };
        setBody(Stack{closedVoucherNote(*this, db(), request, header), fields,
                      Row{convertedAmounts(), couple()}});
        // A free line keeps the form's own buttons.
        if (isFixed())
            setButtons(lineTools(), Row{okButton(), cancelButton(), helpButton()});
    }

private:
    bool isFixed() const { return signs_ == LineSigns::AsEntered; }

    /// An entry for the id of a master, with its lookup.
    template <class R, class Select>
    Field& master(QString& id, Select select, QString R::*key)
    {
        // `id` is captured by reference and has to be a member of record(): the check and the
        // lookup then see what is in the field at that moment. `select` is copied, as it outlives
        // this call.
        return entry(id)
            .validWhen([this, &id] { return db().find<R>(id).has_value(); })
            .lookup([this, &id, select] { return select(context(), id); }, key);
    }

    Item party(Field& entry, const QString& id, int listKind, const QString& name)
    {
        // An id already filled in keeps its field visible even if the list is of another kind.
        // Thus a supplier left on a line that moves to a receivables list can still be seen and
        // cleared.
        const Rule applies = [this, &id, listKind] { return list_.ListKind == listKind || !id.isEmpty(); };
        return Row{entry.visibleWhen(applies), note([&name] { return name; }).visibleWhen(applies)};
    }

    Item convertedAmounts()
    {
        const Picture picture = cashPicture(db());
        Fields fields{{ui::translated("Cash account") + ", " + cashCurrencyOf(db(), header_) + ":",
                       display(rated_.AmountCA, picture)},
                      {login().Ccy1 + ":", display(rated_.Amount1, picture)}};
        // When both currencies of the login are the same, the second row would only repeat the
        // first.
        if (login().Ccy2 != login().Ccy1)
            fields.add(login().Ccy2 + ":", display(rated_.Amount2, picture));
        return group("Converted", fields);
    }

    Item couple()
    {
        // The type and the list must exist in their masters, while the number is free text.
        // Approval has a refusal of its own for an empty type or list.
        return group(
            "Opposite Voucher",
            Fields{{"Couple TrNo:", entry(record().CoupleTRNo)},
                   {"Couple Type:",
                    master<CATrType>(record().CoupleTRType, selectVoucherType, &CATrType::TRType)},
                   {"Couple List ID:", master<CAContraAccList>(record().CoupleListID, selectContraList,
                                                               &CAContraAccList::ListID)}});
    }

    /// The single-entry editor has these only for its first line, or not at all.
    Item lineTools()
    {
        // Storing comes first because the split is opened for stored(), which would otherwise lack
        // what has just been typed. The same order holds for payments.
        Action& costCenter = action("Cost Center").evenInView().does([this] {
            storeNow();
            WZ_COSTCENTER(context(), stored(), isViewing());
        });
        Action& payments = action("Payment Allocation").evenInView().does([this] {
            storeNow();
            WZ_Allocation(context(), stored(), isViewing());
        });
        // Both conditions rest on members set in readState(), so they follow a change of contra
        // list.
        return Row{costCenter.enabledWhen([this] { return hasCostCenters_; }),
                   payments.enabledWhen([this] { return list_.AllowAllocation; })};
    }

    void takeContraList()
    {
        const QString customer = record().CustomerID;
        // The new list may rewrite any part of the line, so the customer is saved beforehand and
        // put back on a fixed line, where the user could not correct it. Assigning into record()
        // keeps the references held by the fields valid.
        record() = onContraList(db(), record(), record().ListID);
        if (isFixed())
            record().CustomerID = customer;
    }

    /// The amount is typed without the sign that the side gives it.
    CATRDtl entered() const
    {
        CATRDtl line = record();
        // An untouched amount keeps its stored sign. A line stored as -150 shows 150; left alone
        // it remains -150, and so entered() can still equal stored(). Typed over with 200 it
        // becomes 200, and signs_ tells the storing code how to sign it.
        if (isFixed() || amount_ != line.Amount.abs())
            line.Amount = amount_;
        return line;
    }

    // Refreshes all that is derived from the record. An id that is not found gives a default
    // record, and so blank texts instead of an error.
    void readState() override
    {
        list_ = db().find<CAContraAccList>(record().ListID).value_or(CAContraAccList{});
        const auto account = db().find<GLCOA>(record().COAID).value_or(GLCOA{});
        account_ = (account.Code + "  " + account.LongDesc).trimmed();
        customer_ = db().find<ARCustomer>(record().CustomerID).value_or(ARCustomer{}).Name;
        supplier_ = db().find<APSupplier>(record().SupplierID).value_or(APSupplier{}).Name;
        hasCostCenters_ = !costCenterGroups(db(), record().COAID).empty();
        // A stored line that has not been touched shows the conversions it was stored with; one
        // that is new or changed is converted afresh.
        rated_ = isStored() && entered() == stored() ? stored() : ratedLine(db(), header_, entered(), signs_);
    }

    void store() override
    {
        // A change needs the old line beside the new one. An added line is read back into
        // record(), so that the caller receives it as it was stored.
        if (isStored())
            changeVoucherLine(db(), stored(), entered(), signs_);
        else
            record() = addVoucherLine(db(), entered(), signs_);
    }

    void erase() override { deleteVoucherLine(db(), stored()); }

    CATRHdr header_;
    LineSigns signs_;
    // Declared after signs_ on purpose: members are initialised in this order, and the amount's
    // first value depends on isFixed().
    Decimal amount_;
    CATRDtl rated_;
    CAContraAccList list_;
    QString account_;
    QString customer_;
    QString supplier_;
    bool hasCostCenters_ = false;
};

} // namespace

std::optional<CATRDtl> editVoucherLine(Context& context, Request request, const CATRHdr& header,
                                       const CATRDtl& line)
{
    // Cash and bank receipts give "WZ_DETAIL2", settlements "WZ_DETAIL3" and the other kinds the
    // default "WZ_DETAIL1".
    const QString& name = editorKind(kindOf(header)).lineForm;
    return VoucherLineForm(context, name, request, header, line, LineSigns::BySide).run();
}

std::optional<CATRDtl> WZ_DETAIL4(Context& context, const CATRHdr& header, const CATRDtl& line)
{
    const bool isClosed = voucherState(context.db(), header).isClosed();
    const bool isStored = context.db().find<CATRDtl>(line.SiteID, line.CATRSys, line.CA_DetSys).has_value();
    // A closed voucher takes no new line, and there is nothing stored to show. An empty result
    // thus also means that no form was opened.
    if (isClosed && !isStored)
        return std::nullopt;
    // Closed and stored gives View, open and stored gives Change, open and not stored gives
    // Insert.
    const Request request = isClosed ? Request::View : isStored ? Request::Change : Request::Insert;
    return VoucherLineForm(context, "WZ_DETAIL4", request, header, line, LineSigns::AsEntered).run();
}

void WZ_COSTCENTER(Context& context, const CATRDtl& line, bool onlyShown)
{
    // The splits object is a temporary that lives until allocateLine() returns, so nothing may
    // keep a reference to it beyond that.
    allocateLine(context, VoucherSplits(context.db(), line, onlyShown));
}

} // namespace vanto
