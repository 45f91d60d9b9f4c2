/*
 * Looks a procedure name up in a fixed table and shows the module and document listed there, with
 * the caller's number, in a window that can only be closed. The table is the full list of accepted
 * names: any other name throws before a window is made.
 */
#include "suite/other_modules.h"

#include "ui/translator.h"
#include "ui/window.h"

namespace suite {
namespace {

struct OtherForm {
    // The key of the lookup, compared exactly and with regard to case. It has to be unique, since
    // the search stops at the first match.
    const char* procedure;
    // This and the document are the source texts that are handed to the translator, so a change of
    // wording here also changes what it is asked for.
    const char* module;
    const char* document;
};

constexpr OtherForm otherForms[] = {
    {"FRECEIPT", "Inventory Purchase", "Goods Receipt"},
    {"FRECEIPTRETURN", "Inventory Purchase", "Purchase Return"},
    {"FSHIPMENT", "Inventory Sales", "Shipment"},
    {"FSHIPMENTCUST", "Inventory Sales", "Shipment by Customer"},
    {"FSALESRETURN", "Inventory Sales", "Sales Return"},
    {"FADJUSTDB2", "Inventory Adjustment", "Debit Adjustment"},
    {"FADJUSTCR2", "Inventory Adjustment", "Credit Adjustment"},
    {"FLOCTRANSFER", "Inventory Adjustment", "Location Transfer"},
    {"FROTRANSFER", "Inventory Adjustment", "Request Order Transfer"},
    {"FRORECEIPT", "Inventory Adjustment", "Request Order Receipt"},
    {"FPRODUCTION", "Inventory Production", "Production"},
    {"FARINVOICE", "Receivables", "Sales Invoice"},
    {"FSALESINVOICERETURN", "Receivables", "Sales Invoice Return"},
    {"FDEBITNOTE", "Receivables", "Debit Note"},
    {"FCREDITNOTE", "Receivables", "Credit Note"},
    {"FARPAYMENT", "Receivables", "Customer Payment"},
    {"FAPPURCHASEINVOICE", "Payables", "Purchase Invoice"},
    {"FPURCHASEINVOICERETURN", "Payables", "Purchase Invoice Return"},
    {"FAPDEBITNOTE", "Payables", "Debit Note"},
    {"FAPCREDITNOTE", "Payables", "Credit Note"},
    {"FAPPAYMENT", "Payables", "Supplier Payment"},
    {"FTFAADDITION", "Fixed Assets", "Asset Addition"},
    {"FTFADISPOSAL", "Fixed Assets", "Asset Disposal"},
    {"FTFADEBITADJUSTMENT", "Fixed Assets", "Debit Adjustment"},
    {"FTFACREDITADJUSTMENT", "Fixed Assets", "Credit Adjustment"},
};

} // namespace

void showOtherModuleForm(Context& context, const QString& procedure, const QString& documentNumber)
{
    // The projection makes a QString of each name, so texts are compared and not pointers.
    const auto* form = std::ranges::find(otherForms, procedure,
                                         [](const OtherForm& each) { return QString(each.procedure); });
    // This must come before the first use of form, which points past the table when nothing was
    // found.
    if (form == std::end(otherForms))
        throw std::logic_error("No module has the form " + procedure.toStdString());

    ui::Window window(context, procedure, form->document);
    // The inner lambda captures the text by value, because the parameter it comes from is gone
    // once this call returns, while the label may ask for its text later.
    const auto shown = [&](const QString& text) -> ui::Label& {
        return window.display([text] { return text; }, "@s30");
    };
    // The module and the document are named in the user's language; the number is data.
    const auto named = [&](const QString& text) -> ui::Label& {
        // The translation is done inside the inner lambda, so it happens whenever the label asks
        // and not once while the window is built.
        return window.display([text] { return ui::translated(text); }, "@s30");
    };
    window.setBody(
        ui::Stack{ui::Fields{{"Module:", named(form->module)},
                             {"Document:", named(form->document)},
                             {"No:", shown(documentNumber)}},
                  window.paragraph("This module is not installed, so its document cannot be shown.")});
    window.setButtons({}, window.closeButton("Close").byDefault());
    window.run();
}

} // namespace suite
