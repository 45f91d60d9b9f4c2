#pragma once

#include "books/schema/schema.h"
#include "driver/user.h"
#include "support/company.h"
#include "support/matchers.h"
#include "support/scratch_database.h"

namespace driver {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The engine that window tests run on: SQLite, or PostgreSQL where TARNE_WINDOWS_ON_POSTGRES is set.
db::Engine windowEngine();

/// The fixture of window tests: support::Company with its four logins as users, and SUPER signed on in site
/// HQ, entity 01 and period 3. Today is 15 March 2017. SUPER is the supervisor; the others have no right
/// until it is granted.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    /// The test's own connection. The windows have another.
    db::Database& db() const { return *scratch_; }
    /// Only while no window is open.
    User& signOn(const QString& login);
    /// Gives the login exactly the rights of the list that are named in `granted`, or all of them.
    void grant(const QString& login, const QString& accessName, const QString& rightsList,
               const std::optional<QStringList>& granted = {});

private:
    support::ScratchDatabase scratch_{windowEngine(), books::schema()};

protected:
    support::Company company{*scratch_};
    User user;
};

} // namespace driver
