/*
 * Drives the windows for journal types, batches and counters as a user would, and checks both what
 * they show and what they store. Types come in three kinds, general, budget and system, each with
 * its own list, and one further window holds them all on tabs. The tests lean on sample records,
 * such as GJ, GM, GS, OB and RV among the general types, which is why these turn up in the
 * expected lists. Several tests change a record behind an open form, to reach the checks that run
 * only on OK or after a question is answered.
 */
#include "books/records/cash_masters.h"
#include "books/records/journal_types.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/journals/types/exports.h"

namespace {

using namespace driver;
using namespace books;

class JournalTypes : public WindowTest {
protected:
    /// Fills what every kind needs, in the form that Insert opens.
    User& insert(const QString& code, const QString& numbering, const QString& counterLength)
    {
        user.press("Insert").type("Type:", code).type("Description:", "Type " + code);
        // The set is filled before the numbering, since a blank one would draw the focus away in a
        // general type. The counter length comes last, because the numbering decides whether it
        // can be entered. The form stays open for the caller to finish.
        user.type("Approval Set ID:", "ONE").choose("Numbering:", numbering);
        return user.type("Counter Length:", counterLength);
    }

    // Reads the record by its key at each call, so a change made in between is seen.
    GLJournalType stored(const QString& code) { return db().get<GLJournalType>(code); }
};

TEST_F(JournalTypes, EachKindIsCreatedWithItsOwnFlagsAndListedApart)
{
    user.open(vanto::TGLTYPE);
    insert("AJ", "YYMM", "9").tick("Used for Reversal Journal").screenshot("fGLType-general");
    EXPECT_EQ(user.title(), "Journal Type - Record Will Be Added");
    EXPECT_FALSE(user.canUse("Users"));
    user.choose("Default Exc. Rate ID:", user.choices("Default Exc. Rate ID:").front()).press("OK");
    EXPECT_THAT(user.column("JournalType"), ElementsAre("AJ", "GJ", "GM", "GS", "OB", "RV"));
    // The whole record is compared, so a field not named here must have its default. The reversal
    // tick is stored as Role_ "1", and YYMM as Numbering "4".
    EXPECT_EQ(stored("AJ"), (GLJournalType{.JournalType = "AJ",
                                           .AppSetID = "ONE",
                                           .Description = "Type AJ",
                                           .Role_ = "1",
                                           .SystemType = "NS",
                                           .EDIT_ = true,
                                           .Numbering = "4",
                                           .XRType = "STD",
                                           .CL = 9}));

    user.press("Exit").open(vanto::TGLBUDGETTYPE);
    insert("BGT", "Continuous", "12").press("OK");
    EXPECT_THAT(user.column("JournalType"), ElementsAre("BGT", "BJ"));
    // A budget type differs from a general one by Budget_ and SystemType "BU", and it has neither
    // a role nor a rate type.
    EXPECT_EQ(stored("BGT"), (GLJournalType{.JournalType = "BGT",
                                            .AppSetID = "ONE",
                                            .Description = "Type BGT",
                                            .SystemType = "BU",
                                            .EDIT_ = true,
                                            .Numbering = "2",
                                            .Budget_ = true,
                                            .CL = 12}));

    user.press("Exit").open(vanto::TGLSYSTEMTYPE);
    insert("FXG", "Periodic", "8").tick("Used for Forex Gain/Loss").press("OK");
    EXPECT_THAT(user.column("JournalType"), ElementsAre("FX", "FXG", "SJ"));
    EXPECT_EQ(stored("FXG"), (GLJournalType{.JournalType = "FXG",
                                            .AppSetID = "ONE",
                                            .Description = "Type FXG",
                                            .System_ = true,
                                            .SystemType = "GL",
                                            .EDIT_ = true,
                                            .Numbering = "3",
                                            .UFX_ = true,
                                            .CL = 8}));
    // The new record starts as "GL"; choosing A/P must turn that into "AP" in the list's row as
    // well.
    user.press("Change").choose("System Type:", "A/P").press("OK");
    EXPECT_EQ(user.highlighted(), "FXG|Type FXG|3|AP|ONE");
}

TEST_F(JournalTypes, TheCounterMustFitTheJournalNumber)
{
    user.open(vanto::TGLTYPE);
    // The length is checked as soon as it is typed, before any OK. With the two letters of AJ, 13
    // digits make 15 characters; the four of a year leave 9, again 15 in all.
    insert("AJ", "Continuous", "14").expectMessage("Maximum Counter Length = 13", "Warning");
    user.type("Counter Length:", "13").choose("Numbering:", "YYYY");
    // 13 was accepted under Continuous, and the change of numbering does not complain by itself,
    // so OK has to check the length again.
    user.press("OK").expectMessage("Maximum Counter Length = 9");
    EXPECT_EQ(user.focused(), "Counter Length:");

    user.choose("Numbering:", "Manual");
    EXPECT_FALSE(user.canUse("Counter Length:"));
    user.press("OK");
    // Manual numbering has no counter: the 13 typed before is saved as 0, and the list offers no
    // counters for this type.
    EXPECT_EQ(stored("AJ").CL, 0);
    EXPECT_FALSE(user.canUse("Numbering"));
    EXPECT_TRUE(user.highlight("GJ").canUse("Numbering"));
}

// Choosing a numbering mode while the approval set is blank takes a general type's user on to the set,
// past the counter length and the rate type; a budget type waits for OK, and a filled set keeps the focus.
TEST_F(JournalTypes, ABlankApprovalSetDrawsTheFocusOnceTheNumberingIsChosen)
{
    // The fields are filled one by one here, as insert would fill the approval set before the
    // numbering.
    user.open(vanto::TGLTYPE).press("Insert").type("Type:", "AJ").choose("Numbering:", "Continuous");
    EXPECT_EQ(user.focused(), "Approval Set ID:");
    // OK stops there as well, saving nothing and opening no lookup.
    user.type("Description:", "Adjustments").press("OK");
    EXPECT_EQ(user.focused(), "Approval Set ID:");
    EXPECT_EQ(user.title(), "Journal Type - Record Will Be Added");
    EXPECT_FALSE(db().find<GLJournalType>("AJ"));
    user.type("Approval Set ID:", "ONE").choose("Numbering:", "YYMM");
    EXPECT_EQ(user.focused(), "Numbering:");
    user.press("Cancel").press("Exit");

    user.open(vanto::TGLBUDGETTYPE).press("Insert").type("Type:", "BX").choose("Numbering:", "Continuous");
    EXPECT_EQ(user.focused(), "Numbering:");
}

TEST_F(JournalTypes, OnlyOneIsForOpeningBalances)
{
    // Changes the OB type directly in the database, behind whatever form is open.
    const auto setOpening = [&](bool flag) {
        company.change(stored("OB"), [=](auto& type) { type.OpeningBalance_ = flag; });
    };
    user.open(vanto::TGLTYPE).highlight("RV").press("Change");
    EXPECT_FALSE(user.canUse("Used for Opening Balance"));

    setOpening(false);
    // The form is opened again to take up the change to OB. Ticking the opening balance clears the
    // reversal mark and locks it, so a type cannot have both uses.
    user.press("Cancel").press("Change").tick("Used for Opening Balance");
    EXPECT_FALSE(user.isTicked("Used for Reversal Journal"));
    EXPECT_FALSE(user.canUse("Used for Reversal Journal"));

    // OB takes the use back while RV's form still has its box ticked, so only a fresh check on OK
    // can notice it.
    setOpening(true);
    user.press("OK").expectMessage("Another journal type had been used for opening balance.", "Information");
    EXPECT_FALSE(user.isTicked("Used for Opening Balance"));
    EXPECT_FALSE(user.canUse("Used for Opening Balance"));
    user.press("Cancel");
    // Cancel leaves RV as it was stored, with its reversal role, although the form had cleared
    // that box.
    EXPECT_EQ(stored("RV").Role_, "1");
}

TEST_F(JournalTypes, JournalsFixTheirTypeAndKeepItFromBeingDeleted)
{
    // Without this, OB alone would keep the opening balance box locked, and the test could not
    // tell that the journal does so.
    company.change(stored("OB"), [](auto& type) { type.OpeningBalance_ = false; });
    const auto journal = company.journal({{"Rent", "5"}, {"Cash", "-5"}});
    user.open(vanto::TGLTYPE).highlight("GJ").press("Change");
    for (const char* fixed : {"Type:", "Default Exc. Rate ID:", "Used for Opening Balance"})
        EXPECT_FALSE(user.canUse(fixed)) << fixed;

    // A void journal no longer locks the opening balance box, but it still fixes the rate type and
    // still prevents deletion.
    company.change(journal, [](auto& header) { header.Void_ = true; });
    user.press("Cancel").press("Change");
    EXPECT_TRUE(user.canUse("Used for Opening Balance"));
    EXPECT_FALSE(user.canUse("Default Exc. Rate ID:"));
    user.press("Cancel").press("Delete").answer("Yes").expectMessage("is used by");

    // GS has no journals and can go; the counter is added to show that its counters are deleted
    // with it, as its users are.
    db().insert(GLNumbering{"GS", "1703", 4});
    user.highlight("GS").press("Delete").answer("Yes");
    EXPECT_FALSE(db().any<GLJournalTypeUsers>("JournalType = 'GS'"));
    EXPECT_FALSE(db().any<GLNumbering>("JournalType = 'GS'"));
}

TEST_F(JournalTypes, ASystemTypeIsCheckedInOrder)
{
    const int cash = company.account("Cash").COAID;
    db().insert(CACashAccounts{cash});
    db().insert(CATrType{"CR", cash});
    // This entry breaks three rules at once: the code is taken by a cash transaction type, the
    // numbering is manual, and the approval set is blank. Each is put right in turn to bring out
    // the next.
    user.open(vanto::TGLSYSTEMTYPE).press("Insert").type("Type:", "CR").choose("Numbering:", "Manual");
    user.press("OK").expectMessage("type already used on other Transaction Type");
    EXPECT_EQ(user.focused(), "Type:");
    user.type("Type:", "CJ").press("OK").expectMessage("Numbering of System Journal Type can not manual");

    // With a blank set, OK opens a lookup here, unlike in the general form. Leaving it returns to
    // the field; choosing from it completes the save with no further OK.
    user.choose("Numbering:", "YYMM").press("OK").press("Exit");
    EXPECT_EQ(user.focused(), "Approval Set ID:");
    user.press("OK").doubleClick("TWO");
    EXPECT_EQ(stored("CJ").AppSetID, "TWO");
}

TEST_F(JournalTypes, TheForexBoxStandsRightAfterTheDescription)
{
    user.open(vanto::TGLSYSTEMTYPE).press("Insert").focus("Description:").key("Tab");
    EXPECT_EQ(user.focused(), "Used for Forex Gain/Loss");
    user.key("Tab");
    EXPECT_EQ(user.focused(), "Numbering:");
}

TEST_F(JournalTypes, AnUnknownApprovalSetIsBlankedAndABlankOneRefusedSilently)
{
    // The unknown ID brings up a lookup, and leaving that without a choice blanks the field
    // instead of keeping NONE.
    user.open(vanto::TGLBUDGETTYPE).press("Change").type("Approval Set ID:", "NONE").press("Exit");
    EXPECT_EQ(user.value("Approval Set ID:"), "");
    user.press("OK");
    EXPECT_EQ(user.title(), "Budget Type - Record Will Be Changed");
    EXPECT_EQ(user.focused(), "Approval Set ID:");
    user.lookUp("Approval Set ID:").doubleClick("TWO").press("OK");
    EXPECT_EQ(stored("BJ").AppSetID, "TWO");
}

TEST_F(JournalTypes, UsersAreListedAndCopiedWithinAKind)
{
    // Both types start without users, so the rows and counts below come from this test alone.
    db().removeAll<GLJournalTypeUsers>("JournalType IN ('GM', 'GS')");
    user.open(vanto::TGLTYPE).highlight("GM").press("Change").turnTo("Users").press("Insert");
    EXPECT_THAT(user.choices("Login ID:"), ElementsAre("ANI", "BUDI", "CLERK", "SUPER"));
    user.choose("Login ID:", "BUDI").press("OK");
    user.press("Insert").choose("Login ID:", "BUDI").press("OK").expectMessage("already exists");
    user.choose("Login ID:", "ANI").press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("ANI", "BUDI"));

    // The first OK closes the type's form, the second tries to copy with no target and is sent to
    // that field. The targets offered are general types only.
    user.press("OK").press("Copy User").press("OK");
    EXPECT_EQ(user.focused(), "To ID:");
    EXPECT_THAT(user.choices("To ID:"), ElementsAre("GJ", "GM", "GS", "OB", "RV"));
    // The refusal comes on choosing, and OK stays locked until another target is chosen.
    user.choose("To ID:", "GM").expectMessage("Cannot be copied onto itself");
    EXPECT_FALSE(user.canUse("OK"));
    user.choose("To ID:", "GS").press("OK");
    EXPECT_EQ(db().count<GLJournalTypeUsers>("JournalType = 'GS'"), 2);

    user.press("Copy User").choose("To ID:", "GS");
    // The target disappears while the box is open, so the copy must fail with a message that names
    // it and return to the list.
    db().remove(stored("GS"));
    user.press("OK").expectMessage("GS", "");
    EXPECT_EQ(user.title(), "Journal Types");
}

TEST_F(JournalTypes, TheWindowOfAllKindsFollowsItsTabAndThatTabsRights)
{
    // The plain names serve the general tab, those ending in _Sys and _Bud the other two. Each tab
    // is granted a different button, so rights taken from the wrong tab would show.
    grant("CLERK", "TGLType",
          "Access|Insert|Change|Delete|CopyUser|Numbering|Print||||CopyUser_Sys|Numbering_Sys|Print_Sys||||"
          "CopyUser_Bud|Numbering_Bud|Print_Bud",
          {{"Access", "Change", "Numbering", "CopyUser_Sys", "Print_Bud"}});
    grant("CLERK", "fGLBudgetType", "Access");
    grant("CLERK", "TGLNumbering", "Access|Insert|Change|Delete");
    company.journal({{"Rent", "5"}, {"Cash", "-5"}});
    const auto buttons = [&] {
        return std::array{user.canSee("Print"), user.canSee("Numbering"), user.canSee("Copy Users")};
    };

    // Insert is not granted, so the key must do nothing and leave the tab's own buttons to be
    // read.
    signOn("CLERK").open(vanto::TGLTYPE_MASTER).key("Ins");
    EXPECT_THAT(buttons(), ElementsAre(false, true, false));
    user.press("Numbering");
    EXPECT_TRUE(user.canUse("Change"));
    // The counter window follows the type's rights too: of Insert, Change and Delete, only Change
    // was granted there.
    EXPECT_FALSE(user.canUse("Insert") || user.canUse("Delete"));

    user.press("Exit").turnTo("System Journal Type");
    EXPECT_THAT(buttons(), ElementsAre(false, false, true));
    user.press("Copy Users");
    EXPECT_EQ(user.value("Copy from:"), "FX");

    user.press("Cancel").turnTo("Budget Journal Type").press("Change");
    EXPECT_EQ(user.title(), "Budget Type - Record Will Be Changed");
    user.press("Cancel").press("Print");
    EXPECT_THAT(user.reportLines().filter("Master Budget Journal Type"), Not(IsEmpty()));
}

TEST_F(JournalTypes, ACounterIsSetButNotDeletedWhileInUse)
{
    user.open(vanto::TGLTYPE).highlight("GJ").press("Numbering").press("Insert");
    EXPECT_EQ(user.value("Seq Set:"), "1703");
    user.type("Next No:", "7").press("OK").press("Change").type("Next No:", "100").press("OK");
    // The number is the type GJ, the set 1703 and the counter 100 filled up to five digits. Taking
    // it moves the counter on to 101.
    EXPECT_EQ(company.journal({{"Rent", "5"}, {"Cash", "-5"}}).JournalNo, "GJ170300100");
    user.press("Delete").expectMessage(" This record can not be deleted! ", "Error");

    user.press("Insert").type("Seq Set:", "1704").type("Next No:", "1").press("OK").press("Delete");
    // The 1704 counter is still unused when Delete asks its question. This journal uses it before
    // the answer, so the check must run again after Yes.
    company.journal({{"Rent", "5"}, {"Cash", "-5"}}, {.period = 4});
    user.answer("Yes").expectMessage("can not be deleted");

    user.press("Insert").type("Seq Set:", "1705").press("OK").press("Delete").answer("Yes");
    EXPECT_THAT(user.rows(), ElementsAre("1703|101", "1704|2"));
}

TEST_F(JournalTypes, ACounterNeedsANumberingModeAndItsPeriod)
{
    const auto addCounterTo = [&](const QString& type) -> User& {
        return user.open([type] {
            // The form takes its type and its request from these shared variables, so both must be
            // set before the call.
            suite::buffer<GLJournalType>().JournalType = type;
            suite::GLOBALREQUEST = ui::Request::Insert;
            vanto::FGLNUMBERING(99);
        });
    };
    // Both calls pass period 99, so the first message shows that the numbering mode is checked
    // before the period.
    addCounterTo("GM").expectMessage("Manual/Numbering not defined");
    addCounterTo("GJ").expectMessage("Period record:99 not found");
    EXPECT_EQ(user.title(), "");
}

TEST_F(JournalTypes, ABatchTakesItsUsersAlongWhenItsCodeChanges)
{
    user.open(vanto::TGLBATCH)
        .press("Insert")
        .type("Batch ID:", "PAY")
        .type("Description:", "Payroll")
        .press("OK");
    // The user is added while the form already has the new code but the record is still PAY;
    // saving must put the user under WAGES.
    user.press("Change").type("Batch ID:", "WAGES").turnTo("Users").press("Insert");
    user.choose("Login ID:", "ANI").press("OK").press("OK");
    EXPECT_TRUE(db().find<GLBatchUsers>("WAGES", "ANI"));

    user.highlight("MAIN").press("Copy User");
    EXPECT_THAT(user.choices("To ID:"), ElementsAre("AUX", "WAGES"));
    user.choose("To ID:", "WAGES").press("OK");
    // ANI was there already and is among the four users of MAIN, so copying must add three and not
    // repeat one.
    EXPECT_EQ(db().count<GLBatchUsers>("BatchID = 'WAGES'"), 4);

    company.journal({{"Rent", "5"}, {"Cash", "-5"}});
    user.press("Delete").answer("Yes").expectMessage("Batch MAIN is used by");
}

TEST_F(JournalTypes, EachListPrintsItsOwnRowsWithTheirUsers)
{
    const std::pair<void (*)(), const char*> lists[] = {{vanto::TGLTYPE, "GJ GM GS OB RV"},
                                                        {vanto::TGLBUDGETTYPE, "BJ"},
                                                        {vanto::TGLSYSTEMTYPE, "FX SJ"},
                                                        {vanto::TGLBATCH, "AUX MAIN"}};
    for (const auto& [list, codes] : lists) {
        const QStringList lines = user.open(list).press("Print").screenshot(codes).reportLines();
        QStringList printed;
        for (int i = 1; i < lines.size(); ++i) {
            // A type's users are printed right below its own row, so the code is taken from the
            // line before, up to the first " | ". That is why the loop starts at 1.
            if (lines[i] == "Users: ANI, BUDI, CLERK, SUPER")
                printed << lines[i - 1].section(" | ", 0, 0);
        }
        // Comparing the joined codes checks the order too, and that no row of another kind is
        // printed.
        EXPECT_EQ(printed.join(' '), codes);
        user.press("Close").press("Exit");
    }
}

} // namespace
