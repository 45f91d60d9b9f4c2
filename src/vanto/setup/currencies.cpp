/*
 * Shows the currencies in three windows for different uses: one to maintain them, one that can
 * also print them, and one that only selects. The first two edit through CurrencyForm, and all
 * three return the result of their window.
 */
#include "vanto/setup/currencies.h"

#include "suite/reports/printing.h"

namespace vanto {
namespace {

// Shared by the maintained list and the selector, so a column added here appears in both.
// listCurrencies names its own columns and leaves out Format Type.
void addAllColumns(List<KXCurrency>& list)
{
    list.column("Currency ID", &KXCurrency::CurrencyID).sortTitle("ID");
    list.column("Description", &KXCurrency::Description);
    list.column("Format Type", &KXCurrency::FormatType).sortTitle("Format");
    list.column("Local Symbol", &KXCurrency::LocalSymbol).sortTitle("Symbol");
}

} // namespace

CurrencyForm::CurrencyForm(Context& context, Request request, const KXCurrency& currency)
    : Form(context, "fKXCurrency", request, currency)
{
    setBody(Fields{
        {"Currency ID:", entry(record().CurrencyID).required()},
        {"Description:", entry(record().Description)},
        {"Format Type:", entry(record().FormatType)},
        {"Local Symbol:", entry(record().LocalSymbol)},
    });
}

std::optional<KXCurrency> browseCurrencies(Context& context, Request request)
{
    Browse<KXCurrency> window(context, "TKXCurrency", "Currencies", request);
    window.setRights("Access|Insert|Change|Delete");
    addAllColumns(window.rows());
    window.rows().savesLayout();
    // A missing right hides the button here, while listCurrencies leaves its editing buttons
    // visible but disabled.
    window.setCommands(window.editedIn<CurrencyForm>().needRights(WhenMissing::Hide));
    return window.run();
}

std::optional<KXCurrency> listCurrencies(Context& context, Request request)
{
    Browse<KXCurrency> window(context, "Currencies", "Currencies", request);
    window.setRights("Access|Insert|Change|Delete|Print");
    window.rows().column("Currency ID", &KXCurrency::CurrencyID);
    window.rows().column("Description", &KXCurrency::Description);
    window.rows().column("Local Symbol", &KXCurrency::LocalSymbol);
    window.setBody(window.rows());
    // The id must equal the one under which the Master Currency report is defined, since it is all
    // that links the button to it.
    window.setCommands(
        Row{window.editedIn<CurrencyForm>().needRights(WhenMissing::Disable),
            printButton(window, "5510021", "Master Currency").needs("Print", WhenMissing::Hide)});
    return window.run();
}

// Takes no request because it always selects, and it sets no editing commands.
std::optional<KXCurrency> selectCurrency(Context& context)
{
    Browse<KXCurrency> window(context, "SelectKXCurrency", "Select a KXCurrency Record", Request::Select);
    addAllColumns(window.rows());
    window.setPlain();
    return window.run();
}

} // namespace vanto
