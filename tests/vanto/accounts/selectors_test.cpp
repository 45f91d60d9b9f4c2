/*
 * Opens the account and cash flow selectors as a calling window would, and checks which rows each
 * offers and which buffer its choice fills. What a selector offers depends on the login's
 * entities, a setting, the entity buffer or the journal line being edited, so the tests set these
 * to differing values to tell them apart. Buffers are read on the window thread, where the
 * selectors fill them.
 */
#include "books/records/cash_flow.h"
#include "books/records/suite.h"
#include "vanto/accounts/accounts_fixture.h"

#include <QRegularExpression>

namespace {

using namespace driver;

class Selectors : public AccountsFixture {
protected:
    /// The codes offered among those that end so; the selector stays open.
    QString offered(const std::function<void()>& selector, const QString& number)
    {
        // The filter keeps rows whose code ends in the number, and the expression cuts each from
        // its first dot: for 1100, rows of 01.1100 and 02.1100 give "01 02".
        call(Request::Select, selector);
        return user.rows()
            .filter('.' + number + '|')
            .replaceInStrings(QRegularExpression("\\..*"), "")
            .join(' ');
    }
};

TEST_F(Selectors, EachKeepsToItsAccountsAndFillsItsOwnBuffer)
{
    // Blocking the account of entity 03 keeps it out even of the selectors that look past the
    // login's entity.
    company.change(company.account("Bank 03"), [](GLCOA& account) { account.Blocked = true; });
    limitToEntity("02");
    // The entity buffer says 01 while the login is limited to 02, so the last two selectors in the
    // table show that they follow the buffer.
    user.open([] { buffer<KXEntity>().EntityID = "01"; });
    const struct {
        std::function<void()> open;
        // The number of the GLCOA buffer that the choice fills. It need not match the digit in the
        // selector's name: SELECTGLCOA8 fills 4 and SELECTGLCOA9 fills 3.
        int buffer;
        const char* entities;
    } selectors[] = {
        {SELECTGLCOA, 0, "02"},
        {SELECTGLCOA_ID, 0, "02"},
        {SELECTGLCOA2, 2, "01 02"},
        {SELECTGLCOA5, 5, "02"},
        {SELECTGLCOA6, 6, "01 02"},
        {SELECTGLCOA7, 7, "01 02"},
        {SELECTGLCOA8, 4, "01 02"},
        {SELECTGLCOA9, 3, "01 02"},
        {[] { SELECTGLCOA_KXENTITY(0); }, 0, "01"},
        {[] { SELECTGLCOA2_KXENTITY(2); }, 2, "01"},
    };
    for (const auto& selector : selectors) {
        // Emptied first, so that a code left by an earlier selector cannot pass for this one's
        // choice.
        user.open([&] { buffer<GLCOA>(selector.buffer) = {}; });
        EXPECT_EQ(offered(selector.open, "1100"), selector.entities);
        // Takes the last entity offered: "01 02" gives 02.1100.
        const QString code = QString(selector.entities).right(2) + ".1100";
        user.doubleClick(code);
        EXPECT_EQ(onWindowThread([&] { return buffer<GLCOA>(selector.buffer).Code; }), code);
    }

    call(Request::Select, [] { SELECTGLCOA_KXENTITY(1); });
    EXPECT_THAT(user.column("Account Code"),
                ElementsAre("01.1900", "01.2900", "01.3100", "01.3200", "01.4900"));
    user.press("Exit");
    call(Request::Select, [] { SELECTGLCOA_KXENTITY(2); });
    EXPECT_THAT(user.rows(), IsEmpty());
}

TEST_F(Selectors, TheLoginsEntitiesCountOnlyWhileTheSettingIsOne)
{
    db().insert(LoginEntities{"SUPER", "02"});
    db().insert(LoginEntities{"ANI", "03"});
    // The first element names std::pair, from which the type of the list is deduced; the others
    // convert to it. Under setting 1 the row of ANI must not count for SUPER, and under 2 nothing
    // is offered.
    for (const auto& [setting, entities] : {std::pair{"0", "01 02 03"}, {"1", "02"}, {"2", ""}}) {
        suite::SETCONFIG(db(), "RUV_CounterAcc_UserLimited", setting);
        EXPECT_EQ(offered(SELECTGLCOA6, "1100"), entities);
        user.press("Exit");
    }
}

TEST_F(Selectors, ALinesSelectorSearchesItsCodeAndLeavesTheOpenHeaderAlone)
{
    const GLTRHdr stored = company.journal({{"Rent", "5"}, {"Bank", "-5"}});
    // This copy differs from the stored journal only in its entity, and it is not saved.
    GLTRHdr edited = stored;
    edited.EntityID = "03";
    // Returns a procedure that fills the line and header buffers just before it calls the
    // selector.
    const auto forLine = [&](int kind, int journal, const QString& code, const GLTRHdr& open) {
        return [=] {
            buffer<GLTRDtl>() = {.SiteID = "HQ", .GLTRSys = journal, .Code = code};
            buffer<GLTRHdr>() = open;
            SELECTGLCOA_LOCATOR(kind);
        };
    };
    call(Request::Select, forLine(0, stored.GLTRSys, "02.3", {}));
    EXPECT_THAT(user.column("Account Code"), ElementsAre("02.3000"));
    user.press("Exit");
    // With an empty header buffer the entity comes from the stored journal, 01. With the edited
    // header of the same journal in the buffer, its 03 goes before the stored value.
    EXPECT_EQ(offered(forLine(1, stored.GLTRSys, "", {}), "3100"), "01");
    user.press("Exit");
    EXPECT_EQ(offered(forLine(1, stored.GLTRSys, "", edited), "3100"), "03");
    user.press("Select");
    // The selector may look up the journal, but must hand the header buffer back with the unsaved
    // entity in it.
    EXPECT_EQ(onWindowThread([] { return buffer<GLTRHdr>(); }), edited);
    // The line's journal 99 is neither the one in the header buffer nor a stored one, so there is
    // no entity to offer.
    call(Request::Select, forLine(1, 99, "", edited));
    EXPECT_THAT(user.rows(), IsEmpty());
}

TEST_F(Selectors, CashFlowCodesAreOrderedByTheTab)
{
    db().insert(GLCFGroup2{"A"});
    db().insert(GLCFGroup2{"B"});
    // Code 1 lies in group B and code 2 in group A, so ordering by code and ordering by group give
    // opposite results.
    db().insert(GLCashFlow{"1", "B", "I", "Receipts"});
    db().insert(GLCashFlow{"2", "A", "O", "Payments"});
    call(Request::Select, SELECTGLCASHFLOW);
    EXPECT_THAT(user.column("Cash Flow ID"), ElementsAre("1", "2"));
    user.turnTo("GLC10:FK_GLCASHFL_REFERENCE_GLCFGROU");
    EXPECT_THAT(user.column("Cash Flow ID"), ElementsAre("2", "1"));
    user.doubleClick("Payments");
    EXPECT_EQ(onWindowThread([] { return buffer<GLCashFlow>().CashFlowID; }), "2");
}

} // namespace
