/*
 * Drives the forms for general, budget and system journals, by keyboard, from their lists or
 * through the exported entry points, and checks both what they show and what they leave in the
 * database. The call helper puts a request and a journal into the suite's shared variables before
 * it starts a form. Lines are written while a form is still open, and OK then stamps, checks and
 * saves the header, which is why many tests compare snapshots of the company. The fixture audits
 * the books after each test, so a test has to leave them in order. The figures take 10,000 IDR for
 * 1 USD unless a test sets another rate.
 */
#include "books/approval/journal_approval.h"
#include "books/journals/header.h"
#include "books/records/rates.h"
#include "books/records/templates.h"
#include "suite/settings.h"
#include "vanto/journals/entry/entry_fixture.h"
#include "vanto/journals/entry/journal_form.h"

namespace {

using namespace driver;
using namespace vanto;

using JournalForm = JournalWindows;

// These controls stand for the whole form: a general journal that is open to edits has them all
// usable, a locked one none. The usable helper keeps the order given, so its result can be
// compared with this list itself.
const QStringList editing{"Journal Date:", "Batch ID:", "Manual Ref.:", "Remarks:", "Insert", "Delete"};

TEST_F(JournalForm, AJournalIsEnteredByKeyboardAlone)
{
    user.open(TJOURNALHDR).key("Ins");
    EXPECT_EQ(user.title(), "General Journal - Record Will Be Added");
    user.key("Tab").key("End").key("Home");
    EXPECT_EQ(user.value("Journal Type:"), "General");
    EXPECT_EQ(user.value("Rate ID:"), "3");
    // Without a batch no line can be inserted, and Return goes to the missing field instead of
    // saving. Once the batch is there, Return still refuses a journal that has no lines.
    EXPECT_FALSE(user.canUse("Insert"));
    user.key("Return");
    EXPECT_EQ(user.focused(), "Batch ID:");
    user.keys("M").key("Tab").key("Tab").keys("March rent");
    user.key("Return").expectMessage("Journal cannot be empty", "Warning");

    for (const auto& [account, side] : {std::pair{"01.5000", "D"}, {"01.1100", "C"}}) {
        user.key("Ins").keys(account).key("Tab").keys(side).key("Tab").key("Tab");
        // At 10,000 to the dollar, 1,500,000 gives the 150.00 checked below. Both lines take the
        // same keys but for account and side.
        user.keys("1500000").key("Return");
    }
    EXPECT_EQ(user.value("Debit USD"), "150.00");
    user.screenshot("general_form").key("Return");

    // The number is made up of the type, the year and month, and a counter: GJ, 1703 and 00001.
    EXPECT_EQ(user.highlighted(), "|||||01|HQ|15-03-2017|GJ170300001||March rent|0.00|0.00|MAIN");
    EXPECT_EQ(company.lines(newest()).size(), 2U);
    EXPECT_EQ(company.approvals(newest()).at(0).ApproverID, "SUPER");
}

TEST_F(JournalForm, ACancelledOrForbiddenJournalLeavesNothing)
{
    proposeTypeAndBatch("GJ");
    const QString before = company.snapshot();
    user.open(TJOURNALHDR).press("Insert");
    // Both lines are in the journal before Cancel is pressed, so taking a new journal back has to
    // remove header and lines alike. The snapshot from before the form was opened would show any
    // remainder.
    addRent().press("Cancel").press("Exit");
    EXPECT_EQ(company.snapshot(), before);

    signOn("CLERK");
    call(FJOURNALHDR, Request::Insert).expectMessage("Access is restricted");
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(JournalForm, AFailureOfTheLastStepIsNamedAndUndoesAllButTheStamps)
{
    const auto failToWrite = [this](const QString& table) {
        user.open([table](Context& context) {
            // The observer is added inside a window call, on the connection of that context, and
            // throws as soon as a statement begins to insert into the table. This makes one chosen
            // step fail as on a full disk.
            context.db().observe([table](const Sql& statement) {
                if (statement.text().startsWith("INSERT INTO " + table))
                    throw db::Error(db::Error::Kind::Full, "The disk is full.");
            });
        });
    };
    // The list's Delete stamps the login before it calls the form, and that stamp stays.
    const GLTRHdr general =
        company.change(company.journal(rent), [](GLTRHdr& header) { header.CHANGED_BY = "SUPER"; });
    const GLTRHdr budget = company.journal(rent, {.type = "BJ"});
    const QString before = company.snapshot();

    failToWrite("GLTrHdrApproval");
    call(FJOURNALHDR, Request::Change, general).type("Remarks:", "Other").press("OK");
    // The general form names the failed procedure and gives the message a title, while the budget
    // form shows the bare message. Either way the form stays open and has to be cancelled.
    user.expectMessage("Procedure: GLCreate_GLTRHdr_Approval|The disk is full.", "Create Approval Error");
    EXPECT_EQ(user.value("Remarks:"), "Other");
    user.press("Cancel");
    call(FBUDGETJOURNALHDR, Request::Change, budget).press("OK").expectMessage("The disk is full.", "");
    user.press("Cancel");

    failToWrite("KXDeleteLog");
    user.open(TJOURNALHDR).press("Delete").answer("Yes");
    user.expectMessage("KX_EditDeleteLog : The disk is full.", "");
    // OK stamps a changed journal before anything else, and the stamps stay.
    EXPECT_EQ(company.reread(budget).CHANGED_BY, "SUPER");
    // The stamps are confirmed first and then taken back. Otherwise the snapshot would differ by
    // them and could not show that everything else was undone.
    for (const GLTRHdr& journal : {general, budget}) {
        for (const GLTRDtl& line : company.lines(journal))
            EXPECT_EQ(line.Changed_by, "SUPER");
        unstamp(journal);
    }
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(JournalForm, AnInterruptedJournalTakesItsNumberOnOk)
{
    // Clearing the number gives the state of a journal that was begun but never confirmed. Its
    // number 1 stays used, so OK assigns 2.
    const GLTRHdr journal = company.change(company.journal(rent), [](GLTRHdr& h) { h.JournalNo.clear(); });
    user.open(TJOURNALHDR).key("Return").key("Ins").key("Esc").key("Alt+O");
    EXPECT_EQ(company.reread(journal).JournalNo, "GJ170300002");
    EXPECT_EQ(company.reread(journal).CHANGED_BY, "SUPER");
}

TEST_F(JournalForm, QuickEntryApprovesAtOnceAndStartsAfresh)
{
    suite::SETCONFIG(db(), "GL_QuickFormJ", "1");
    proposeTypeAndBatch("GM");
    user.changeLogin([](Login& login) { login.defaults.GLImmediateApprove = true; });
    user.open(TJOURNALHDR).press("Insert").type("Journal No:", "HAND-1");
    // The same setting keeps the line form open.
    addLine("Rent", "Debit", "500").press("Cancel");
    addLine("Bank", "Credit", "500").press("Cancel").press("OK");

    EXPECT_EQ(user.value("Journal Type:"), "");
    EXPECT_THAT(user.rows("Lines"), IsEmpty());
    EXPECT_EQ(user.focused(), "Journal Date:");
    // GM took the number typed by hand, HAND-1. General numbers its journals itself, so the field
    // is locked for it.
    user.choose("Journal Type:", "General");
    EXPECT_FALSE(user.canUse("Journal No:"));
    // A lone debit of 70 is saved but does not balance, so immediate approval passes it over and
    // its A column stays empty. The last Cancel leaves a third, untouched form, which must not add
    // to the count of 2.
    addLine("Rent", "Debit", "70").press("Cancel").press("OK").press("Cancel");

    EXPECT_THAT(user.column("Journal No"), ElementsAre("GJ170300001", "HAND-1"));
    EXPECT_THAT(user.column("A"), ElementsAre("", "x"));
    EXPECT_EQ(db().count<GLTRHdr>(), 2);
}

TEST_F(JournalForm, TheDateStaysInTheJournalsOwnPeriod)
{
    // The form goes by the journal's own period, 4, and not by the login's: a date in March is
    // refused and the old one put back.
    const GLTRHdr april = company.journal(rent, {.period = 4});
    user.open([&](Context& context) { openJournal(context, april); }).type("Journal Date:", "20-03-2017");
    user.expectMessage("Transaction Date must be between 01-04-2017 and 30-04-2017 for this period.");
    EXPECT_EQ(user.value("Journal Date:"), "15-04-2017");
    user.press("Cancel").changeLogin([](Login& login) { login.CurrentPeriod = 4; });

    // Today lies before April, so each form proposes the period's first day.
    for (const auto form : {FJOURNALHDR, FBUDGETJOURNALHDR, FSYSTEMJOURNALHDR}) {
        call(form, Request::Insert);
        EXPECT_EQ(user.value("Journal Date:"), "01-04-2017");
        user.press("Cancel");
    }
    proposeTypeAndBatch("GJ");
    call(FJOURNALHDR, Request::Insert);
    EXPECT_EQ(user.value("Rate ID:"), "4");
    // Typed without separators, this is 2 April 2017, which lies in the same rate period, so Rate
    // ID stays at 4.
    user.type("Journal Date:", "020417");
    EXPECT_EQ(user.value("Rate ID:"), "4");

    // Quick re-entry proposes the next journal's date by the same rule.
    user.press("Cancel");
    suite::SETCONFIG(db(), "GL_QuickFormJ", "1");
    user.open(TJOURNALHDR).press("Insert");
    addLine("Rent", "Debit", "500").press("Cancel");
    addLine("Bank", "Credit", "500").press("Cancel").press("OK");
    EXPECT_EQ(user.value("Journal Date:"), "01-04-2017");
}

TEST_F(JournalForm, ANumberThatWouldPassItsFieldIsRefused)
{
    company.change(db().get<GLJournalType>("GJ"), [](GLJournalType& type) { type.CL = 12; });
    proposeTypeAndBatch("GJ");
    user.open(TJOURNALHDR).press("Insert");
    addRent().press("OK").expectMessage("Sequence update failure", "");
    // A refused number must not be used up, so no numbering row for GJ may be left behind.
    EXPECT_FALSE(db().any<GLNumbering>("JournalType = 'GJ'"));
}

// The journals of other modules can run long, and their lines are numbered in groups of thousands.
TEST_F(JournalForm, EveryKindNumbersItsLinesInGroupsOfThousands)
{
    for (const char* type : {"GJ", "BJ", "SJ"}) {
        const GLTRHdr journal = company.journal(rent, {.type = type});
        // The two lines are renumbered in place, from 1 and 2 to 1234 and 1235, which shows the
        // grouping without a journal of that length.
        db().execute(
            db::Sql("UPDATE GLTRDtl SET GLDetSys = GLDetSys + 1233 WHERE ?", JournalKey(journal).rows()));
        user.open([&](Context& context) { openJournal(context, journal); });
        EXPECT_THAT(user.column("No", "Lines"), ElementsAre("1,234", "1,235")) << type;
        user.press("Cancel");
    }
}

TEST_F(JournalForm, OneWorkingCurrencyHidesTheSecondsColumnsButKeepsItsTotals)
{
    user.changeLogin([](Login& login) { login.Ccy2 = login.Ccy1; });
    user.open([&](Context& context) { openJournal(context, company.journal(rent)); });
    EXPECT_FALSE(user.headers("Lines").join("|").contains("USD"));
    EXPECT_THAT(user.headers("Lines").mid(0, 2), ElementsAre("No", "Account Code"))
        << "only an entry form numbers them";
    EXPECT_FALSE(user.texts().join("|").contains("USD"));
    EXPECT_EQ(user.value("Credit IDR"), "500.00");
    // The second total is still worked out at its own rate, 500 / 10,000 = 0.05, though both
    // currencies now bear the same name; the (2) tells the two apart.
    EXPECT_EQ(user.value("Credit IDR (2)"), "0.05");
    user.screenshot("one_currency");

    // The budget and system forms show the first currency's totals alone.
    for (const char* type : {"BJ", "SJ"}) {
        user.press("Cancel").open(
            [&](Context& context) { openJournal(context, company.journal(rent, {.type = type})); });
        EXPECT_EQ(user.value("Credit IDR"), "500.00") << type;
        EXPECT_THAT(user.texts(), Not(Contains("0.05"))) << type;
    }
}

TEST_F(JournalForm, EachSideInTheLinesOwnCurrencyAndInStatisticsHasTheSymbolBeforeIt)
{
    // At 10,000 the 0.05 USD are worth 500 IDR, so the two lines balance. Only Rent has a
    // statistical amount, which leaves the second line with symbols but no figures on its
    // statistical sides.
    const GLTRHdr journal =
        company.journal({{.account = "Rent", .amount = "500", .statistical = "3"}, {"Bank USD", "-0.05"}});
    call(FJOURNALHDR, Request::View, journal).screenshot("line_symbols");
    EXPECT_THAT(user.headers("Lines"),
                ElementsAre("No", "Account Code", "Account Description", "", "Debit", "", "Credit", "Debit",
                            "Credit", "Debit", "Credit", "", "Debit", "", "Credit"));
    // A side without an amount shows the symbol too.
    EXPECT_THAT(user.rows("Lines"), ElementsAre("1|01.5000|Rent|Rp|500.00|Rp||500.00||0.05||Rp|3.00|Rp|",
                                                "2|01.1110|Bank USD|$||$|0.05||500.00||0.05|$||$|"));
}

TEST_F(JournalForm, AnotherRatePeriodLocksTheLinesAndConvertsThemOnOk)
{
    // The two rate periods now leave a gap from 21 to 24 March. The 22nd therefore finds no rate
    // and OK stops at Rate ID, while the 28th falls in period 4.
    company.change(db().get<KXXRPeriod>(3), [](KXXRPeriod& period) { period.Date2 = {2017, 3, 20}; });
    company.change(db().get<KXXRPeriod>(4), [](KXXRPeriod& period) { period.Date1 = {2017, 3, 25}; });
    company.setRate(4, "USD", 12'000);
    const GLTRHdr journal = company.journal({{"Bank USD", "100"}, {"Sales", "-100", "USD"}});

    call(FJOURNALHDR, Request::Change, journal).type("Journal Date:", "22-03-2017");
    user.expectMessage("There is no appropriate Exchange Rate ID for this type.").press("OK");
    EXPECT_EQ(user.focused(), "Rate ID:");
    user.type("Journal Date:", "28-03-2017")
        .expectMessage("Changes will be refreshed after window is reopened.");
    EXPECT_THAT(usable({"Insert", "Change", "Delete"}), IsEmpty());
    // The stored lines keep 100 x 10,000 = 1,000,000 until OK converts them at 12,000 to
    // 1,200,000. In the meantime the line buttons are locked, as the lines shown are still at the
    // old rate.
    EXPECT_EQ(company.lines(journal).at(0).Amount1, 1'000'000);
    user.press("OK");
    EXPECT_EQ(company.lines(journal).at(0).Amount1, 1'200'000);
}

// A standard rate typed alone is stored before a line is edited, so the lines need not wait for it. A rate
// period taken while there are lines holds them until the window is opened again, also when it is the one
// they were converted in.
TEST_F(JournalForm, OnlyAnotherRatePeriodKeepsTheLinesWaiting)
{
    db().insert(KXXRType{"TAX", "Tax office"});
    // This period covers 15 March, the date of the journals, so the forms accept it when it is
    // typed.
    db().insert(KXXRPeriod{99, {2017, 3, 10}, {2017, 3, 16}, "TAX"});
    const std::pair<void (*)(), const char*> forms[] = {{FBUDGETJOURNALHDR, "BJ"}, {FSYSTEMJOURNALHDR, "SJ"}};
    for (const auto& [form, type] : forms) {
        const GLTRHdr journal =
            company.journal({{"Bank USD", "100"}, {"Sales", "-100", "USD"}}, {.type = type});
        call(form, Request::Change, journal).type("Standard Rate:", "8000");
        EXPECT_TRUE(user.canUse("Change")) << type;
        user.type("Rate ID:", "99").expectMessage("Changes will be refreshed after window is reopened", "");
        EXPECT_FALSE(user.canUse("Change")) << type;
        user.type("Rate ID:", "3").expectMessage("Changes will be refreshed after window is reopened", "");
        EXPECT_FALSE(user.canUse("Change")) << type;
        // The rate is typed again because taking a rate period replaces it. The 100 USD are worth
        // 1,000,000 IDR, and a standard rate of 8,000 turns these into 125 in the second currency.
        user.type("Standard Rate:", "8000").press("OK");
        EXPECT_EQ(company.lines(journal).at(0).Amount2, Decimal::of("125")) << type;
        EXPECT_TRUE(call(form, Request::Change, journal).canUse("Change")) << type;
        user.press("Cancel");
    }
}

TEST_F(JournalForm, ARatePeriodPickedByHandMustCoverTheDate)
{
    db().insert(KXXRType{"TAX", "Tax office"});
    db().insert(KXXRPeriod{99, {2017, 3, 10}, {2017, 3, 16}, "TAX"});
    proposeTypeAndBatch("GJ");
    // The period that begins on 1 April does not cover the proposed date, so the choice is not
    // taken and 3 remains. Period 99 covers it but has been given no rates here, hence the 0.00.
    call(FJOURNALHDR, Request::Insert).lookUp("Rate ID:").highlight("01-04-2017").press("Select");
    EXPECT_EQ(user.value("Rate ID:"), "3");
    user.lookUp("Rate ID:").highlight("TAX").press("Select");
    EXPECT_EQ(user.value("Rate ID:"), "99");
    EXPECT_EQ(user.value("Standard Rate:"), "0.00");
}

TEST_F(JournalForm, TheEntityIsTypedOnlyWhereThatIsAllowedAndMustExist)
{
    EXPECT_FALSE(call(FJOURNALHDR, Request::Change, company.journal(rent)).canUse("Entity ID:"));
    user.press("Cancel").changeLogin([](Login& login) { login.EnterEntity = true; });
    // No kind of journal offers a list of entities, not by F2 and not for an unknown entity, which is
    // refused and keeps the focus, also when OK is pressed at once. It stays typed, so that OK goes on
    // refusing it and never saves the entity that stood there before.
    const std::pair<void (*)(), const char*> forms[] = {
        {FJOURNALHDR, "GJ"}, {FBUDGETJOURNALHDR, "BJ"}, {FSYSTEMJOURNALHDR, "SJ"}};
    for (const auto& [form, type] : forms) {
        const GLTRHdr journal = company.journal(rent, {.type = type});
        const QString title = call(form, Request::Change, journal).title();
        EXPECT_ANY_THROW(user.lookUp("Entity ID:")) << type;
        user.focus("Entity ID:").key("F2");
        EXPECT_EQ(user.title(), title) << type;
        user.key("Ctrl+A").keys("77");
        for (int ok = 1; ok <= 2; ++ok) {
            user.press("OK");
            EXPECT_EQ(user.title(), title) << type << ok;
            EXPECT_EQ(user.value("Entity ID:"), "77") << type << ok;
            EXPECT_EQ(user.focused(), "Entity ID:") << type << ok;
        }
        EXPECT_EQ(company.reread(journal).EntityID, "01") << type;
        user.type("Entity ID:", "02").press("OK");
        // An empty title means that no window is left open: OK has accepted the entity and closed
        // the form.
        EXPECT_EQ(user.title(), "") << type;
        EXPECT_EQ(company.reread(journal).EntityID, "02") << type;
    }
}

TEST_F(JournalForm, AnApprovedOrVoidJournalStillTakesAnotherEntityButAPostedOrClosedOneDoesNot)
{
    const GLTRHdr voided = company.journal(rent, {.type = "BJ"});
    voidJournal(db(), voided, "ANI").orThrow();
    const GLTRHdr closed = company.approved(rent, {.period = 1});
    company.setPeriodStatus(1, 1);
    // The flag tells whether the entity may still be changed. Approval and voiding leave it open;
    // posting and a closed period lock it.
    const struct {
        void (*form)();
        GLTRHdr journal;
        bool changes;
    } cases[] = {
        {FBUDGETJOURNALHDR, company.approved(rent, {.type = "BJ"}), true},
        {FBUDGETJOURNALHDR, voided, true},
        {FSYSTEMJOURNALHDR, company.approved(rent, {.type = "SJ"}), true},
        {FJOURNALHDR, company.approved(rent), true},
        {FSYSTEMJOURNALHDR, posted(rent, {.type = "SJ"}), false},
        {FJOURNALHDR, posted(rent), false},
        {FJOURNALHDR, closed, false},
    };
    // This first round runs before EnterEntity is switched on and finds the field locked for each
    // journal, so the differences in the second round are due to the journals' states.
    for (const auto& [form, journal, changes] : cases) {
        EXPECT_FALSE(call(form, Request::Change, journal).turnTo("Status").canUse("Entity ID:"));
        user.press("Cancel");
    }
    user.changeLogin([](Login& login) { login.EnterEntity = true; });
    const auto figures = [this](const GLTRHdr& journal) {
        std::vector<std::tuple<QString, Decimal, Decimal>> result;
        // Takes the entity and the amounts of each line, which a change of the header's entity
        // must not carry along.
        for (const GLTRDtl& line : company.lines(journal))
            result.emplace_back(line.EntityID, line.Amount1, line.Amount2);
        return result;
    };
    for (const auto& [form, journal, changes] : cases) {
        const auto lines = figures(journal);
        call(form, Request::Change, journal).turnTo("Status");
        EXPECT_EQ(user.canUse("Entity ID:"), changes) << journal.GLTRSys;
        if (!changes) {
            user.press("OK");
            continue;
        }
        user.type("Entity ID:", "02").press("OK");
        const GLTRHdr saved = company.reread(journal);
        EXPECT_EQ(saved.EntityID, "02") << journal.GLTRSys;
        EXPECT_EQ(saved.Approved, journal.Approved) << journal.GLTRSys;
        EXPECT_EQ(saved.CHANGED_BY, "SUPER") << journal.GLTRSys;
        // The lines keep their accounts' entities, and so their amounts.
        EXPECT_EQ(figures(journal), lines) << journal.GLTRSys;
    }
    // Those that keep their entity are stamped all the same, also the one in a closed period.
    for (const auto& [form, journal, changes] : cases) {
        if (!changes) {
            // The whole record is compared, with the stamp as its one permitted difference, so
            // that any other field written by OK would show.
            GLTRHdr expected = journal;
            expected.CHANGED_BY = "SUPER";
            EXPECT_EQ(company.reread(journal), expected) << journal.GLTRSys;
        }
    }
    // The period is opened again before the fixture audits the books.
    company.setPeriodStatus(1, 0);
}

TEST_F(JournalForm, AnEntityHasOneOpeningJournal)
{
    company.journal(rent, {.type = "OB"});
    proposeTypeAndBatch("OB");
    const QString refusal = "Current Entity = 01 already had an opening balance journal.";
    // The proposed type is checked as soon as the form opens and again when it is chosen. OK does
    // not get past it either and goes back to the type.
    call(FJOURNALHDR, Request::Insert).expectMessage(refusal, "Journal Type");
    user.choose("Journal Type:", "Opening balance").expectMessage(refusal).press("OK");
    EXPECT_EQ(user.focused(), "Journal Type:");
}

TEST_F(JournalForm, CancelKeepsChangedLinesButNotTheHeadersEdits)
{
    const GLTRHdr journal = company.journal(rent, {.remarks = "Rent"});
    user.open(TJOURNALHDR).press("Change").type("Remarks:", "Other");
    // The line is written at once, unlike the remark typed before it. Its credit of 20 puts the
    // journal out of balance by -20.00, or 20 / 10,000 = 0.0020 in USD, and this stays after
    // Cancel, so the journal cannot be approved.
    addLine("Cash", "Credit", "20");
    EXPECT_EQ(user.value("Balance IDR"), "(20.00)");
    EXPECT_EQ(user.value("Balance USD"), "(0.0020)");
    user.press("Cancel");
    EXPECT_THAT(user.highlighted().toStdString(), HasSubstr("|Rent|-20.00|-0.0020|"));
    EXPECT_FALSE(user.canUse("Approve"));
}

TEST_F(JournalForm, IncompleteSplitsHoldOnlyAFormThatCanMendThem)
{
    const GLTRHdr journal = company.journal({{"Bank", "-90"}, {"Travel", "90"}});
    // With the splits gone, their total is 0 against the 90 of the Travel line.
    db().removeAll<GLTRCCDtl>({});
    const QString refusal = "Cost Center total for Account Code = 01.5100 must be same with detail amount";
    // OK in a view checks as OK on a change does, though Cancel still leaves a view at once.
    call(FJOURNALHDR, Request::View, journal).press("OK").expectMessage(refusal);
    EXPECT_NE(user.title(), "");
    user.press("Cancel");
    call(FJOURNALHDR, Request::Change, journal).press("OK").expectMessage(refusal);
    EXPECT_THAT(user.highlighted("Lines").toStdString(), HasSubstr("01.5100"));
    // The stamps come before the checks, and stay when OK is refused.
    EXPECT_EQ(company.reread(journal).CHANGED_BY, "SUPER");
    for (const GLTRDtl& line : company.lines(journal))
        EXPECT_EQ(line.Changed_by, "SUPER");
    user.press("Cancel").expectMessage(refusal);
    // The splits of a void journal can no longer be mended, so the check gives way, and the form
    // that has just refused Cancel can be left.
    voidJournal(db(), journal, "ANI").orThrow();
    user.press("Cancel");
    EXPECT_EQ(user.title(), "");
    call(FJOURNALHDR, Request::View, journal).press("OK");
    EXPECT_EQ(user.title(), "");
}

// OK in a view saves nothing of the journal. A general journal must have a line, and a general or a system
// journal is given the approval rows that it lacks; a budget journal's view only closes.
TEST_F(JournalForm, OkInAViewChecksAsItsKindDoes)
{
    // beginJournal gives a journal without lines, which the general form refuses even in a view.
    // It is discarded afterwards so that it does not stay in the books.
    const GLTRHdr empty = beginJournal(db(), company.header(), "ANI");
    call(FJOURNALHDR, Request::View, empty).press("OK").expectMessage("Journal cannot be empty", "Warning");
    EXPECT_NE(user.title(), "");
    user.press("Cancel");
    discardJournal(db(), empty).orThrow();

    const struct {
        const char* type;
        void (*form)();
        bool makesRows;
    } kinds[] = {
        {"GJ", FJOURNALHDR, true}, {"BJ", FBUDGETJOURNALHDR, false}, {"SJ", FSYSTEMJOURNALHDR, true}};
    for (const auto& [type, form, makesRows] : kinds) {
        const GLTRHdr journal = company.journal(rent, {.type = type});
        ASSERT_FALSE(company.approvals(journal).empty()) << type;
        // The approval rows are taken away beforehand, so any that are found after OK must have
        // been made by the view.
        db().removeAll<GLTrHdrApproval>(JournalKey(journal).rows());
        call(form, Request::View, journal).press("OK");
        EXPECT_EQ(user.title(), "") << type;
        EXPECT_EQ(company.approvals(journal).empty(), !makesRows) << type;
        EXPECT_EQ(company.reread(journal), journal) << type;
        // The view of a budget journal makes no rows, so the test makes them itself before the
        // books are audited.
        if (!makesRows)
            GLCreate_GLTRHdr_Approval(db(), journal);
    }
}

// The balances of a journal whose lines balance are 0, as are those of one that was left without lines. The
// form knows which it was when the journal has gone.
TEST_F(JournalForm, OnlyAJournalWithoutLinesIsSaidToBeRemovedByAClose)
{
    const auto withLines = [this] {
        return company.change(company.journal(rent), [](GLTRHdr& header) { header.JournalNo.clear(); });
    };
    const auto withoutLines = [this] { return beginJournal(db(), company.header(), "ANI"); };
    const QString gone = "Journal HQ, %1 no longer exists.";
    const QString removed = "Journal HQ, %1 was removed when period 3 was closed.";
    for (const auto& [make, message] : {std::pair{std::function(withLines), gone}, {withoutLines, removed}}) {
        for (const char* button : {"Insert", "OK"}) {
            const GLTRHdr journal = make();
            call(FJOURNALHDR, Request::Change, journal);
            // The journal goes and the period closes behind the open form in the same way for both
            // makers. The choice of message therefore has to rest on what the form knew of the
            // lines before.
            deleteJournal(db(), journal, "ANI").orThrow();
            company.setPeriodStatus(3, 1);
            user.press(button).expectMessage(message.arg(journal.GLTRSys));
            // A window whose journal has gone can still be left, saying once more why it closes so.
            user.press("Cancel").expectMessage(message.arg(journal.GLTRSys));
            EXPECT_EQ(user.title(), "") << button;
            // The next pass makes a new journal in this period, which has to be open for it.
            company.setPeriodStatus(3, 0);
        }
    }
}

TEST_F(JournalForm, TheLineCommandsWorkOnTheHighlightedLineAndAViewOnlyShowsIt)
{
    const GLTRHdr journal = company.journal({{"Bank", "-90"}, {"Travel", "90"}});
    for (const Request request : {Request::View, Request::Change}) {
        // The highlight starts on Bank, which has no cost centers, so the button is off until
        // Travel is highlighted.
        EXPECT_FALSE(call(FJOURNALHDR, request, journal).canUse("Cost Center"));
        user.highlight("01.5100", "Lines").press("Cost Center");
        EXPECT_EQ(user.canUse("Delete"), request == Request::Change);
        // The highlight has to survive the visit to the cost centers, for Change must open on
        // 01.5100. In a view the line form opens as well, but with its amount locked.
        user.key("Esc").press("Change");
        EXPECT_EQ(user.value("Account Code:"), "01.5100");
        EXPECT_EQ(user.canUse("Amount:"), request == Request::Change);
        user.press("Cancel").press("Cancel");
    }
    call(FJOURNALHDR, Request::Change, journal).highlight("01.5100", "Lines").press("Delete").answer("Yes");
    EXPECT_THAT(user.column("Account Code", "Lines"), ElementsAre("01.1100"));
    EXPECT_EQ(user.value("Balance IDR"), "(90.00)");
}

// OK on a journal that is opened to be changed stamps it and its lines with the login, also when nothing
// could be changed, and also in a closed period, which takes nothing else.
TEST_F(JournalForm, OkOnAReadOnlyJournalWritesNothingButTheStamps)
{
    const GLTRHdr voided = company.journal(rent);
    voidJournal(db(), voided, "ANI").orThrow();
    const GLTRHdr closed = company.journal(rent, {.period = 1});
    const GLTRHdr closedSystem = company.journal(rent, {.period = 1, .type = "SJ"});
    company.setPeriodStatus(1, 1);
    const struct {
        void (*form)();
        GLTRHdr journal;
    } cases[] = {
        {FJOURNALHDR, company.reread(voided)},
        {FJOURNALHDR, company.approved(rent)},
        {FJOURNALHDR, closed},
        {FBUDGETJOURNALHDR, company.approved(rent, {.type = "BJ"})},
        {FSYSTEMJOURNALHDR, company.approved(rent, {.type = "SJ"})},
        {FSYSTEMJOURNALHDR, closedSystem},
    };
    // The closed period once as the journal's alone, and once as the login's too.
    for (const int loginPeriod : {3, 1}) {
        user.changeLogin([loginPeriod](Login& login) { login.CurrentPeriod = loginPeriod; });
        for (const auto& [form, journal] : cases) {
            // With the login in period 1 only the journals of that period are tried again; the
            // others have had their turn with the login in period 3.
            if (journal.PeriodID != loginPeriod && loginPeriod == 1)
                continue;
            const QString before = company.snapshot();
            call(form, Request::Change, journal);
            if (form == FJOURNALHDR) {
                // Although nothing can be edited, Change stays usable, because it is also the way
                // to look at a line.
                EXPECT_THAT(usable(editing), IsEmpty());
                EXPECT_TRUE(user.canUse("Change"));
            }
            user.press("OK");
            EXPECT_EQ(user.title(), "") << journal.GLTRSys;
            EXPECT_EQ(company.reread(journal).CHANGED_BY, "SUPER") << journal.GLTRSys << " " << loginPeriod;
            for (const GLTRDtl& line : company.lines(journal))
                EXPECT_EQ(line.Changed_by, "SUPER") << journal.GLTRSys << " " << loginPeriod;
            // The stamps are taken back so that the snapshot from before OK can match, and so that
            // the next round does not find them already there.
            unstamp(journal);
            EXPECT_EQ(company.snapshot(), before) << journal.GLTRSys;
        }
    }
    company.setPeriodStatus(1, 0);
}

TEST_F(JournalForm, OkOnAVoidJournalMakesItsApprovalRowsAnew)
{
    const auto approvers = [this](const GLTRHdr& journal) {
        QStringList logins;
        for (const auto& row : company.approvals(journal))
            logins << row.ApproverID;
        return logins;
    };
    const std::pair<void (*)(), QString> forms[] = {
        {FJOURNALHDR, "GJ"}, {FBUDGETJOURNALHDR, "BJ"}, {FSYSTEMJOURNALHDR, "SJ"}};
    for (const auto& [form, type] : forms) {
        const GLTRHdr voided = company.journal(rent, {.type = type});
        voidJournal(db(), voided, "ANI").orThrow();
        // The approvers change after the journal was entered and voided, so rows for ANI and BUDI
        // can only come from this OK.
        company.setApprovers(type, {{"ANI"}, {"BUDI"}}, {});
        call(form, Request::Change, voided).press("OK");
        EXPECT_EQ(user.title(), "") << type.toStdString();
        EXPECT_THAT(approvers(voided), ElementsAre("ANI", "BUDI")) << type.toStdString();
    }
}

TEST_F(JournalForm, AnApprovalByAnotherUserStandsAgainstAnOpenForm)
{
    const GLTRHdr journal = company.journal(rent, {.type = "GS", .remarks = "Rent"});
    call(FJOURNALHDR, Request::Change, journal).type("Remarks:", "Other");
    // Type GS needs two approvals. After ANI's alone the journal is not yet approved, but it
    // already takes no more lines; BUDI's completes the approval.
    company.approve(journal, "ANI");
    user.press("Insert").expectMessage("Cannot insert detail to approved transaction.");
    company.approve(journal, "BUDI");
    const QString approved = company.snapshot();
    // The first OK is refused and drops the edit, so that the form shows the stored remark again.
    // The second has nothing but the stamps to write, and closes the form.
    user.press("OK").expectMessage("The document is approved.");
    EXPECT_EQ(user.value("Remarks:"), "Rent");
    user.press("OK");
    EXPECT_EQ(user.title(), "");
    EXPECT_EQ(company.reread(journal).CHANGED_BY, "SUPER");
    unstamp(journal);
    EXPECT_EQ(company.snapshot(), approved);
}

TEST_F(JournalForm, ASupervisorUnapprovesInOrderAndThatIsLogged)
{
    const GLTRHdr journal = company.approved(rent, {.type = "GS"});
    call(FJOURNALHDR, Request::Change, journal).turnTo("Approved").screenshot("approval_tab");
    EXPECT_THAT(user.texts(), testing::IsSupersetOf({"Sequential", "Not Partial"}));
    // The approvals are sequential, so ANI's, which came first, can be withdrawn only after
    // BUDI's. The refused attempt must not set the configuration value that a real one sets below.
    user.highlight("ANI", "Approvers").press("Unapprove").expectMessage("Another user must unapprove first.");
    EXPECT_EQ(suite::GETCONFIG(db(), "GL_UnapprovedTransaction"), "");

    // ANI's approval still stands after this, so the form stays locked; it opens to edits when
    // that one is withdrawn too.
    user.highlight("BUDI", "Approvers").press("Unapprove");
    EXPECT_FALSE(user.canUse("Approve"));
    EXPECT_THAT(usable(editing), IsEmpty());
    user.highlight("ANI", "Approvers").press("Unapprove").turnTo("Status").screenshot("status_tab");
    EXPECT_EQ(usable(editing), editing);
    // The blanks at the end belong to the stored text, so the expected string has to keep them.
    EXPECT_EQ(db().first<KXExceptionLog>()->EventStr,
              "Supervisor (SUPER) unapprove journalno: GS170300001    ");
    EXPECT_EQ(suite::GETCONFIG(db(), "GL_UnapprovedTransaction"), "1");
}

TEST_F(JournalForm, RightsHideTheLineButtonsAndLockTheDate)
{
    const JournalFormStyle& form = styleOf(JournalKind::General).form;
    // CLERK gets two of the form's rights. Delete remains through its right and Remarks needs none
    // of the missing ones, while the date, Insert, Change and Cost Center drop out.
    grant("CLERK", form.name, form.rights, QStringList{"Access", "Delete"});
    signOn("CLERK");
    call(FJOURNALHDR, Request::Change, company.journal({{"Travel", "90"}, {"Bank", "-90"}}));
    EXPECT_THAT(usable({"Journal Date:", "Insert", "Change", "Delete", "Cost Center", "Remarks:"}),
                ElementsAre("Delete", "Remarks:"));
    EXPECT_FALSE(user.canSee("Immediate Approve"));
}

class TemplateUse : public JournalWindows {
protected:
    TemplateUse()
    {
        db().insert(GLTplHdr{.TemplateID = "RENT", .Description = "Rent", .CurrencyID = "IDR"});
        // This line comes out at twice the amount typed: 300 gives 600, and 50 gives 100. The
        // second line is the formula: it credits the same 600 in the general form, and is left out
        // where the budget and system forms expand the template themselves.
        db().insert(GLTplDtl{"RENT", 1, company.account("Rent").COAID, "D", 0, "IDR", "FA", 2});
        db().insert(GLTplDtl{"RENT", 2, company.account("Bank").COAID, "C", 0, "IDR", "OF"});
    }

    User& beginWithAmount(void (*form)(), const QString& type)
    {
        proposeTypeAndBatch(type);
        return call(form, Request::Insert).tick("Use Template").type("Amount:", "300");
    }
};

TEST_F(TemplateUse, TheGeneralFormTakesTheIdBeforeTheAmountAndTheOthersTheAmountFirst)
{
    const std::tuple<void (*)(), const char*, const char*> forms[] = {{FJOURNALHDR, "GJ", "Template ID:"},
                                                                      {FBUDGETJOURNALHDR, "BJ", "Amount:"},
                                                                      {FSYSTEMJOURNALHDR, "SJ", "Amount:"}};
    for (const auto& [form, type, first] : forms) {
        proposeTypeAndBatch(type);
        // The order is checked in two ways: Tab from the check box has to reach the expected field
        // first, and its label has to come before the other one among the texts of the window.
        call(form, Request::Insert).tick("Use Template").focus("Use Template").key("Tab");
        EXPECT_EQ(user.focused(), first) << type;
        const QStringList texts = user.texts();
        EXPECT_EQ(texts.indexOf(first), std::min(texts.indexOf("Template ID:"), texts.indexOf("Amount:")))
            << type;
        user.press("Cancel");
    }
}

TEST_F(TemplateUse, TheIdExpandsWithTheAmountTypedSoFar)
{
    beginWithAmount(FJOURNALHDR, "GJ").type("Template ID:", "NONE").expectMessage("Cannot find TemplateID.");
    user.focus("Template ID:").key("Ctrl+A").keys("RENT").key("Return").screenshot("template");
    EXPECT_EQ(user.value("Credit IDR"), "600.00");
    // A new amount alone changes no line; the template has to be taken again and the question
    // answered with Yes. The 600.00 therefore stay after No, and 50 x 2 = 100 is what is saved
    // after Yes.
    user.type("Amount:", "50").lookUp("Template ID:").press("Select").answer("No", "Change the template ?");
    EXPECT_EQ(user.value("Credit IDR"), "600.00");
    user.lookUp("Template ID:").press("Select").answer("Yes").key("Alt+O");
    EXPECT_EQ(user.title(), "");
    EXPECT_EQ(company.lines(newest()).size(), 2U);
    EXPECT_EQ(company.lines(newest()).at(1).Amount, 100);
}

TEST_F(TemplateUse, BudgetAndSystemFormsLeaveFormulasOutWhereTheyExpandThemselves)
{
    beginWithAmount(FBUDGETJOURNALHDR, "BJ").type("Template ID:", "RENT");
    EXPECT_EQ(user.value("Balance IDR"), "0.00");
    // Exit selects nothing, yet the form asks and then expands the template that was typed. Only
    // the debit of 300 x 2 comes in, so the balance is 600.00 and not 0.
    user.lookUp("Template ID:").press("Exit").answer("Yes", "Change the template ?");
    EXPECT_EQ(user.value("Balance IDR"), "600.00");
    user.press("Cancel");

    // The system form saves and numbers the journal although it is out of balance by the 600 of
    // its one-sided template.
    beginWithAmount(FSYSTEMJOURNALHDR, "SJ").type("Template ID:", "RENT").press("OK");
    EXPECT_EQ(newest().JournalNo, "SJ170300001");
    EXPECT_EQ(newest().Balance1, 600);
}

TEST_F(JournalForm, ABudgetIsEnteredAndApprovedEvenInAClosedPeriod)
{
    company.setPeriodStatus(3, 1);
    user.open(TBUDGETJOURNALHDR).press("Insert");
    EXPECT_THAT(user.choices("Journal Type:"), ElementsAre("Budget"));
    user.choose("Journal Type:", "Budget").choose("Batch ID:", "Main batch").type("Rate ID:", "4");
    EXPECT_EQ(user.value("Rate ID:"), "3");
    user.type("Standard Rate:", "5000");
    addRent().press("OK").press("Change").turnTo("Approval").press("Approve").screenshot("budget_form");
    EXPECT_THAT(usable(editing), IsEmpty());
    // An approved budget still takes other rates; its lines keep those they were approved at.
    EXPECT_THAT(usable({"Rate ID:", "Standard Rate:"}), ElementsAre("Rate ID:", "Standard Rate:"));
    // The new rate reaches the header alone. The lines keep 500 / 5,000 = 0.1, where 4,000 would
    // have made 0.125.
    user.type("Standard Rate:", "4000").press("OK").screenshot("budget_list");
    EXPECT_EQ(user.highlighted(), "||x|01|HQ|15-03-2017|BJ170300001|||0.00|0.00|MAIN");
    EXPECT_EQ(newest().XRStdRate, 4000);
    EXPECT_EQ(newest().CHANGED_BY, "SUPER");
    EXPECT_EQ(company.lines(newest()).at(0).Amount2, Decimal::of("0.1"));
}

TEST_F(JournalForm, ImmediateApprovalWaitsForABudgetsLines)
{
    user.changeLogin([](Login& login) { login.defaults.GLImmediateApprove = true; });
    user.open(TBUDGETJOURNALHDR);
    // The first pass saves a budget without lines, which this form allows and the general form
    // refuses, and immediate approval skips it. The second shows that lines are all it was waiting
    // for.
    for (const bool withLines : {false, true}) {
        user.press("Insert").choose("Journal Type:", "Budget").choose("Batch ID:", "Main batch");
        user.type("Standard Rate:", "5000");
        if (withLines)
            addRent();
        user.press("OK");
    }
    EXPECT_THAT(user.column("Journal No"), ElementsAre("BJ170300001", "BJ170300002"));
    EXPECT_THAT(user.column("A"), ElementsAre("", "x"));
}

TEST_F(JournalForm, ASystemJournalHasADescriptionChangedAndIsPosted)
{
    const GLTRHdr journal = company.approved(rent, {.type = "SJ"});
    // No login is left with a right to any journal type, and still the list offers Change and Post
    // for the system journal.
    db().removeAll<GLJournalTypeUsers>({});
    user.open(TSYSTEMJOURNALHDR);
    EXPECT_THAT(usable({"Insert", "Change", "Delete", "Post"}), ElementsAre("Change", "Post"));
    user.press("Change").highlight("01.1100", "Lines").press("Change Description");
    // The blanks typed at the end are cut off before the description is stored.
    user.keys("Paid by transfer  ").screenshot("description").key("Alt+O").screenshot("system_form");
    EXPECT_EQ(user.value("Line Description"), "Paid by transfer");
    EXPECT_THAT(usable(editing + QStringList{"Unapprove"}), IsEmpty());
    // The rate is still accepted on the approved journal. After Post, pressed in the list, the
    // form opens again with descriptions and rates locked, and the 4,000 saved before stays.
    user.type("Standard Rate:", "4000").press("OK").press("Post").press("Change");
    EXPECT_FALSE(user.canUse("Change Description"));
    EXPECT_THAT(usable({"Rate ID:", "Standard Rate:"}), IsEmpty()) << "a posted journal keeps its rates";
    EXPECT_EQ(company.reread(journal).XRStdRate, 4000);
    EXPECT_EQ(balance("Rent").Dr1, 500);
    EXPECT_EQ(company.lines(journal).at(1).Description, "Paid by transfer");
}

TEST_F(JournalForm, CorrectionsWorkOnTheBuffers)
{
    company.journal(rent);
    const GLTRHdr journal = company.journal(rent);
    call(CHANGEJOURNALNO, Request::None, journal).keys("M7").key("Return");
    EXPECT_EQ(company.reread(journal).JournalNo, "M7");

    // The line is captured by value and put into the shared buffer inside the window call, because
    // CHANGELINEDESCRIPTION takes no argument.
    user.open([line = company.lines(journal).at(1)] {
        suite::buffer<GLTRDtl>() = line;
        CHANGELINEDESCRIPTION();
    });
    user.keys("By transfer").press("OK");
    EXPECT_EQ(company.lines(journal).at(1).Description, "By transfer");
}

TEST_F(JournalForm, NumbersAreHandedToOtherModules)
{
    QStringList numbers;
    const auto take = [&](const QString& type, int period) -> User& {
        // Each result is kept, the empty ones too, so that the final list shows in order which
        // calls gave a number.
        return user.open([&numbers, type, period] { numbers << GLGETNEWTRNO(type, period); });
    };
    take("GJ", 3);
    take("GM", 3);
    take("GJ", 37).expectMessage("Period record:37 not found");
    // From here on an UPDATE of GLNumbering fails in this context, so the last call cannot advance
    // the counter.
    user.open([](Context& context) {
        context.db().observe([](const Sql& statement) {
            if (statement.text().startsWith("UPDATE GLNumbering"))
                throw core::Error("The disk is full.");
        });
    });
    // Two messages follow one another: the cause first, then the failure of the sequence. The
    // caller receives an empty number.
    take("GJ", 3).expectMessage("The disk is full.").expectMessage("Sequence update failure");
    EXPECT_THAT(numbers, ElementsAre("GJ170300001", "", "", ""));
    // The counter for GJ in 1703 stands at 2: the first call used number 1, and the calls that
    // failed have not moved it.
    EXPECT_EQ(db().get<GLNumbering>("GJ", "1703").NextNo, 2);
}

} // namespace
