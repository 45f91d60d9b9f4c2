#include "vanto/setup/setup_record.h"

#include "books/records/rates.h"

namespace vanto {

std::optional<KXSetup> editSetup(Context& context)
{
    const auto stored = context.db().first<KXSetup>();
    Form<KXSetup> form(context, "UpdateKXSetup", stored ? Request::Change : Request::Insert,
                       stored.value_or(KXSetup{.ID = 1}));
    form.setRights("Access|OK", "KXSetup");
    form.setTitles("Adding a KXSetup Record", "Changing a KXSetup Record");
    const auto currencies = [&context] {
        return choicesOf(context.db().all<KXCurrency>(), &KXCurrency::CurrencyID, &KXCurrency::CurrencyID);
    };
    form.setBody(Fields{
        {"Currency &1:", form.dropList(form.record().Currency1, currencies)},
        {"Currency &2:", form.dropList(form.record().Currency2, currencies)},
    });
    form.setButtons({}, Row{form.okButton().needs("OK", WhenMissing::Disable), form.cancelButton()});
    return form.run();
}

std::optional<KXSetup> browseSetup(Context& context, Request request)
{
    Browse<KXSetup> window(context, "BrowseKXSetup", "Browse the KXSetup File", request);
    window.setRights("Access|Insert|Change|Delete");
    List<KXSetup>& list = window.rows();
    list.column("ID", &KXSetup::ID);
    list.column("Currency 1", &KXSetup::Currency1);
    list.column("Currency 2", &KXSetup::Currency2);
    list.column("Column 4", &KXSetup::COAFORMAT, "@s10");
    list.column("Column 5", &KXSetup::COLUMN_5);
    list.height(4);
    // The row is never deleted: all three commands open the same form.
    const Edits edits = window.editedBy([&context](Request, const KXSetup&) { editSetup(context); });
    edits.needRights(WhenMissing::Disable);
    window.setPlain(request == Request::View ? Item{} : Item(edits));
    return window.run();
}

} // namespace vanto
