#include "suite/users.h"

#include "books/records/company.h"
#include "suite/masters/masters.h"
#include "suite/masters/new_password.h"
#include "suite/masters/rights_grid.h"
#include "suite/rights.h"
#include "suite/windows.h"
#include "ui/translator.h"

namespace suite {
namespace {

using books::KXEntity;
using books::KXSite;
using namespace vocabulary;

class UserForm : public Form<KXUser> {
public:
    // The base class is built first, so record() can already give the login whose entities are
    // loaded. The tabs are built in the body because they use entities_ and password_.
    UserForm(Context& context, Request request, KXUser user)
        : Form(context, "fKXUser", request, std::move(user)), entities_(loginEntities(db(), record().LoginID))
    {
        setBody(tabs({tab("&General", general()), tab("&Sites and Entities", ranges())}));
    }

private:
    Item general()
    {
        KXUser& user = record();
        Fields fields{
            {"Login ID:", entry(user.LoginID).upperCase().required().readOnly([this] { return !isNew(); })},
            {"Name:", entry(user.Name)},
            {"Group:", entry(user.UserGroup)},
            {"Level:",
             dropList(user.SecurityLevel, {{1, "Operator"}, {KXUser::supervisorLevel, "Supervisor"}})}};
        // A new user must get a password. For a stored one the entries may stay empty, which store
        // takes as no change.
        password_.addTo(*this, fields, isNew() ? "Password:" : "New Password:", !isNew());
        return Stack{fields, stretch};
    }

    Item ranges()
    {
        KXUser& user = record();
        // Takes the choices by value, since it puts the open end in front and the same list serves
        // both the From and the To field. The open end is stored as an empty text.
        const auto bound = [this](QString& variable, Choices choices, const char* open) -> Field& {
            choices.insert(choices.begin(), {QString(), open});
            return dropList(variable, choices);
        };
        const Choices sites = choicesOf(db().all<KXSite>(), &KXSite::SiteID, &KXSite::SiteID);
        const Choices entities = choicesOf(db().all<KXEntity>(), &KXEntity::EntityID, &KXEntity::EntityID);
        return Stack{
            Fields{{"From Site:", bound(user.SiteID1, sites, "(the first)")},
                   {"To Site:", bound(user.SiteID2, sites, "(the last)")},
                   {"From Entity:", bound(user.Entity1, entities, "(the first)")},
                   {"To Entity:", bound(user.Entity2, entities, "(the last)")}},
            checkBox("May &type a journal's entity", user.EnterEntity),
            paragraph(
                "While Settings limit accounts by login, the user sees those of the ticked entities only."),
            listedEntities()};
    }

    Item listedEntities()
    {
        auto& list = this->list<KXEntity>();
        // The marks come from entities_ in memory, so a toggle shows before anything is stored.
        list.markColumn("Listed",
                        [this](const KXEntity& entity) { return entities_.contains(entity.EntityID); });
        list.column("Entity ID", &KXEntity::EntityID);
        list.column("Description", &KXEntity::Description, "@s30");
        Action& toggle = action("Tic&k or Untick").enabledWhen(list.hasRow()).does([this, &list] {
            // removeOne says whether the entity was there; if not, it is added. With A and B
            // listed, toggling A leaves B, and toggling it again gives B, A. This way an entity is
            // not listed twice by toggling.
            if (const QString entity = list.highlighted().EntityID; !entities_.removeOne(entity))
                entities_ << entity;
        });
        list.height(4).opens(toggle).onKey("Space", toggle);
        return Stack{list, Row{toggle}};
    }

    void store() override
    {
        if (isNew()) {
            // The record is replaced by the row that addUser returns, and the entities below are
            // stored under the login of that row.
            record() = addUser(db(), record(), password_.text());
        } else {
            changeUser(db(), stored(), record());
            // An empty entry keeps the old password.
            if (!password_.text().isEmpty())
                setPassword(db(), record().LoginID, password_.text());
        }
        // Comes last in both cases, because a new login has to exist before entities are stored
        // for it.
        setLoginEntities(db(), record().LoginID, entities_);
    }

    void checkDelete() override
    {
        // Compared with the login of this session, so a supervisor cannot remove the user they are
        // working as.
        if (record().LoginID == login().CurrentLogin)
            refuse(warning("You cannot delete the login that you are signed on with."));
    }

    void erase() override { removeUser(db(), stored().LoginID); }

    QStringList entities_;
    NewPassword password_;
};

void copyRightsTo(Context& context, const QString& login)
{
    std::vector<KXUser> others = users(context.db());
    // A login cannot be its own source, so the target is taken out of the choices.
    std::erase_if(others, [&](const KXUser& user) { return user.LoginID == login; });
    QString source;
    Dialog dialog(context, "CopyRights", "Copy Rights");
    dialog.setBody(Stack{
        Fields{
            {"Copy from:", dialog.dropList(source, choicesOf(others, &KXUser::LoginID, describe)).required()},
            {ui::inSense("To:", "destination"), dialog.display([&] { return login; }, "@s12")}},
        dialog.paragraph("This replaces the rights of the second login in every window. Its level stays.")});
    dialog.onOk([&] { copyRights(context.db(), source, login); });
    dialog.run();
}

QString rangeText(const QString& from, const QString& to)
{
    // Both ends open means no limit. This has to come before the comparison below, which would
    // take two empty texts as equal and show nothing.
    if (from.isEmpty() && to.isEmpty())
        return ui::translated("All");
    // A to A gives "A" and A to C gives "A … C". An open end leaves a blank that trimmed removes:
    // "A …" or "… C".
    return from == to ? from : QString(from + " … " + to).trimmed();
}

} // namespace

void browseUsers(Context& context)
{
    // Nobody else gets to see the list; admitsSupervisor has already told them why.
    if (!admitsSupervisor(context))
        return;
    Browse<KXUser> window(context, "TKXUser", "Users");
    auto& list = window.rows();
    list.column("Login ID", &KXUser::LoginID);
    list.column("Name", &KXUser::Name, "@s25");
    list.column("Group", &KXUser::UserGroup, "@s12");
    list.markColumn("Supervisor",
                    [](const KXUser& user) { return user.SecurityLevel == KXUser::supervisorLevel; });
    list.column(
        "Sites", [](const KXUser& user) { return rangeText(user.SiteID1, user.SiteID2); }, "@s12");
    list.column(
        "Entities", [](const KXUser& user) { return rangeText(user.Entity1, user.Entity2); }, "@s12");
    list.height(12);

    const Edits edits = window.editedBy([&](Request request, const KXUser& user) {
        // Asked again for each edit, because the level may have been changed in the database while
        // this window was open. An empty optional means that nothing was edited.
        return admitsSupervisor(context) ? UserForm(context, request, user).run() : std::nullopt;
    });
    // Makes a button that runs a command on the highlighted login. command is captured by value
    // because it is a parameter and is gone when the button is pressed; context and list outlive
    // the window's run.
    const auto onUser = [&](const char* text, void (*command)(Context&, const QString&)) -> Action& {
        return window.action(text).enabledWhen(list.hasRow()).does([&, command] {
            // browseRightsOf has no check before it shows its list, so this one decides who sees
            // it.
            if (admitsSupervisor(context))
                command(context, list.highlighted().LoginID);
        });
    };
    window.setCommands(Row{edits, onUser("&Rights", browseRightsOf), onUser("Cop&y Rights", copyRightsTo)});
    window.run();
}

} // namespace suite
