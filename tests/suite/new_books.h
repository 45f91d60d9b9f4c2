#pragma once

#include "books/company/new_company.h"
#include "books/schema/schema.h"
#include "driver/user.h"
#include "suite/users.h"
#include "support/matchers.h"
#include "support/scratch_database.h"

namespace suite {

/// A company as the first start makes it, from January 2017, with the supervisor BOSS signed on and CLERK
/// without any right.
class NewBooks : public support::OnBothEngines {
protected:
    NewBooks()
    {
        addUser(db, {.LoginID = "BOSS", .SecurityLevel = 3}, "secret");
        addUser(db, {.LoginID = "CLERK", .Name = "Citra"}, "secret");
        books::createCompany(db, {"PT Contoh", "IDR", "USD", 15'500, QDate(2017, 1, 1), "BOSS"});
        user.signOn(scratch.location(), "BOSS");
    }

    support::ScratchDatabase scratch{engine(), books::schema()};
    db::Database& db = *scratch;
    driver::User user;
};

} // namespace suite
