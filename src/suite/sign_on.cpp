/*
 * Builds the login context from the database. signOn fills in the remembered site, entity and
 * period and passes them to refreshed, which replaces those that no longer exist or are not
 * permitted; rememberPlace stores them for the next time. In refreshed the user must be read
 * before the site and entity are chosen, because the permitted ranges come from the user, and the
 * period must be known before the cash settings, which may need its dates.
 */
#include "suite/sign_on.h"

#include "books/records/periods.h"
#include "books/records/rates.h"
#include "core/clock.h"
#include "suite/module_defaults.h"
#include "suite/settings.h"
#include "suite/users.h"

namespace suite {
namespace {

using books::KXEntity;
using books::KXPeriod;
using books::KXSite;

// Reading and writing share this section; with another text, the places kept so far would not be
// found.
const QString placeSection = "Sign-on";

void readUser(db::Database& db, Login& login)
{
    const auto user = db.get<KXUser>(login.CurrentLogin);
    login.CurrentName = user.Name;
    login.CurrentUserGroup = user.UserGroup;
    login.CurrentLevel = user.SecurityLevel;
    login.SiteID1 = user.SiteID1;
    // An empty upper limit means an open range. Passed on as it is, it would shut out every site,
    // since no id sorts before an empty text.
    login.SiteID2 = user.SiteID2.isEmpty() ? Login::openEnd : user.SiteID2;
    login.Entity1 = user.Entity1;
    login.Entity2 = user.Entity2.isEmpty() ? Login::openEnd : user.Entity2;
    login.EnterEntity = user.EnterEntity;
}

// Falls back to the first permitted record when the current one is gone or out of range, and to an
// empty id when nothing is permitted.
template <class R>
QString keptOrFirst(const QString& current, const std::vector<R>& permitted, QString R::*id)
{
    if (std::ranges::count(permitted, current, id) > 0)
        return current;
    return permitted.empty() ? QString() : permitted.front().*id;
}

/// The one asked for; else the last that has begun; else the first.
KXPeriod periodToWorkIn(db::Database& db, int wanted)
{
    // At a first sign-on nothing is remembered, and the empty text arrives here as 0.
    auto period = db.find<KXPeriod>(wanted);
    if (!period)
        period = db.first<KXPeriod>(db::Sql("StartDate <= ?", core::today()), "PeriodID DESC");
    return period ? *period : db.first<KXPeriod>().value_or(KXPeriod{});
}

void readCashSettings(db::Database& db, Login& login, const KXPeriod& period)
{
    login.CACurrentXRPeriod = configNumber(db, "Glo:CAcurrentXRPeriod");
    if (login.CACurrentXRPeriod == 0) {
        // Today is moved into the working period: for a period of 1 to 31 March, 15 April becomes
        // 31 March and 10 February becomes 1 March. The rates are then those of the period, even
        // when the user works in a past one.
        const QDate day = std::min(std::max(core::today(), period.StartDate), period.EndDate);
        const auto rates = db.first<books::KXXRPeriod>(db::Sql("Date1 <= ? AND Date2 >= ?", day, day));
        login.CACurrentXRPeriod = rates ? rates->XRPeriod : 0;
    }
    login.CAImmediateApprove = configNumber(db, "Glo:CAImmediateApprove") == 1;
    login.CACopyAllocation = configNumber(db, "Glo:CACopyAllocation") == 1;
    // Any number but 0 turns this on, while the settings around it need exactly 1.
    login.CANotCopy = configNumber(db, "Glo:CANotCopy") != 0;
    login.ReceiveCheck = configNumber(db, "Glo:ReceiveCheck") == 1;
    login.ChooseCustomerFirst = configNumber(db, "Glo:ChooseCustomerFirst") == 1;
    // The keys count from 1, so element 0 holds "Glo:ListID1".
    for (std::size_t i = 0; i < login.ListID.size(); ++i)
        login.ListID[i] = GETCONFIG(db, "Glo:ListID" + QString::number(i + 1));
}

} // namespace

Login signOn(db::Database& db, const QString& loginId)
{
    Login login;
    login.CurrentLogin = loginOf(loginId);
    const auto remembered = [&](const char* key) {
        return GETPRESERVED(db, login.CurrentLogin, key, {}, placeSection);
    };
    login.CurrentSiteID = remembered("Site");
    login.CurrentEntityID = remembered("Entity");
    login.CurrentPeriod = remembered("Period").toInt();
    // This happens only at sign-on, as refreshed leaves the defaults alone. The context holds just
    // the login and the remembered place by now, not yet the user's name, level or ranges.
    login.defaults = loadDefaults(db, login);
    return refreshed(db, login);
}

Login refreshed(db::Database& db, Login login)
{
    // The login is a copy, so if a read throws, the caller's context is unchanged.
    readUser(db, login);
    login.CurrentSiteID = keptOrFirst(login.CurrentSiteID, sitesInRange(db, login), &KXSite::SiteID);
    login.CurrentEntityID =
        keptOrFirst(login.CurrentEntityID, entitiesInRange(db, login), &KXEntity::EntityID);
    const KXPeriod period = periodToWorkIn(db, login.CurrentPeriod);
    login.CurrentPeriod = period.PeriodID;

    const auto setup = db.find<books::KXSetup>(1).value_or(books::KXSetup{});
    login.Ccy1 = setup.Currency1;
    login.Ccy2 = setup.Currency2;
    readCashSettings(db, login, period);
    return login;
}

void rememberPlace(db::Database& db, const Login& login)
{
    db.transact([&] {
        SETPRESERVED(db, login.CurrentLogin, "Site", login.CurrentSiteID, placeSection);
        SETPRESERVED(db, login.CurrentLogin, "Entity", login.CurrentEntityID, placeSection);
        SETPRESERVED(db, login.CurrentLogin, "Period", QString::number(login.CurrentPeriod), placeSection);
    });
}

std::vector<KXSite> sitesInRange(db::Database& db, const Login& login)
{
    return db.all<KXSite>(db::between(&KXSite::SiteID, login.SiteID1, login.SiteID2));
}

std::vector<KXEntity> entitiesInRange(db::Database& db, const Login& login)
{
    return db.all<KXEntity>(db::between(&KXEntity::EntityID, login.Entity1, login.Entity2));
}

} // namespace suite
