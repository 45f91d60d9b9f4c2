/*
 * Changes the login context that the rest of the program works in: user, period, entity, site and
 * language. Commands edit the context's login in place and then store the choice under that login,
 * so it is there at a later sign-on. The language is a preference of the login, which is why it is
 * applied again after each sign-on. A cancelled dialog or lookup leaves the context as it was.
 */
#include "app/session_commands.h"

#include "app/command_line.h"
#include "app/translation_block.h"
#include "books/company/calendar.h"
#include "suite/masters/new_password.h"
#include "suite/settings.h"
#include "suite/sign_on.h"
#include "suite/users.h"
#include "suite/windows.h"
#include "ui/translator.h"
#include "vanto/frame/exports.h"

namespace app {
namespace {

using books::KXEntity;
using books::KXPeriod;
using books::KXSite;
using namespace suite::vocabulary;

// A login without a stored choice gets English. The name and the section must equal those that
// setLanguage writes, or the choice would be stored but not found.
QString languageOf(Context& context)
{
    return suite::GETPRESERVED(context.db(), context.login().CurrentLogin, "Language", "English", "Sign-on");
}

void applyLanguage(Context& context)
{
    // Clearing comes first because English adds nothing: without it, a change from Indonesian to
    // English would leave the old translations in force.
    ui::clearTranslations();
    if (languageOf(context) == "Indonesian") {
        ui::addTranslations(translationBlock());
        vanto::VANTOTRANSLATOR();
    }
}

/// Runs a lookup that starts on the login's present value, and makes the picked row's key the new one.
template <class R, class Key>
void moveTo(Context& context, Browse<R>& lookup, Key R::*key, Key& current)
{
    // Only the key is filled in, which is what the lookup needs to find the row to start on.
    R present;
    present.*key = current;
    lookup.rows().highlight(present);
    lookup.setBody(lookup.rows());
    lookup.exitButton().text("Cancel");
    if (const auto picked = lookup.run()) {
        // The assignment must precede rememberPlace, which is given the whole login and would
        // otherwise store the old place. A lookup left without a pick does neither.
        current = (*picked).*key;
        suite::rememberPlace(context.db(), context.login());
    }
}

} // namespace

bool askSignOn(Context& context)
{
    QString login;
    QString password;
    Dialog dialog(context, "SignOn", "Sign On");
    dialog.setBody(Fields{{"Login ID:", dialog.entry(login).width(12).upperCase().required()},
                          {"Password:", dialog.entry(password).secret()}});
    dialog.onOk([&] {
        // The exchange empties the field's variable before the check, so a refused password has to
        // be typed anew. The sign-on below makes no test of its own and relies on refuse leaving
        // this handler.
        if (!suite::verify(context.db(), login, std::exchange(password, {})))
            dialog.refuse(password, Message{"The login or the password is wrong.", "Sign On", Icon::Stop});
        signOnAs(context, login);
    });
    if (dialog.run() != Response::Completed)
        return false;
    // Reached only after a completed sign-on, so windows opened for the previous user are closed,
    // while cancelling keeps them.
    ui::Window::closeAllBeside();
    return true;
}

void signOnAs(Context& context, const QString& login)
{
    // The login has to be replaced before the language is applied, because the preference is
    // looked up under the context's current login.
    context.login() = suite::signOn(context.db(), login);
    applyLanguage(context);
}

void changePeriod(Context& context)
{
    Browse<KXPeriod> lookup(context, "ChangePeriod", "Change Period", Request::Select);
    lookup.rows().column("Period ID", &KXPeriod::PeriodID, "@n_4");
    lookup.rows().column("Description", &KXPeriod::Description);
    lookup.rows().column("Start Date", &KXPeriod::StartDate);
    lookup.rows().column("End Date", &KXPeriod::EndDate);
    lookup.rows().column(
        "Status", [](const KXPeriod& period) { return ui::translated(books::statusName(period.GLStatus)); },
        "@s18");
    moveTo(context, lookup, &KXPeriod::PeriodID, context.login().CurrentPeriod);
}

void changeEntity(Context& context)
{
    suite::Login& login = context.login();
    Browse<KXEntity> lookup(context, "ChangeEntity", "Change Entity", Request::Select);
    lookup.rows().column("Entity ID", &KXEntity::EntityID);
    lookup.rows().column("Description", &KXEntity::Description);
    // The lookup offers only entities within the login's own range, both ends included. With 01 to
    // 03 the user can't pick 04 here. The site lookup is bounded in the same way, the period
    // lookup is not.
    lookup.rows().where(db::between(&KXEntity::EntityID, login.Entity1, login.Entity2)).height(8);
    moveTo(context, lookup, &KXEntity::EntityID, login.CurrentEntityID);
}

void changeSite(Context& context)
{
    suite::Login& login = context.login();
    Browse<KXSite> lookup(context, "ChangeSite", "Change Site ID", Request::Select);
    lookup.rows().column("Site ID", &KXSite::SiteID);
    lookup.rows().column("Description", &KXSite::Description);
    lookup.rows().where(db::between(&KXSite::SiteID, login.SiteID1, login.SiteID2)).height(8);
    moveTo(context, lookup, &KXSite::SiteID, login.CurrentSiteID);
}

void changePassword(Context& context)
{
    const QString login = context.login().CurrentLogin;
    QString present;
    suite::NewPassword wanted;
    Dialog dialog(context, "ChangePassword", "Change Password");
    Fields fields{{"Present Password:", dialog.entry(present).secret().required()}};
    wanted.addTo(dialog, fields, "New Password:");
    dialog.setBody(fields);
    dialog.onOk([&] {
        // The present password is checked against the login that is signed on, and only then is
        // the new one stored. As at sign-on, refuse must leave the handler before the password is
        // set.
        if (!suite::verify(context.db(), login, present))
            dialog.refuse(present, warning("The present password is wrong."));
        suite::setPassword(context.db(), login, wanted.text());
    });
    if (dialog.run() == Response::Completed)
        tell(information("Your password has been changed."));
}

void setLanguage(Context& context)
{
    QString language = languageOf(context);
    Dialog dialog(context, "SetLanguage", "Set Language");
    // The first word of each pair is what gets stored, and applyLanguage compares with it.
    // Changing "Indonesian" here alone would leave the program in English.
    dialog.setBody(
        dialog.radios(language, {{"English", "English"}, {"Indonesian", "Bahasa Indonesia"}}, Direction::Down)
            .named("Language"));
    dialog.onOk([&] {
        suite::SETPRESERVED(context.db(), context.login().CurrentLogin, "Language", language, "Sign-on");
    });
    if (dialog.run() == Response::Completed)
        applyLanguage(context);
}

void showAbout(Context& context)
{
    tell({versionText() + "|A general ledger for companies with several entities and sites.||Books: " +
              context.db().location().displayName(),
          "About Tarne", Icon::Information});
}

} // namespace app
