/*
 * Prepares each window test with a fixed clock, four users who share one password, and SUPER
 * signed on, and gives rights to a login on request.
 */
#include "driver/window_test.h"

#include "core/clock.h"
#include "suite/rights.h"
#include "suite/users.h"

namespace driver {

db::Engine windowEngine()
{
    return qEnvironmentVariableIsSet("TARNE_WINDOWS_ON_POSTGRES") ? db::Engine::PostgreSQL
                                                                  : db::Engine::SQLite;
}

WindowTest::WindowTest()
{
    core::setClock(QDateTime(QDate(2017, 3, 15), QTime(10, 0)));
    db().transact([this] {
        for (const QString login : {"SUPER", "ANI", "BUDI", "CLERK"}) {
            books::KXUser added;
            added.LoginID = login;
            added.Name = login.front() + login.mid(1).toLower();
            added.SecurityLevel = login == "SUPER" ? 3 : 1;
            suite::addUser(db(), added, "secret");
        }
    });
    // Comes after the transaction, since the windows' own connection sees the users only once they
    // are committed.
    signOn("SUPER");
}

WindowTest::~WindowTest()
{
    core::setClock(std::nullopt);
}

User& WindowTest::signOn(const QString& login)
{
    return user.signOn(scratch_.location(), login).changeLogin([](suite::Login& signedOn) {
        signedOn.CurrentSiteID = "HQ";
        signedOn.CurrentPeriod = support::Company::march2017;
    });
}

void WindowTest::grant(const QString& login, const QString& accessName, const QString& rightsList,
                       const std::optional<QStringList>& granted)
{
    const QStringList rights = rightsList.split('|');
    std::uint32_t bits = 0;
    // For "A|B|C" with A and C granted the bits are 1 + 4 = 5; without a list of granted rights
    // they are 7, and with an empty one 0. A list can hold at most 32 rights.
    for (int position = 0; position < rights.size(); ++position)
        bits |= !granted || granted->contains(rights[position]) ? 1U << position : 0U;
    suite::storeRights(db(), login, accessName, rightsList, bits);
}

} // namespace driver
