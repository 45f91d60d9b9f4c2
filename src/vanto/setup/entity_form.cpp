/*
 * Edits an entity with its special and inter-entity accounts, and in a separate form the company
 * details of an entity. One class serves four variants, which differ in their names, in entering
 * accounts by id or by code, and in being lite or not; editEntity picks the variant by its kind. A
 * new entity is added through addEntity, and its tab of inter-entity accounts stays disabled until
 * then.
 */
#include "vanto/setup/entity_form.h"

#include "books/accounts/chart.h"
#include "books/company/entities.h"
#include "vanto/setup/inter_entity.h"

namespace vanto {
namespace {

// What sets one form apart from another. `accessName` is the name its rights are looked up under,
// which for the lite forms is spelled differently from `name`.
struct Variant {
    const char* name;
    const char* accessName;
    AccountsBy accountsBy;
    bool isLite;
};

/// In the order of EntityFormKind.
constexpr Variant variants[] = {
    {"fKXEntity", "fKXEntity", AccountsBy::Id, false},
    {"fKXEntity2", "fKXEntity2", AccountsBy::Code, false},
    {"fKXEntity_COAID_LITE", "fkxentity_coaid_LITE", AccountsBy::Id, true},
    {"fKXEntity_Code_LITE", "fkxentity_code_LITE", AccountsBy::Code, true},
};

class EntityForm : public Form<KXEntity> {
public:
    EntityForm(Context& context, Request request, const KXEntity& entity, const Variant& variant)
        : Form(context, variant.name, request, entity), variant_(variant)
    {
        setRights("Access|Insert|Change|Delete", variant.accessName);
        // The id can be typed only for a new entity, because the inter-entity accounts are found
        // by it.
        Fields fields{
            {"Entity ID:", entry(record().EntityID).required().enabledWhen([this] { return isNew(); })},
            {"Description:", entry(record().Description)},
        };
        // The lite forms show the same special accounts except FAGAINLOSS.
        for (const auto& [prompt, member] : specialAccounts) {
            if (!variant.isLite || member != &KXEntity::FAGAINLOSS)
                fields.add(prompt, accountRow(member));
        }
        setBody(tabs({
            tab("&ID", fields),
            tab(variant.accountsBy == AccountsBy::Id ? "Inte&r-entity accounts" : "Inte&rentity accounts",
                interEntityList(*this, context, stored().EntityID, variant.accountsBy))
                .enabledWhen([this] { return !isNew(); }),
        }));
        setButtons({}, Row{okButton(), cancelButton()});
    }

private:
    // `member` points to the account in the record, so one function serves every special account.
    // By id, the row shows the entry with the account's code beside it, lite or not. By code, a
    // lite form shows the entry alone and the other form the whole field.
    Item accountRow(int KXEntity::*member)
    {
        const AccountField field =
            entityAccountField(*this, record().*member, variant_.accountsBy, record().EntityID);
        field.accepts(isEntityAccount);
        if (member == &KXEntity::ROUND_ACC)
            field.opensNoSelectorAtOk();
        if (variant_.accountsBy == AccountsBy::Id)
            return Row{field.entry(), field.codeNote()};
        // Both branches are turned into Item because a conditional expression needs one common
        // type.
        return variant_.isLite ? Item(field.entry()) : Item(field);
    }

    void store() override
    {
        if (isStored())
            Form::store();
        else
            addEntity(db(), record());
    }

    // Refers to an element of `variants`, which lives as long as the program and so outlasts the
    // form.
    const Variant& variant_;
};

} // namespace

// An insert starts from an empty entity, whatever the caller passed.
std::optional<KXEntity> editEntity(Context& context, Request request, const KXEntity& entity,
                                   EntityFormKind kind)
{
    return EntityForm(context, request, request == Request::Insert ? KXEntity{} : entity,
                      variants[static_cast<int>(kind)])
        .run();
}

// Opens the first entity for changing, or the form for a new one when there is none yet.
std::optional<KXEntity> editFirstEntity(Context& context, EntityFormKind kind)
{
    const auto first = context.db().first<KXEntity>();
    return editEntity(context, first ? Request::Change : Request::Insert, first.value_or(KXEntity{}), kind);
}

std::optional<KXCompanyInfo> editCompanyInfo(Context& context, Request request, const QString& entity)
{
    // Anything but a view becomes a change, since ensureCompanyInfo supplies the record to work
    // on. It is not called for a view, which therefore gets a record holding just the entity's id.
    const bool views = request == Request::View;
    Form<KXCompanyInfo> form(context, "fKXCompanyInfo", views ? Request::View : Request::Change,
                             views ? KXCompanyInfo{entity} : ensureCompanyInfo(context.db(), entity));
    form.setTitle("Update Records...");
    form.setHistoryKey("Ctrl+H");
    KXCompanyInfo& info = form.record();
    // The name serves as both the stored value and the text shown, so COUNTRY holds a name and not
    // a code.
    const auto countries = [&context] {
        return choicesOf(context.db().all<KXCountry>(), &KXCountry::NAME_, &KXCountry::NAME_);
    };
    form.setBody(Row{
        Fields{
            {"Entity ID:", form.display(info.ENTITYID, "@s10")},
            {"Company Name:", form.entry(info.COMPANYNAME)},
            {"Company Description:", form.textBox(info.COMPANYDESC)},
            {"Company Address:", form.entry(info.COMPANYADDRESS)},
            {"City:", form.entry(info.CITY)},
            {"State:", form.entry(info.STATE)},
            {"Country:", form.dropList(info.COUNTRY, countries)},
            {"Post Code:", form.entry(info.POSTCODE)},
        },
        Fields{
            {"Phone:", form.entry(info.PHONE)},
            {"Fax:", form.entry(info.FAX)},
            {"Email:", form.entry(info.EMAIL)},
            {"Website:", form.entry(info.WEBSITE)},
            {"Work Sector:", form.entry(info.WORKSECTOR)},
            {"Year Founded:", form.entry(info.YEARFOUNDED)},
            {"Tax ID:", form.entry(info.TAXID)},
            {"Tax Address:", form.textBox(info.TAXADDRESS)},
        },
    });
    return form.run();
}

} // namespace vanto
