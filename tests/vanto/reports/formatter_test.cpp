/*
 * Defines financial statements, prints them and compares the lines of the preview. Some tests type
 * the definition through the list, column and row windows; others write it straight to the
 * database with Statement and then open the list. A print answered with Yes computes the figures
 * from the posted journals, while No reuses the figures stored before, and the login's current
 * period fixes the relative columns. Further tests cover who may see and print a report, copying,
 * renaming, and the fields that each type opens.
 */
#include "books/periods/transfer.h"
#include "books/posting/post.h"
#include "books/records/cost_centers.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "suite/reports/print_button.h"
#include "support/statement.h"
#include "vanto/frame/exports.h"
#include "vanto/reports/exports.h"

#include <QFile>

namespace driver {
namespace {

using namespace books;
using enum AmountType;
using support::Statement;
using testing::IsSupersetOf;

const QString listRights = "Access|Insert|Change|Delete|Copy|Print|QuickPrint";

// Fixture with the steps that tests repeat. The helpers that press buttons act on the window in
// front, so open the right one first.
class Formatter : public WindowTest {
protected:
    /// Against the bank: a positive amount is a debit on the account.
    void post(const QString& account, qint64 amount, int period)
    {
        // The Bank line carries the opposite amount, so the journal sums to zero: -500 on Sales
        // puts 500 on Bank.
        const auto journal = company.approved(
            {{account, QString::number(amount)}, {"Bank", QString::number(-amount)}}, {.period = period});
        GL_PostJournal(db(), journal, "SUPER").orThrow();
    }

    // Answers the refresh question, where Yes computes the figures anew and No takes the stored
    // ones. Closing the preview puts the list in front again for the next command.
    QStringList print(const QString& button, const QString& refreshes)
    {
        const QStringList lines =
            user.press(button).answer(refreshes, "Do you want to refresh data?").reportLines();
        user.press("Close");
        return lines;
    }

    User& startColumn(const QString& id, const QString& description, const QString& type)
    {
        user.press("Insert").type("Column ID:", id).type("Description:", description);
        return user.choose("Column Type:", type);
    }

    User& startRow(const QString& id, const QString& description, const QString& type)
    {
        return user.press("Insert")
            .type("Row ID:", id)
            .type("Description:", description)
            .choose("Row Type:", type);
    }

    // Saves the row and reopens it with Change, because an account range can be added only to a
    // stored row. Of the last two OKs the first stores the range and the second closes the row
    // form.
    void addAccountsRow(const QString& id, const QString& description, const QString& from, const QString& to)
    {
        startRow(id, description, "Accounts").choose("Amount Type:", "Income Statement");
        user.tick("Use In Calculation").press("OK").press("Change").press("Insert Account").type("No:", "1");
        user.lookUp("From Account:").highlight(from).press("Select");
        user.type("To Account:", to).press("OK").press("OK");
    }
};

TEST_F(Formatter, AnIncomeStatementIsDefinedAndPrintedAndNoPrintsTheOldFigures)
{
    post("Sales", -500, 2);
    post("Sales", -800, 3);
    post("Rent", 100, 3);
    // A journal of type BJ counts as budget: its 1,000 shows in the From Budget column and leaves
    // the actual figures alone.
    company.journal({{"Sales", "-1000"}, {"Bank", "1000"}}, {.type = "BJ"});

    user.open(vanto::TGLRPTLIST);
    for (const char* command : {"Rows...", "Columns...", "Copy", "Print", "Quick Print"})
        EXPECT_FALSE(user.canUse(command)) << command;
    user.press("Insert").type("Report ID:", "IS").type("Description:", "Income Statement");
    EXPECT_FALSE(user.canUse("Users"));
    user.tick("Display Current Period Description").type("Footer Note:", "Not audited").press("OK");

    user.press("Columns...");
    EXPECT_EQ(user.title(), "G/L Report Columns - Income Statement");
    EXPECT_FALSE(user.canUse("Copy Column"));
    startColumn("1", "This month", "Period, relative").press("OK");
    startColumn("2", "Last month", "Period, relative").type("Period No 1:", "-1").press("OK");
    startColumn("3", "Year to date", "Year").press("OK");
    // Column 1 less column 2 as a percentage of column 2: for Sales, (800 - 500) / 500 gives
    // 60.00.
    startColumn("4", "Variance %", "Column Subtraction").type("Column 1:", "1").type("Column 2:", "2");
    user.tick("Express in percentage").press("OK");
    startColumn("5", "Budget", "Period, relative").tick("From Budget").press("OK").press("Exit");

    user.press("Rows...");
    addAccountsRow("10", "Sales", "01.4000", "01.4999");
    addAccountsRow("20", "Expenses", "01.5000", "01.5999");
    startRow("30", "Profit", "Row Totals").press("OK").press("Change").press("Insert Row Total");
    user.type("No:", "1").type("From Row:", "10").type("To Row:", "20").press("OK").press("OK").press("Exit");

    // Nothing has been computed yet, so No prints the row descriptions without amounts.
    EXPECT_THAT(print("Print", "No"), IsSupersetOf({"Sales", "Expenses", "Profit"}));
    const QStringList first = print("Print", "Yes");
    // Sales, posted as credits, print as positive and costs in parentheses. Expenses has one
    // figure fewer, since there is no percentage of last month's zero. Profit is 800 - 100 = 700,
    // and its variance comes from its own totals: (700 - 500) / 500 = 40.00.
    EXPECT_THAT(first, ElementsAre("Entity 01", "Income Statement", "March 2017",
                                   "This month | Last month | Year to date | Variance % | Budget",
                                   "Sales | 800.00 | 500.00 | 1,300.00 | 60.00 | 1,000.00",
                                   "Expenses | (100.00) | 0.00 | (100.00) | 0.00",
                                   "Profit | 700.00 | 500.00 | 1,200.00 | 40.00 | 1,000.00", "Not audited",
                                   support::Says("Page 1 of 1")));

    // A late posting and a move to April change nothing while the refresh is declined; even the
    // heading stays March 2017.
    post("Sales", -200, 3);
    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 4; });
    EXPECT_EQ(print("Quick Print", "No"), first);
    // April has no sales, last month is now 800 + 200 = 1,000, and (0 - 1,000) / 1,000 gives
    // (100.00).
    EXPECT_THAT(print("Quick Print", "Yes"),
                IsSupersetOf({"April 2017", "Sales | 0.00 | 1,000.00 | 1,500.00 | (100.00) | 0.00"}));
}

TEST_F(Formatter, ABalanceSheetBalancesBeforeAndAfterAYearEnd)
{
    const int underlined = int(PrintStyle::Underlined);
    // Two things named Working must not be printed: the third column, which lies beyond No_of_Col,
    // and row 12, which is marked LeftOut. The last check of the test covers both.
    Statement(db(), {.ReportID = "BS",
                     .Description = "Balance Sheet",
                     .Description2 = "All entities",
                     .HEADER_ = "Amounts in rupiah",
                     .FOOTER_ = "The notes are part of this statement.\nNot audited.",
                     .No_of_Col = 2,
                     .DISPLAYPERIOD_ = true})
        .columns({{.Description = "This month", .ColType = "PR"},
                  {.Description = "Last month", .ColType = "PR", .PeriodNo1 = -1},
                  {.Description = "Working", .ColType = "YR"}})
        .row({.RowID = 1, .Description = "Assets", .RowType = "BL"})
        .accounts(2, BalanceSheet, {"01.1000 01.1199"}, {.Description = "Cash and bank"})
        .accounts(3, BalanceSheet, {"01.1200 01.1999"},
                  {.Description = "Receivables", .DONOTPRINT_ = underlined})
        .total(4, {{2, 3}}, {.Description = "Total assets", .DONOTPRINT_ = underlined})
        .row({.RowID = 5, .RowType = "BL"})
        .row({.RowID = 6, .Description = "Liabilities and equity", .RowType = "BL"})
        .accounts(7, BalanceSheet, {"01.2 01.2"}, {.Description = "Payables"})
        .accounts(8, BalanceSheet, {"01.3000"}, {.Description = "Capital"})
        .accounts(9, BalanceSheet, {"01.3100 01.3999"}, {.Description = "Retained earnings"})
        .accounts(10, BalanceSheet, {"01.4 01.5"},
                  {.Description = "Result of the year", .DONOTPRINT_ = underlined})
        .total(11, {{7, 10}}, {.Description = "Total liabilities and equity", .DONOTPRINT_ = underlined})
        .total(12, {{2, 2}}, {.Description = "Working", .DONOTPRINT_ = int(PrintStyle::LeftOut)});
    // Bank ends at 900,000 + 70,000 - 40,000 + 5,000 = 935,000. With 40,000 receivable the assets
    // are 975,000, which equals payables 5,000, capital 900,000 and result 70,000.
    for (const auto& [account, amount] :
         {std::pair("Capital", -900'000), {"Sales", -70'000}, {"Receivable", 40'000}, {"Payable", -5'000}})
        post(account, amount, 12);
    // Rent paid in the period after the year end lowers Bank, and so both sides, to 972,000.
    post("Rent", 3'000, 13);
    GLCreate_TransferBalance(db(), 12);

    user.changeLogin([](suite::Login& login) { login.CurrentPeriod = 13; }).open(vanto::TGLRPTLIST);
    const QString assets = "Total assets | 972,000.00 | 975,000.00";
    const QString claims = "Total liabilities and equity | 972,000.00 | 975,000.00";
    EXPECT_THAT(print("Print", "Yes"),
                IsSupersetOf({assets, claims, QString("Result of the year | 67,000.00 | 70,000.00")}));
    // Closing moves the 70,000 of the old year to retained earnings and leaves only the rent in
    // the result, which was 67,000 before. The totals must not change, nor may last month's
    // result.
    GL_YearEndClosing(db(), 12);
    const QStringList closed = print("Print", "Yes");
    EXPECT_THAT(closed, IsSupersetOf({assets, claims, QString("Retained earnings | 70,000.00 | 0.00"),
                                      QString("Result of the year | (3,000.00) | 70,000.00")}));
    EXPECT_THAT(closed, Not(Contains(support::Says("Working"))));
}

TEST_F(Formatter, ALongWideStatementRepeatsItsHeadsAndSharesStandBesideTheAmounts)
{
    Statement statement(db(), {.ReportID = "Y", .Description = "Income by Month", .No_of_Col = 13});
    QStringList heads;
    for (int period = 1; period <= 12; ++period) {
        heads << company.period(period).Description;
        statement.columns({{.Description = heads.last(), .ColType = "PA", .PeriodNo1 = period}});
        post("Sales", -125'000'000 - period * 1'234'567, period);
        post("Rent", 9'500'000, period);
    }
    heads << "Year";
    statement.columns({{.Description = "Year", .ColType = "YR", .YEARID = 2017}});
    for (int row = 1; row < 75; row += 3) {
        statement.accounts(row, IncomeStatement, {"01.4000"}, {.Description = "Sales of goods"})
            .accounts(row + 1, IncomeStatement, {"01.5000"},
                      {.Description = "Rent of premises", .DONOTPRINT_ = 2})
            .total(row + 2, {{row, row + 1}}, {.Description = "Operating profit"});
    }
    user.open(vanto::TGLRPTLIST);
    // The joined heads are one printed line; finding it twice means that all 13 columns stand side
    // by side and that a second page repeats them.
    EXPECT_EQ(print("Print", "Yes").count(heads.join(" | ")), 2);

    // The account range names the amount that counts as 100 percent; once it is set, a % column
    // stands beside January.
    user.press("Change").type("Number of Column:", "1").type("From Account ID:", "01.4000");
    user.type("To Account ID:", "01.4999").choose("Amount Type:", "Income Statement").press("OK");
    // 9,500,000 of January's sales of 126,234,567 is 7.53 percent, in parentheses like the cost.
    EXPECT_THAT(print("Print", "Yes"),
                IsSupersetOf({"January 2017 | %", "Rent of premises | (9,500,000.00) | (7.53)"}));
}

TEST_F(Formatter, TheNumberOfColumnsChoosesTheReportId)
{
    suite::installReports(db());
    // Points each report at a file that does not exist, so that printing fails with a message, and
    // the message tells which report id was chosen.
    db().execute("UPDATE KX_PrintButtonReportFile SET ReportFile = 'lost ' || ReportID");
    Statement(db(), {"S"});
    user.open(vanto::TGLRPTLIST);
    for (const auto& [columns, id] :
         {std::pair(1, "5510042"), {12, "5510053"}, {14, "5510054"}, {0, "5510054"}}) {
        user.press("Change").type("Number of Column:", QString::number(columns)).press("OK");
        user.press("Print").answer("No").expectMessage(id);
    }
}

TEST_F(Formatter, TwoStatementsOfOneTitleAreSavedAsTwoFiles)
{
    // Both statements get the same description, so only the report id can tell their files apart.
    const QStringList ids{"BS", "BS-DETAIL"};
    for (const QString& id : ids)
        Statement(db(), {.ReportID = id, .Description = "PT Kopi Nusantara"})
            .accounts(1, Debits, {"01.1000"});
    user.open(vanto::TGLRPTLIST);
    // Each is saved under the name proposed for it.
    for (const QString& id : ids)
        user.highlight(id).press("Print").answer("Yes").press("Save as PDF").key("Return").press("Close");
    // remove() returns true only if the file was there, and it also tidies up.
    for (const QString& id : ids)
        EXPECT_TRUE(QFile::remove(id + " PT Kopi Nusantara March 2017.pdf")) << qPrintable(id);
}

TEST_F(Formatter, ACycleIsToldAndNothingIsPrinted)
{
    // The total adds rows 1 to 99, and its own number, 10, lies in that range.
    Statement(db(), {"S"}).total(10, {{1, 99}}, {.USEINCALC_ = true});
    user.open(vanto::TGLRPTLIST)
        .press("Print")
        .answer("Yes")
        .expectMessage("Row 10 is computed from itself.", "");
    EXPECT_EQ(user.title(), "GL Report List");
}

TEST_F(Formatter, ALoginSeesCopiesAndPrintsOnlyWhatListsIt)
{
    // ANI is not a user of this report, so it must stay out of that login's list and choices.
    Statement(db(), {"SECRET"}).columns({{}}).accounts(1, Debits, {"01.1000"});
    grant("ANI", "TGLRptList", listRights, QStringList{"Access", "Insert", "Copy", "Print"});
    grant("ANI", "fGLRptList", "Access");
    grant("ANI", "TGLRptRows", "Access|Insert|Change|Delete|CopyRow");
    signOn("ANI").open(vanto::TGLRPTLIST);
    EXPECT_FALSE(user.canSee("Quick Print"));
    for (const char* id : {"B", "A"})
        user.press("Insert").type("Report ID:", id).press("OK");
    EXPECT_THAT(user.column("Report ID"), ElementsAre("A", "B"));
    // A is highlighted, and a report is not offered as its own target.
    EXPECT_THAT(user.press("Copy").choices("To Report ID:"), ElementsAre("B"));
    user.press("OK").expectMessage("No report was chosen", "");
    db().insert(GLRptRows{"A", 1});
    EXPECT_THAT(user.press("Rows...").press("Copy Row").choices("Report ID:#2"), ElementsAre("A", "B"));
    user.press("Cancel").press("Exit").press("Exit");

    // SUPER finds A in the list without being its user, yet may not print it.
    signOn("SUPER").open(vanto::TGLRPTLIST).highlight("A").press("Print");
    user.expectMessage("You are not authorized to print this report", "");
    // Copying only the users lets SUPER print A and brings no account ranges along; the plain copy
    // to B brings the range too.
    user.highlight("SECRET").press("Copy").choose("To Report ID:", "A").tick("Copy Users Only").press("OK");
    user.press("Copy").choose("To Report ID:", "B").press("OK");
    EXPECT_TRUE(mayPrintStatement(db(), "A", "SUPER"));
    EXPECT_THAT(readDefinition(db(), "A").accountRanges, IsEmpty());
    EXPECT_EQ(readDefinition(db(), "B").accountRanges.size(), 1);
    user.press("Exit");

    // Full rights to the window do not make BUDI a user of any report, so the list is empty.
    grant("BUDI", "TGLRptList", listRights);
    EXPECT_THAT(signOn("BUDI").open(vanto::TGLRPTLIST).rows(), IsEmpty());
}

TEST_F(Formatter, EverythingFollowsARetypedReportId)
{
    Statement(db(), {"OLD"}).columns({{.ColType = "PR"}}).accounts(1, Debits, {"01.1000"}).total(2, {{1, 1}});
    user.open(vanto::TGLRPTLIST);
    // Printing with a refresh also stores computed figures under OLD, and they have to follow the
    // new id too.
    print("Print", "Yes");
    user.press("Change").type("Report ID:", "NEW").turnTo("Users").press("Insert");
    user.choose("Login ID:", "ANI").press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("ANI", "SUPER"));

    // An account range needs both ends or neither: with one missing, OK only moves the focus to
    // it.
    EXPECT_EQ(user.type("To Account ID:", "9").press("OK").focused(), "From Account ID:");
    EXPECT_EQ(user.type("From Account ID:", "1").type("To Account ID:", "").press("OK").focused(),
              "To Account ID:");
    user.type("From Account ID:", "").press("OK");
    // GLRptCC is the exception, because this definition has no cost center parameters to carry
    // over.
    for (const db::Table* table : statementTables())
        EXPECT_EQ(db().any(*table, "ReportID = 'NEW'"), table != &GLRptCC::table())
            << table->name.toStdString();
    EXPECT_TRUE(mayPrintStatement(db(), "NEW", "ANI"));

    user.press("Delete").answer("Yes");
    for (const db::Table* table : statementTables())
        EXPECT_FALSE(db().any(*table, {})) << table->name.toStdString();
}

TEST_F(Formatter, ARowsTypeDecidesItsFieldsAndItsRangesFollowItsId)
{
    Statement(db(), {"S"}).accounts(10, Debits, {"01.1000"}).total(20, {{10, 10}});
    // Names the usable controls in a fixed order; simplified() removes the gaps left by the
    // others.
    const auto usable = [&] {
        QStringList names;
        for (const char* name : {"Amount Type:", "Sign :", "Account", "Row Total"})
            names << (user.canUse(name) ? name : "");
        return names.join(' ').simplified();
    };
    user.open(vanto::TGLRPTLIST).press("Rows...").press("Insert");
    EXPECT_EQ(usable(), "");
    EXPECT_EQ(user.value("Amount Type:"), "Balance Sheet");
    user.choose("Row Type:", "Accounts");
    EXPECT_EQ(usable(), "Amount Type: Sign :");

    user.press("Cancel").highlight("20").press("Change");
    EXPECT_EQ(usable(), "Amount Type: Sign : Row Total");
    user.press("Insert Row Total");
    // OK stops at the first empty field, so each pass fills the one just reported.
    for (const char* field : {"No:", "From Row:", "To Row:"}) {
        EXPECT_EQ(user.press("OK").focused(), field);
        user.type(field, "7");
    }
    // 7 to 5 is refused, while 5 to 5 is accepted below, so a total may cover a single row.
    user.type("To Row:", "5").press("OK").expectMessage("From Row must be smaller than To Row", "Error");
    user.type("From Row:", "5").press("OK").press("OK");
    EXPECT_TRUE(db().find<GLRptRowTotalDtl>("S", 20, 7));

    // A new range belongs to the row id that the form shows, and no row 15 is stored yet.
    const auto addRange = [&]() -> User& {
        return user.press("Insert Account")
            .type("No:", "2")
            .type("From Account:", "9")
            .type("To Account:", "1")
            .press("OK");
    };
    user.highlight("10").press("Change").type("Row ID:", "15");
    EXPECT_EQ(usable(), "Amount Type: Sign : Account");
    addRange().expectMessage("Report row S, 15 does not exist.");
    user.press("Cancel").choose("Row Type:", "Row Totals");
    EXPECT_EQ(usable(), "Sign : Row Total");
    user.press("OK");
    // Saving moved the range from row 10 to row 15 and kept it, although the row now totals rows
    // instead of accounts.
    EXPECT_THAT(db().all<GLRptRowDtl>(), ElementsAre(GLRptRowDtl{"S", 15, 1, "01.1000"}));

    // Row 20 does exist, so the range is stored there at once and survives the Cancel of the row
    // form. It runs from 9 to 1 and is accepted as typed, unlike a reversed range of rows.
    user.highlight("15").press("Change").choose("Row Type:", "Accounts").type("Row ID:", "20");
    addRange().press("Cancel");
    EXPECT_THAT(db().all<GLRptRowDtl>(),
                ElementsAre(GLRptRowDtl{"S", 15, 1, "01.1000"}, GLRptRowDtl{"S", 20, 2, "9", "1"}));

    user.press("Copy Row").choose("Report ID:#2", "S").choose("Row ID:", "20").press("OK");
    EXPECT_TRUE(db().find<GLRptRowDtl>("S", 20, 1));

    // With an unknown type stored, both range buttons are usable and the other two fields are not.
    db().execute("UPDATE GLRptRows SET RowType = 'XX'");
    user.press("Change");
    EXPECT_EQ(usable(), "Account Row Total");
}

TEST_F(Formatter, AColumnsTypeDecidesItsOperands)
{
    Statement(db(), {"S"}).columns({{}});
    // canUse() is asked only about names on screen, because the form swaps its fields with the
    // column type.
    const auto usable = [&] {
        QStringList names;
        for (const char* name : {"Period No 1:", "Period No 2:", "Year ID:", "Date 1:", "From Column:",
                                 "To Column:", "Column 1:", "Column 2:", "Column:", "Constant:",
                                 "Column Range?", "Express in percentage", "USD"})
            names << (user.texts().contains(name) && user.canUse(name) ? name : "");
        return names.join(' ').simplified();
    };
    user.open(vanto::TGLRPTLIST).press("Columns...").press("Insert").type("Column ID:", "2");
    EXPECT_EQ(usable(), "USD");
    // These periods and the date below are typed under types later abandoned; the saved record
    // must not contain them.
    user.choose("Column Type:", "Multiperiod").type("Period No 1:", "-3").type("Period No 2:", "4");
    EXPECT_EQ(usable(), "Period No 1: Period No 2: USD");
    user.choose("Column Type:", "IntraPeriod").type("Date 1:", "01-03-2017");
    EXPECT_EQ(usable(), "Date 1: USD");
    user.choose("Column Type:", "Column Total").tick("Express in percentage");
    EXPECT_EQ(usable(), "Column 1: Column 2: Column Range? Express in percentage");
    user.tick("Column Range?");
    EXPECT_EQ(usable(), "From Column: To Column: Column Range?");
    user.tick("Constant").type("Column:", "1").type("Constant:", "-0.123456");
    EXPECT_EQ(usable(), "Column: Constant:");
    EXPECT_EQ(user.type("Account", "123456").value("Account"), "1234");
    user.press("OK");

    // With Constant ticked, FROMCOL holds the column number and TOCOL the constant itself. The
    // entry in Account, cut to four characters, lands in S02A, while the other bounds stay at 0
    // and Z.
    const GLRptCols expected{.ReportID = "S",
                             .ColID = 2,
                             .ColType = "CT",
                             .FROMCOL = 1,
                             .TOCOL = -0.123456,
                             .S01A = "0",
                             .S01B = "Z",
                             .S02A = "1234",
                             .S02B = "Z",
                             .CCY_ = 1,
                             .CONSTANT_ = true};
    EXPECT_EQ(db().get<GLRptCols>("S", 2), expected);
    // The highlighted column 2 is copied onto column 1, whose type therefore becomes CT as well.
    user.press("Copy Column").choose("Report ID:#2", "S").choose("Column ID:", "1").press("OK");
    EXPECT_THAT(user.column("Col Type"), ElementsAre("CT", "CT"));
}

TEST_F(Formatter, AColumnsFormIsTabbedInItsOwnOrderAndAViewKeepsItsFirstArrangement)
{
    Statement(db(), {"S"})
        .columns({{.ColType = "MP", .CC_ = 1, .BUDGET_ = true, .BUDGETTYPE = "BJ"},
                  {.ColType = "CM", .FROMCOL = 1, .TOCOL = 2.5, .CONSTANT_ = true}});
    // Tabs from the first field to OK; the limit of 30 ends the loop if focus never gets there.
    const auto tabOrder = [&] {
        QStringList order{user.focus("Column ID:").focused()};
        while (order.size() < 30 && order.back() != "OK")
            order << user.key("Tab").focused();
        return order;
    };
    user.open(vanto::TGLRPTLIST).press("Columns...").press("Change").screenshot("column of periods");
    EXPECT_THAT(tabOrder(), ElementsAre("Column ID:", "Cost Center:", "Description:", "From Budget",
                                        "Budget Type:", "Use Batch",
                                        "Column Type:", "Period No 1:", "Period No 2:", "IDR", "OK"));
    user.press("Cancel").press("Exit").press("Exit");

    for (const int id : {1, 2}) {
        user.open([column = db().get<GLRptCols>("S", id)] {
            suite::buffer<GLRptCols>() = column;
            suite::GLOBALREQUEST = ui::Request::View;
            vanto::FGLRPTCOLS();
        });
        // Viewing does not rearrange the form to suit the record: column 1 has a budget type and
        // column 2 a constant, yet both stay hidden.
        for (const char* hidden : {"Budget Type:", "Cost Center Parameters", "Constant:", "Constant"})
            EXPECT_FALSE(user.canSee(hidden)) << id << hidden;
        EXPECT_TRUE(user.canSee("From Column:")) << id;
        user.press("OK");
    }
}

TEST_F(Formatter, AColumnNamesOnlyBudgetTypesBatchesAndCostCentersThatExist)
{
    Statement(db(), {"S"});
    user.open(vanto::TGLRPTLIST).press("Columns...");
    startColumn("1", "Budget", "Year").tick("From Budget");
    EXPECT_EQ(user.type("Budget Type:", "GJ").value("Budget Type:"), "");
    user.type("Budget Type:", "??").highlight("BJ").press("Select");
    EXPECT_EQ(user.tick("Use Batch").press("OK").focused(), "Batch ID:");
    user.lookUp("Batch ID:").highlight("AUX").press("Select");

    EXPECT_FALSE(user.canSee("Cost Center Parameters"));
    // Each OK moves the focus to the next operand still missing, group before cost center.
    EXPECT_EQ(user.choose("Cost Center:", "Range Cost Center").press("OK").focused(), "From Group:");
    EXPECT_EQ(user.choose("From Group:", "1").press("OK").focused(), "From Cost Center ID:");
    EXPECT_THAT(user.choices("From Cost Center ID:"), Not(Contains("OLD")));
    user.choose("From Cost Center ID:", "OPS").choose("To Group:", "2").choose("To Cost Center ID:", "P1");
    // Changing the rule relabels the parameters but keeps the two cost centers already chosen.
    user.choose("Cost Center:", "AND Cost Center").turnTo("Cost Center Parameters");
    EXPECT_THAT(user.texts(), IsSupersetOf({"AND", "Department", "Project"}));
    // OPS is closed after it was chosen, and the column still saves with it.
    company.change(GLCostCenter{1, "OPS"}, [](GLCostCenter& center) { center.Closed = true; });
    user.press("OK");
    auto column = db().get<GLRptCols>("S", 1);
    EXPECT_EQ(column.BUDGETTYPE + column.BATCHID + column.CC_ID1 + column.CC_ID2, "BJAUXOPSP1");

    user.press("Change").tick("From Budget", false).tick("Use Batch", false).press("OK");
    column = db().reread(column);
    EXPECT_EQ(column.BUDGETTYPE + column.BATCHID, "");
}

TEST_F(Formatter, TheCostCenterPromptsOfAColumnAreTranslated)
{
    Statement(db(), {"S"});
    // The translator comes first, so the windows opened after it are in Indonesian. The script
    // goes on naming controls in English, while texts() returns what is displayed.
    user.open(vanto::VANTOTRANSLATOR).open(vanto::TGLRPTLIST).press("Columns...").press("Insert");
    // Goes back to the ID tab each time, because the rule is chosen there and its prompts stand on
    // the other tab.
    const auto prompts = [&](const QString& rule) {
        return user.turnTo("ID").choose("Cost Center:", rule).turnTo("Cost Center Parameters").texts();
    };
    EXPECT_THAT(
        prompts("Range Cost Center"),
        IsSupersetOf({"Dari Grup:", "Dari ID Pusat Biaya:", "Sampai Grup:", "Sampai ID Pusat Biaya:"}));
    EXPECT_THAT(prompts("AND Cost Center"), IsSupersetOf({"Grup Pusat Biaya:", "DAN"}));
    user.turnTo("ID").choose("Column Type:", "Column Total").screenshot("column in Indonesian");
}

TEST_F(Formatter, TheExportedFormsAddToWhatIsInTheBuffers)
{
    Statement(db(), {"S"}).accounts(10, Debits, {});
    // Sets the buffers and the request in the callback that runs the form, since the form takes
    // the report and row it adds to from there.
    const auto insertWith = [&](void (*form)()) -> User& {
        return user.open([form] {
            suite::buffer<GLRptList>().ReportID = "S";
            suite::buffer<GLRptRows>() = {"S", 10};
            suite::GLOBALREQUEST = ui::Request::Insert;
            form();
        });
    };
    insertWith(vanto::FGLRPTLISTUSERS).choose("Login ID:", "ANI").press("OK");
    insertWith(vanto::FGLRPTCOLS).type("Column ID:", "3").press("OK");
    insertWith(vanto::FROWDETAILS).type("No:", "4").press("OK");
    // The buffer of GLRptCC is not filled above, so the entry is stored under an empty report id
    // and number 0.
    insertWith(vanto::FGLRPTCCDTL).type("Sys:", "X").press("OK");
    EXPECT_TRUE(db().find<GLRptListUsers>("S", "ANI"));
    EXPECT_TRUE(db().find<GLRptCols>("S", 3));
    EXPECT_TRUE(db().find<GLRptRowDtl>("S", 10, 4));
    EXPECT_TRUE(db().find<GLRptCC>("", 0, "X"));
}

} // namespace
} // namespace driver
