#include "vanto/setup/entity_list.h"

#include "suite/reports/printing.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/setup/entity_form.h"
#include "vanto/setup/entity_setup.h"

namespace vanto {

std::optional<KXEntity> browseEntities(Context& context, Request request)
{
    Browse<KXEntity> window(context, "TKXEntities", "Entities", request);
    window.setRights("Access|Insert|Change|Delete|Print");
    List<KXEntity>& list = window.rows();
    list.column("Entity ID", &KXEntity::EntityID).sortTitle("ID");
    list.column("Description", &KXEntity::Description);
    list.savesLayout().where(inEntityRange(context.login()));

    const Edits edits = window.editedBy(
        [&context](Request edit, const KXEntity& entity) { return editEntity(context, edit, entity); });
    const Rule editsEntity = [&] { return !list.isEmpty() && request != Request::View; };
    window.setCommands(Row{
        edits.needRights(WhenMissing::Disable),
        window.action("Company Info").enabledWhen(editsEntity).does([&] {
            editCompanyInfo(context, Request::Change, list.highlighted().EntityID);
        }),
        window.action("Entity Setup").enabledWhen(editsEntity).does([&] {
            openEntitySetupBeside(context, list.highlighted().EntityID);
        }),
        printButton(window, "5510039", "Master Entity Account").needs("Print", WhenMissing::Hide),
    });
    return window.run();
}

} // namespace vanto
