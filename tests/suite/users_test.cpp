/*
 * Checks logins, passwords, rights and sign-on against a real database on both engines. The
 * fixture adds a supervisor and an ordinary clerk with the same password, and each test starts
 * from those two. Several tests remove or change a user and then look at what is left: who can
 * still sign in, which rights remain and which entity a sign-on leads to.
 */
#include "books/company/new_company.h"
#include "books/schema/schema.h"
#include "suite/rights.h"
#include "suite/settings.h"
#include "suite/sign_on.h"
#include "suite/users.h"
#include "support/matchers.h"
#include "support/scratch_database.h"

namespace suite {
namespace {

using support::errorOf;
using support::Says;

class Users : public support::OnBothEngines {
protected:
    Users()
    {
        // Must come before the first addUser, which already hashes a password.
        useCheapPasswordHashes();
        // The blanks and small letters are deliberate input: the other tests find this user as
        // BOSS.
        boss = addUser(db, {.LoginID = " boss ", .SecurityLevel = 3}, "open sesame");
        clerk = addUser(db, {.LoginID = "CLERK"}, "open sesame");
    }

    support::ScratchDatabase scratch{engine(), books::schema()};
    db::Database& db = *scratch;
    KXUser boss;
    KXUser clerk;
};
ON_BOTH_ENGINES(Users);

TEST_P(Users, OnlyTheirOwnPasswordLetsThemIn)
{
    EXPECT_TRUE(db.reread(boss).PasswordHash.startsWith("$argon2id$"));
    // Both have the same password, so equal hashes would mean that the salt is missing.
    EXPECT_NE(boss.PasswordHash, clerk.PasswordHash);
    EXPECT_TRUE(verify(db, "Boss", "open sesame"));
    // The login may be typed in any case, but the password must match exactly, down to a trailing
    // blank.
    for (const char* wrong : {"", "Open sesame", "open sesame "})
        EXPECT_FALSE(verify(db, "BOSS", wrong));
    EXPECT_FALSE(verify(db, "NOBODY", "open sesame"));

    setPassword(db, "BOSS", "new");
    EXPECT_FALSE(verify(db, "BOSS", "open sesame"));
    EXPECT_THAT(errorOf([&] { setPassword(db, "BOSS", ""); }), Says("empty"));
    EXPECT_TRUE(verify(db, "BOSS", "new"));
}

TEST_P(Users, TheLastSupervisorStays)
{
    KXUser demoted = boss;
    demoted.SecurityLevel = 1;
    EXPECT_THAT(errorOf([&] { changeUser(db, boss, demoted); }), Says("last supervisor"));
    EXPECT_THAT(errorOf([&] { removeUser(db, "BOSS"); }), Says("last supervisor"));

    // With a second supervisor in place, the removal refused above goes through.
    addUser(db, {.LoginID = "DEPUTY", .SecurityLevel = 3}, "x");
    removeUser(db, "BOSS");
    EXPECT_FALSE(verify(db, "BOSS", "open sesame"));
}

TEST_P(Users, AnApproverStaysAndAnyoneElseLeavesTheirListsBehind)
{
    books::createCompany(db, {"PT Contoh", "IDR", "USD", 15'500, QDate(2017, 1, 1), "CLERK"});
    EXPECT_THAT(errorOf([&] { removeUser(db, "CLERK"); }), Says("approves in the approval set STD"));

    // Hands the approval to BOSS directly in the table, so that nothing but the user lists still
    // ties CLERK to the company.
    db.execute("UPDATE KXApprovalSetUsers SET LoginID = 'BOSS'");
    removeUser(db, "CLERK");
    EXPECT_FALSE(db.exists("SELECT 1 FROM GLBatchUsers") || db.exists("SELECT 1 FROM GLJournalTypeUsers"));
}

TEST_P(Users, RightsStartFromTheLevelAndKeepTheBitsOfLongerLists)
{
    EXPECT_EQ(rightsOf(db, "CLERK", "TGLType"), 0u);
    EXPECT_EQ(rightsOf(db, "BOSS", "TGLType"), ~0u);
    // Even a supervisor starts without the bit of value 32 on this one.
    EXPECT_EQ(rightsOf(db, "BOSS", "TBudgetJournalHdr"), ~32u);

    storeRights(db, "CLERK", "TGLType", "Access|Insert||Print", 0b1011);
    // The names say which bits a list knows. Here bits 0 and 1 are named: 0 is set and 1 cleared.
    // Bit 2 has no name, so its 1 is ignored, and bit 3 keeps what the longer list stored. 0b1011
    // thus becomes 0b1001.
    storeRights(db, "CLERK", "TGLType", "Access|Insert|||", 0b0101);
    EXPECT_EQ(rightsOf(db, "CLERK", "TGLType"), 0b1001u);
    // Nothing was stored for BOSS before, so the bits beyond the two names stay as the level gives
    // them: all set.
    storeRights(db, "BOSS", "TGLType", "Access|Insert", 0b01);
    EXPECT_EQ(rightsOf(db, signOn(db, "boss"), "TGLType"), ~0b10u);

    addUser(db, {.LoginID = "TEMP"}, "x");
    storeRights(db, "TEMP", "Currencies", "Access", 1);
    copyRights(db, "CLERK", "TEMP");
    EXPECT_EQ(rightsOf(db, "TEMP", "TGLType"), 0b1001u);
    // Copying replaces the rights TEMP had; it does not add to them.
    EXPECT_EQ(rightsOf(db, "TEMP", "Currencies"), 0u);

    copyRights(db, "BOSS", "TEMP");
    // No Currencies rights were stored for BOSS, so the copy must also carry over what comes from
    // the level alone.
    EXPECT_EQ(rightsOf(db, "TEMP", "Currencies"), 0b11111u);

    // A later user of the same name must not inherit the rights of the removed one.
    removeUser(db, "TEMP");
    addUser(db, {.LoginID = "TEMP"}, "x");
    EXPECT_EQ(rightsOf(db, "TEMP", "TGLType"), 0u);
}

TEST_P(Users, SignOnReturnsToTheLastPlaceWhileItIsPermitted)
{
    books::createCompany(db, {"PT Contoh", "IDR", "USD", 15'500, QDate(2017, 1, 1), "BOSS"});
    db.insert(books::KXEntity{"Ü2"});
    Login login = signOn(db, "CLERK");
    EXPECT_EQ(login.CurrentEntityID, "01");
    EXPECT_EQ(login.Ccy2, "USD");

    login.CurrentEntityID = "Ü2";
    login.CurrentPeriod = 5;
    rememberPlace(db, login);
    EXPECT_EQ(signOn(db, "CLERK").CurrentEntityID, "Ü2");
    EXPECT_EQ(signOn(db, "CLERK").CurrentPeriod, 5);
    EXPECT_EQ(signOn(db, "BOSS").CurrentEntityID, "01");

    KXUser limited = clerk;
    // This limit shuts out the remembered Ü2, so the sign-on falls back to 01.
    limited.Entity2 = "09";
    changeUser(db, clerk, limited);
    EXPECT_EQ(signOn(db, "CLERK").CurrentEntityID, "01");
}

TEST_P(Users, TheListedEntitiesCountOnlyWhileTheSettingIsOne)
{
    setLoginEntities(db, "CLERK", {"01"});
    const Login login{.CurrentLogin = "CLERK"};
    // At "0" every entity passes, at "1" the listed one alone, and at "2" not even that one.
    for (const auto& [setting, listed, other] :
         {std::tuple{"0", true, true}, {"1", true, false}, {"2", false, false}}) {
        SETCONFIG(db, "RUV_CounterAcc_UserLimited", setting);
        EXPECT_EQ(ISUSERVALIDENTITY(db, login, "01"), listed) << setting;
        EXPECT_EQ(ISUSERVALIDENTITY(db, login, "02"), other) << setting;
    }
}

} // namespace
} // namespace suite
