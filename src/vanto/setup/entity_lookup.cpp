#include "vanto/setup/entity_lookup.h"

#include "suite/sign_on.h"

namespace vanto {

std::optional<KXEntity> selectEntity(Context& context)
{
    Browse<KXEntity> window(context, "SelectKXEntity", "Select a KXEntity Record", Request::Select);
    List<KXEntity>& list = window.rows();
    list.column("Entity ID", &KXEntity::EntityID);
    list.column("Description", &KXEntity::Description);
    list.column("Tax ID", &KXEntity::TAXID);
    list.column("RE Account", &KXEntity::RE_ACCOUNT);
    list.column("LYRE Account", &KXEntity::LYRE_ACCOUNT);
    list.column("FX GL Account", &KXEntity::FX_GL_ACCOUNT);
    list.column("IC Account", &KXEntity::IC_ACCOUNT);
    // One tab, named for the key that orders the list. Its buttons are hidden: a double click or Enter
    // selects, and Esc closes.
    window.setBody(window.tabs({window.tab("KXE:KEY1", list)}));
    window.setButtons({}, {});
    return window.run();
}

Choices otherEntities(Context& context, const QString& entity)
{
    auto entities = suite::entitiesInRange(context.db(), context.login());
    std::erase_if(entities, [&](const KXEntity& other) { return other.EntityID == entity; });
    return choicesOf(entities, &KXEntity::EntityID, &KXEntity::EntityID);
}

} // namespace vanto
