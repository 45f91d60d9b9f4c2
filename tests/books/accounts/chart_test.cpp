/*
 * Tests the chart of accounts: how a code is built from segments and carried into journal lines,
 * which properties become fixed once an account is in use, and how accounts, cost center groups
 * and templates are copied. Most edits pass through a helper that hands changeAccount both the
 * account as read and the edited copy. Refusals arrive as exceptions and are compared by their
 * message.
 */
#include "books/posting/ledger_fixture.h"

#include "books/accounts/chart.h"
#include "books/accounts/copy.h"
#include "books/accounts/segmentation.h"
#include "books/periods/close.h"
#include "books/records/other_modules.h"
#include "support/matchers.h"

namespace books {
namespace {

using support::Says;
using testing::ElementsAre;

class Chart : public LedgerFixture {
protected:
    // Passes on the state before the edit as well, because changeAccount works from the difference
    // between the two. The returned account may have another Code than the edited copy, as the
    // code can be rebuilt on the way.
    GLCOA change(const QString& name, const std::function<void(GLCOA&)>& edit)
    {
        const GLCOA before = company.account(name);
        GLCOA after = before;
        edit(after);
        return changeAccount(db, before, after);
    }

    // Returns an empty text when the work goes through, so a test that expects a refusal fails on
    // its message. Exceptions other than core::Error are passed on.
    static QString refusal(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const core::Error& error) {
            return error.message();
        }
        return {};
    }

    GLCOA coded(const QString& code) { return db.first<GLCOA>(db::is(&GLCOA::Code, code)).value(); }

    // Writes each group as its number and cost center. A group without a cost center loses the
    // trailing blank, so group 2 with none reads "2".
    QStringList groupsOf(const QString& code)
    {
        QStringList groups;
        for (const auto& group : db.all<GLCOACCDTL>(db::is(&GLCOACCDTL::COAID, coded(code).COAID)))
            groups << QString("%1 %2").arg(group.CC_No).arg(group.CC_ID).trimmed();
        return groups;
    }
};
ON_BOTH_ENGINES(Chart);

TEST_P(Chart, TheCodeFollowsTheSegmentsUnlessItIsTypedAndIsCarriedIntoTheLines)
{
    const GLCOA added = addAccount(db, {.EntityID = "01", .SEGMENT01 = "01", .SEGMENT03 = "7"});
    // The missing SEGMENT02 keeps its place between the dots: 01, nothing and 7 give "01..7".
    EXPECT_EQ(added.Code, "01..7");
    EXPECT_EQ(added.CurrencyID, "IDR") << "an account given no currency takes the first working one";
    // 01.1100 is the code of Bank. Asking for it under entity 02 does not make it free.
    EXPECT_THAT(refusal([&] { addAccount(db, {.Code = "01.1100", .EntityID = "02"}); }),
                Says("already exists"));
    EXPECT_THAT(refusal([&] { addAccount(db, {.EntityID = "02"}); }), Says("needs a code"));

    const GLTRHdr journal = posted({{"Rent", "500"}, {"Bank", "-500"}});
    // Only the segment is edited, so the code is rebuilt from 01 and 5001, and the line that is
    // already posted takes it over.
    EXPECT_EQ(change("Rent", [](GLCOA& a) { a.SEGMENT02 = "5001"; }).Code, "01.5001");
    EXPECT_EQ(company.lines(journal).front().Code, "01.5001");
    // A code typed in the same edit wins over 01.5002, which the segments would give.
    EXPECT_EQ(change("Rent", [](GLCOA& a) { a.SEGMENT02 = "5002", a.Code = "RENT"; }).Code, "RENT");
    // An edit that touches neither segments nor code must not rebuild a typed code.
    EXPECT_EQ(change("Rent", [](GLCOA& a) { a.Blocked = true; }).Code, "RENT");
    EXPECT_EQ(company.lines(journal).front().Code, "RENT");
    EXPECT_EQ(company.lines(journal).back().Code, "01.1100");
}

TEST_P(Chart, EntityAndStatementAreFixedOnceTheBooksDependOnThem)
{
    posted({{"Rent", "500"}, {"Bank", "-500"}}, {.period = 1});
    company.journal({{"Cash", "5"}, {"Sales", "-5"}});
    // A journal that is merely entered is enough to fix the entity of Cash. Capital is on no
    // journal here and may still move.
    EXPECT_THAT(refusal([&] { change("Cash", [](GLCOA& a) { a.EntityID = "02"; }); }), Says("entity cannot"));
    EXPECT_EQ(company.account("Cash").EntityID, "01");
    EXPECT_EQ(change("Capital", [](GLCOA& a) { a.EntityID = "02"; }).EntityID, "02");
    // Postings alone do not fix the statement type: it can change while period 1 is open, and is
    // refused once that period is closed.
    EXPECT_EQ(change("Rent", [](GLCOA& a) { a.AccType = "A"; }).AccType, "A");

    GLCreate_ClosePeriod(db, 1, PeriodStatus::Closed);
    EXPECT_THAT(refusal([&] { change("Rent", [](GLCOA& a) { a.AccType = "X"; }); }), Says("closed period"));

    // Two windows make the same change; the overdraft must change its sign only once.
    const GLCOA asset = company.account("Bank");
    GLCOA liability = asset;
    liability.AccType = "L";
    changeAccount(db, asset, liability);
    changeAccount(db, asset, liability);
    // Bank has -500 from period 1, which reads as 500 once it is a liability. Turning the sign on
    // the second call too would bring back -500.
    EXPECT_EQ(balance("Bank", 2).Begin1, 500);
}

TEST_P(Chart, ASystemTypeIsHeldByLinesOrBySettings)
{
    company.journal({{"Rent", "500"}, {"Bank", "-500"}});
    // Gives an account the Inventory type without going through changeAccount, and returns it so
    // that its COAID can be used at once.
    const auto system = [&](const QString& name) {
        return company.change(company.account(name),
                              [](GLCOA& a) { a.SystemAcc_ = SystemAccount::Inventory; });
    };
    db.insert(INLocation{"WH", system("Payable").COAID});
    company.change(company.account("Bank USD"),
                   [id = system("Capital").COAID](GLCOA& a) { a.FX_GL_ACCOUNT = id; });
    system("Bank");

    // Rent and Bank both have a line, yet only Rent is held: Bank already has a system type and no
    // setting made here names it. Payable is held by the location, Capital as the forex account of
    // Bank USD.
    const std::pair<const char*, bool> cases[] = {{"Rent", true},   {"Cash", false},   {"Forex", true},
                                                  {"Due To", true}, {"Payable", true}, {"Capital", true},
                                                  {"Bank", false}};
    for (const auto& [name, isHeld] : cases) {
        const GLCOA account = company.account(name);
        EXPECT_EQ(GL_CheckSystemAccount(db, account.COAID, account.SystemAcc_, SystemAccount::Tax), isHeld)
            << name;
    }
    EXPECT_THAT(refusal([&] { change("Rent", [](GLCOA& a) { a.SystemAcc_ = SystemAccount::Tax; }); }),
                Says("system account type"));
}

TEST_P(Chart, CopyingToAnEntityRebuildsCodesSkipsWhatExistsAndRepointsForexAccounts)
{
    db.insert(KXEntity{"04"});
    const int forex = company.account("Forex").COAID;
    for (const char* name : {"Bank USD", "Bank EUR"})
        company.change(company.account(name), [&](GLCOA& a) { a.FX_GL_ACCOUNT = forex; });

    GL_CopyEntity(db, "01", "01.1110", "01.1110", "04", "ANI");
    // The forex account was not in the copied range, so entity 04 has none of its own yet and the
    // copy keeps pointing at the original.
    EXPECT_EQ(coded("04.1110").FX_GL_ACCOUNT, forex);
    GL_CopyEntity(db, "01", "01.1100", "02.1000", "04", "BUDI");
    EXPECT_EQ(db.count<GLCOA>(db::is(&GLCOA::EntityID, "04")), 15);
    // The second run covers 01.1110 again. ANI rather than BUDI shows that the existing copy was
    // skipped and not overwritten.
    EXPECT_EQ(coded("04.1110").AddedBy, "ANI");
    // Here 01.4900 was copied in the same run, so the link moves to the new 04.4900.
    EXPECT_EQ(coded("04.1120").FX_GL_ACCOUNT, coded("04.4900").COAID);
    EXPECT_EQ(coded("04.1120").SEGMENT01, "04");
    EXPECT_THAT(groupsOf("04.5200"), ElementsAre("1 ADM", "2"));

    // Each row holds the first code, the last code, the target entity and a part of the message.
    // 01.9 would sort after 01.1000, but a bound has to be an existing account.
    const std::array<const char*, 4> refused[] = {{"", "01.5200", "04", "missing"},
                                                  {"01.1000", "01.9", "04", "01.9 does not exist"},
                                                  {"01.5200", "01.1000", "04", "comes after"},
                                                  {"02.1000", "02.5200", "04", "other entities"},
                                                  {"01.1000", "01.5200", "", "another entity"},
                                                  {"01.1000", "01.5200", "09", "09"}};
    for (const auto& each : refused)
        EXPECT_THAT(refusal([&] { GL_CopyEntity(db, "01", each[0], each[1], each[2], "ANI"); }),
                    Says(each[3]));
}

TEST_P(Chart, CostCenterCopiesAddOrReplaceAndKeepToTheTargetsGroups)
{
    const int travel = company.account("Travel").COAID;
    const int salaries = company.account("Salaries").COAID;
    db.put(GLCOACCDTL{travel, 1, "OPS"});
    GLCopyCC_GLCOACC(db, "01.5100", "01.5000", "01.5200");
    EXPECT_THAT(groupsOf("01.5000"), ElementsAre("1 OPS"));
    // Group 1 changes from ADM to OPS, while group 2, which the source account lacks, is kept.
    EXPECT_THAT(groupsOf("01.5200"), ElementsAre("1 OPS", "2"));
    EXPECT_THAT(groupsOf("01.4900"), ElementsAre());

    db.insert(KXCCTpl{"T", "New", salaries});
    db.insert(KXCCTplDtl{"T", salaries, 1, 1, "ADM", true, 100});
    db.insert(KXCCTplDtl{"T", salaries, 2, 2, "P1", true, 100});
    // T also exists on the source and is to be replaced on Travel; OWN exists on Travel alone and
    // has to survive.
    for (const char* id : {"T", "OWN"}) {
        db.insert(KXCCTpl{id, "Old", travel});
        db.insert(KXCCTplDtl{id, travel, 5, 1, "SLS", true, 100});
    }
    GLCopyCC_KXCCTpl(db, "01.5200", "01.4900", "01.5200");
    // Row 2 of T belongs to group 2, which Travel does not have, so row 1 alone arrives.
    EXPECT_THAT(db.all<KXCCTplDtl>(db::is(&KXCCTplDtl::COAID, travel)),
                ElementsAre(KXCCTplDtl{"OWN", travel, 5, 1, "SLS", true, 100},
                            KXCCTplDtl{"T", travel, 1, 1, "ADM", true, 100}));
    EXPECT_EQ(db.get<KXCCTpl>("T", travel).Description, "New");
    // The source lies within the target range, and must not lose its own two rows when the targets
    // are cleared.
    EXPECT_EQ(db.count<KXCCTplDtl>(db::is(&KXCCTplDtl::COAID, salaries)), 2);
    // An account without cost center groups gets no template header either.
    EXPECT_FALSE(db.find<KXCCTpl>("T", company.account("Forex").COAID));
}

} // namespace
} // namespace books
