/*
 * Posts small sets of journals whose results can be worked out by hand, defines statements over
 * them, and compares the cells that printing stores with literal amounts. Most tests go through
 * `figures()`, which fills the same stored figures twice, first from the balances and then from
 * the journal lines, and demands equal results before handing them back as text. `column()` wraps
 * that for a single column definition, and `stored()` reads the cells back without computing
 * anything. The later tests cover what happens to stored figures when a statement is edited,
 * copied or removed, and who may copy one.
 */
#include "books/periods/transfer.h"
#include "books/posting/ledger_fixture.h"
#include "books/records/suite.h"
#include "books/statements/copying.h"
#include "books/statements/figures.h"
#include "support/statement.h"

#include <random>

namespace books {
namespace {

using enum AmountType;
using support::errorOf;
using support::Statement;

// The tests share this vocabulary: accounts are named when posting ("Sales") but given by code in
// a statement ("01.4000"), and postings that name no period fall in period 3, the one `column()`
// prints by default.
class Statements : public LedgerFixture {
protected:
    Statements()
    {
        // SUPER sees every entity these tests post to, while ANI is held to entity 02. The same
        // statement can therefore give the two logins different cells, which are stored apart
        // under each login.
        db.insert(KXUser{.LoginID = "SUPER", .SecurityLevel = KXUser::supervisorLevel});
        db.insert(KXUser{.LoginID = "ANI", .Entity1 = "02", .Entity2 = "02"});
    }

    /// Against cash: a positive amount is a debit on the account.
    static std::vector<support::Line> forCash(const QString& account, int amount, const QString& entity = {})
    {
        // The entity text is appended to both account names as it stands, so it must bring its own
        // space: " 02" gives "Rent 02" and "Cash 02". The second line negates the first, which
        // keeps the journal balanced.
        return {{account + entity, QString::number(amount)}, {"Cash" + entity, QString::number(-amount)}};
    }

    /// The stored figures, a line for each row that has any. An empty cell is "_".
    QStringList stored(const QString& report = "S", const QString& login = "SUPER")
    {
        const StatementDefinition definition = readDefinition(db, report);
        QStringList lines;
        for (const GLRptRows& row : definition.rows) {
            QStringList cells;
            for (const GLRptCols& column : definition.columns) {
                // The addition binds tighter than `<<`, so amount and share become one cell, such
                // as "400=50.00%". A cell with no stored figure is "_", which differs from a
                // stored zero, "0".
                const auto cell = db.find<GLRptFig>(report, login, row.RowID, column.ColID);
                cells << (cell ? cell->Amount.toString() : "_") +
                             (cell && cell->HasShare ? "=" + cell->Share.toString(2) + "%" : "");
            }
            // A row without a single figure is dropped, so a position in the returned list is not
            // a row number: blank rows and rows added since the last printing take no place.
            if (cells.count("_") < cells.size())
                lines << cells.join(' ');
        }
        return lines;
    }

    /// The figures of Print, which must be those of Quick Print.
    QStringList figures(int period, const QString& report = "S", const QString& login = "SUPER")
    {
        // Both calls write under the same report and login, so the quick result has to be read out
        // before the second call replaces it. What remains stored afterwards is the result of
        // `Create_GLRptFig`.
        Create_Bal_GLRptFig(db, report, login, period);
        const QStringList quick = stored(report, login);
        Create_GLRptFig(db, report, login, period);
        EXPECT_EQ(stored(report, login), quick);
        return stored(report, login);
    }

    /// The cells of one column of a statement of its own, with a row of each of these types over the account.
    QString column(const GLRptCols& column, const QString& range, const std::vector<AmountType>& types,
                   int period = 3)
    {
        // A new report ID for each call keeps the figures of an earlier call in the same test out
        // of the result. With one column, each row yields one cell, so the joined text lists the
        // cells in the order of `types`.
        const QString id = QString::number(++statements_);
        Statement statement(db, {id});
        statement.columns({column});
        for (int row = 0; const AmountType type : types)
            statement.accounts(++row, type, {range});
        return figures(period, id).join(' ');
    }

private:
    int statements_ = 0;
};
ON_BOTH_ENGINES(Statements);

TEST_P(Statements, AWorkedExampleComesOutCellForCell)
{
    // Sales of 800 less costs of 300 give 500 in row 30. Row 50 spans rows 10 to 40 and still
    // gives 800 - 300 - 100 = 400, because the total in row 30 is not marked for use in other
    // totals and is passed over.
    company.addAccount("Cost", "4950", "X");
    for (const auto& [account, amount] : {std::pair("Capital", -1000), {"Sales", -500}, {"Cost", 200}})
        posted(forCash(account, amount), {.period = 1});
    GLCreate_TransferBalance(db, 1);
    for (const auto& [account, amount] : {std::pair("Sales", -800), {"Cost", 300}, {"Rent", 100}})
        posted(forCash(account, amount), {.period = 2});
    // The approved journal of 50 is not posted and must appear nowhere. The "BJ" journal of 1000
    // shows only in the last column, the one with `BUDGET_` set.
    company.approved(forCash("Sales", -50), {.period = 2});
    company.journal(forCash("Sales", -1000), {.period = 2, .type = "BJ"});

    Statement(db, {"S"})
        .columns({{.ColType = "PR"},
                  {.ColType = "PR", .PeriodNo1 = -1},
                  {.ColType = "YR"},
                  {.ColType = "CS", .FROMCOL = 1, .TOCOL = 2},
                  {.ColType = "CS", .FROMCOL = 1, .TOCOL = 2, .IN_PCT = true},
                  {.ColType = "PR", .BUDGET_ = true}})
        .accounts(10, IncomeStatement, {"01.4000"})
        .accounts(20, IncomeStatement, {"01.4950"})
        .total(30, {{10, 20}})
        .accounts(40, IncomeStatement, {"01.5000"})
        .total(50, {{10, 40}})
        .accounts(60, BalanceSheet, {"01.1000"})
        .accounts(70, BalanceSheet, {"01.2000 01.6000"});
    // Percentages are computed from the row's own cells, not added up: row 30 has 200 / 300 =
    // 66.6667, although the rows above show 60 and -50. The divisor is taken without its sign, so
    // costs going from -200 to -300 give -50. Rent had nothing in period 1, and dividing by zero
    // leaves the cell empty. The last two rows agree because cash, 1300 + 400 = 1700, mirrors all
    // the other accounts together.
    EXPECT_THAT(figures(2), ElementsAre("800 500 1300 300 60 1000", "-300 -200 -500 -100 -50 0",
                                        "500 300 800 200 66.6667 1000", "-100 0 -100 -100 _ 0",
                                        "400 300 700 100 33.3333 1000", "1700 1300 1700 400 30.7692 1000",
                                        "1700 1300 1700 400 30.7692 1000"));

    // Naming an account range on the report adds a share to each cell, measured against that range
    // in the same column: 400 / 800 = 50%, 300 / 500 = 60%, 700 / 1300 = 53.85%. The computed
    // columns 4 and 5 get none. Index 4 is row 50.
    company.change(GLRptList{"S"}, [](GLRptList& report) {
        report.FROMCOACODE = report.TOCOACODE = "01.4000";
        report.AMTTYPE = int(IncomeStatement);
    });
    EXPECT_EQ(figures(2).at(4), "400=50.00% 300=60.00% 700=53.85% 100 33.3333 1000=100.00%");
}

// The statement is printed for period 14, the second month of 2018. `PR` counts from there, so 1
// means period 15, while `PA` names a period outright. `MP` mixes both: a positive number is a
// period itself and a negative one an offset, so 12 and -1 span periods 12 to 13. A span reaching
// before the first period is cut short, and one that ends before it begins gives zeros.
TEST_P(Statements, EachColumnTypeCoversItsSpan)
{
    // Each sale is a power of two, so a sum tells which were counted.
    posted(forCash("Sales", -1), {.period = 1});
    // The two dates within the month let the `IP` columns split a period. From 11 February 2017 to
    // 1 February 2018 the beginning is 1 + 2 = 3 and the movement 4 + 8 + 16 + 32 = 60. The ending
    // is only 16 + 32 = 48, since the year end lies in between.
    posted(forCash("Sales", -2), {.period = 2, .date = {2017, 2, 10}});
    posted(forCash("Sales", -4), {.period = 2, .date = {2017, 2, 20}});
    posted(forCash("Sales", -8), {.period = 12});
    posted(forCash("Sales", -16), {.period = 13});
    posted(forCash("Sales", -32), {.period = 14, .date = {2018, 2, 1}});
    posted(forCash("Sales", -64), {.period = 14, .date = {2018, 2, 28}});
    posted(forCash("Sales", -128), {.period = 15});
    // Closing period 12 as a year end makes sales start again from zero in period 13, so period 14
    // begins with 16 and not 31. Period 15 is left open. `YR` with -1 stops at the same month of
    // the year before, 1 + 2 + 4 = 7, whereas naming 2017 takes the whole year, 15.
    for (int period = 1; period < 15; ++period)
        period == 12 ? GL_YearEndClosing(db, period) : GLCreate_TransferBalance(db, period);

    // The beginning, the movement and the ending.
    const std::pair<GLRptCols, const char*> cases[] = {
        {{.ColType = "PR", .PeriodNo1 = 1}, "112 128 240"},
        {{.ColType = "PR", .PeriodNo1 = -14}, "0 0 0"},
        {{.ColType = "PA", .PeriodNo1 = 2}, "1 6 7"},
        {{.ColType = "MP", .PeriodNo1 = 12, .PeriodNo2 = -1}, "7 24 16"},
        {{.ColType = "MP", .PeriodNo1 = -40, .PeriodNo2 = 2}, "0 7 7"},
        {{.ColType = "MP", .PeriodNo1 = 2, .PeriodNo2 = 1}, "0 0 0"},
        {{.ColType = "YR"}, "0 112 112"},
        {{.ColType = "YR", .YEARID = -1}, "0 7 7"},
        {{.ColType = "YR", .YEARID = 2017}, "0 15 15"},
        {{.ColType = "IP"}, "16 96 112"},
        {{.ColType = "IP", .DATE1 = {2017, 2, 11}, .DATE2 = {2018, 2, 1}}, "3 60 48"},
        {{.ColType = "IP", .DATE1 = {2017, 2, 10}, .DATE2 = {2017, 2, 10}}, "1 2 3"},
        {{.ColType = "IP", .DATE1 = {2017, 2, 20}, .DATE2 = {2017, 2, 10}}, "0 0 0"},
        {{.ColType = "PR", .CCY_ = 2}, "0.0016 0.0096 0.0112"},
        {{.ColType = "PR", .BATCH_ = true, .BATCHID = "MAIN"}, "16 96 112"},
        {{.ColType = "IP", .DATE2 = {2018, 2, 27}, .BATCH_ = true, .BATCHID = "MAIN"}, "16 32 48"},
        {{}, ""},
    };
    // A definition without a column type stores no cells at all, hence the empty text for the last
    // case. The case number is printed on failure because the definitions carry no name of their
    // own.
    for (int number = 0; const auto& [definition, expected] : cases)
        EXPECT_EQ(column(definition, "01.4000", {Beginning, IncomeStatement, BalanceSheet}, 14), expected)
            << "case " << ++number;

    // Without balances to read, only revenue and expenses start again after a year end.
    EXPECT_EQ(column({.ColType = "PR", .BATCH_ = true, .BATCHID = "MAIN"}, "01.1000", {Beginning}, 14), "31");
}

TEST_P(Statements, RowsTakeTheirAmountTypesSignsAndRanges)
{
    // The balance of 100 is carried into period 3, where 30 is credited and 7 debited, so
    // beginning, movement and ending all differ and no two sources can be confused.
    posted(forCash("Payable", -100), {.period = 2});
    GLCreate_TransferBalance(db, 2);
    posted(forCash("Payable", -30));
    posted(forCash("Payable", 7));
    const std::vector types{Beginning, BalanceSheet, IncomeStatement, Debits,
                            Credits,   DebitEnding,  CreditEnding,    AmountType(0)};
    // The first two types follow the side on which the account normally stands, so the payable
    // shows 100 and 123 as positive amounts. `IncomeStatement` is credits less debits for either
    // kind of account: 23 here and -23 for cash below. The two ending types fix the side
    // themselves and so have opposite signs. An amount type of 0 is read as `BalanceSheet`.
    EXPECT_EQ(column({.ColType = "PR"}, "01.2000", types), "100 123 23 7 30 -123 123 123");
    EXPECT_EQ(column({.ColType = "PR"}, "01.1000", types), "100 123 -23 30 7 123 -123 123");

    // The account is entered as "1000.a" and found below as "01.1000.A", so case does not matter.
    // Row 2, over "01.1000" alone, must not take it in.
    company.addAccount("Petty cash", "1000.a", "A");
    posted({{"Petty cash", "5"}, {"Capital", "-5"}});
    // Row 4 has cash in both of its ranges yet counts it once: -23 - 5 = -28, shown as 28. Row 1
    // likewise takes row 3 once, uses the amounts after their sign rule, includes row 3 although
    // it is left out of print, and needs row 9 worked out first: -123 + 5 + 28 - 5 = -95. Row 7
    // holds no cells, so it adds nothing to row 9 even though it may be used.
    Statement(db, {"S"})
        .columns({{.ColType = "PR"}})
        .total(1, {{2, 3}, {3, 4}, {9, 9}})
        .accounts(2, BalanceSheet, {"01.1000"}, {.SIGN_ = int(RowSign::Reversed)})
        .accounts(3, BalanceSheet, {"01.1000.A"}, {.DONOTPRINT_ = int(PrintStyle::LeftOut)})
        .accounts(4, IncomeStatement, {"01.1 01.1000", "01.1000 01.1100"}, {.SIGN_ = int(RowSign::Absolute)})
        .accounts(5, BalanceSheet, {"01.2000 01.1000"})
        .accounts(6, BalanceSheet, {})
        .row({.RowID = 7, .RowType = "BL", .USEINCALC_ = true})
        .total(9, {{3, 3}, {7, 7}}, {.SIGN_ = int(RowSign::Reversed), .USEINCALC_ = true});
    // Row 5 has its range the wrong way round and row 6 has no range. Both give a stored 0, not an
    // empty cell.
    EXPECT_THAT(figures(3), ElementsAre("-95", "-123", "5", "28", "0", "0", "-5"));
}

TEST_P(Statements, ColumnsKeepToTheirBudgetBatchSegmentsAndTheLoginsEntities)
{
    // The amounts are again powers of two, so each cell tells which journals were counted. The
    // type "BR" is marked as a budget type, and the journal of 32 is void and must not count
    // anywhere.
    db.insert(GLJournalType{.JournalType = "BR", .Budget_ = true});
    posted(forCash("Rent", 1));
    posted(forCash("Rent", 2), {.batch = "AUX"});
    posted(forCash("Rent", 4, " 02"), {.entity = "02"});
    company.journal(forCash("Rent", 8), {.type = "BJ"});
    company.change(company.journal(forCash("Rent", 16), {.type = "BJ"}),
                   [](GLTRHdr& journal) { journal.JournalType = "BR"; });
    company.change(company.journal(forCash("Rent", 32), {.type = "BJ"}),
                   [](GLTRHdr& journal) { journal.Void_ = true; });

    // A segment bound may be open at either end, and an upper bound covers everything that starts
    // with it, so "5" to "5" admits 5000. The first column also bounds a third segment, which
    // these accounts lack, and still counts them: 1 + 2 + 4 = 7.
    Statement(db, {.ReportID = "S", .AMTTYPE = int(Debits)})
        .columns({{.ColType = "PR", .S01A = "0", .S01B = "Z", .S03A = "0", .S03B = "Z"},
                  {.ColType = "PR", .S01A = "02"},
                  {.ColType = "PR", .S01B = "01", .S02A = "5", .S02B = "5"},
                  {.ColType = "PR", .BATCH_ = true, .BATCHID = "AUX"},
                  {.ColType = "PR", .BUDGET_ = true},
                  {.ColType = "PR", .BUDGET_ = true, .BUDGETTYPE = "BR"}})
        .accounts(1, Debits, {"01.5000", "02.5000"});
    EXPECT_THAT(figures(3), ElementsAre("7 4 3 2 24 16"));
    // ANI gets only the 4 of entity 02, and the next line makes sure that her printing left the
    // cells stored for SUPER alone.
    EXPECT_THAT(figures(3, "S", "ANI"), ElementsAre("4 4 0 0 0 0"));
    EXPECT_THAT(stored(), ElementsAre("7 4 3 2 24 16"));

    // The base "01.5" covers 01.5000, which is 1 + 2 = 3. It ignores the column's segments and
    // batch, so 7 gives 233.33% and the batch's 2 gives 66.67%. It does follow the budget
    // settings, so 24 and 16 are measured against themselves.
    company.change(GLRptList{"S"}, [](GLRptList& report) { report.FROMCOACODE = report.TOCOACODE = "01.5"; });
    EXPECT_THAT(figures(3), ElementsAre("7=233.33% 4=133.33% 3=100.00% 2=66.67% 24=100.00% 16=100.00%"));
    // With the column's filter applied to the base as well, the second column has no base left
    // within entity 02 and so shows no share, while batch "AUX" is measured against its own 2.
    company.change(GLRptList{"S"}, [](GLRptList& report) { report.COLFILTER_ = true; });
    EXPECT_THAT(figures(3), ElementsAre("7=233.33% 4 3=100.00% 2=100.00% 24=100.00% 16=100.00%"));
}

TEST_P(Statements, ALineNeverCountsThroughTwoCostCenterGroups)
{
    // Each group divides the whole amount again: 60 and 40 in group 1, 25 and 75 in group 2.
    // Adding the parts of both groups would therefore count a salary twice.
    const auto paySalaries = [&](const QString& amount, int period) {
        posted({{.account = "Salaries",
                 .amount = amount,
                 .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}, {2, "P1", "25"}, {2, "P2", "75"}}},
                {"Cash", "-" + amount}},
               {.period = period});
    };
    paySalaries("100", 2);
    paySalaries("1000", 3);
    // Travel has no split in group 2, so it can count only where a rule reaches it through group
    // 1.
    posted({{.account = "Travel", .amount = "7", .splits = {{1, "OPS", "100"}}}, {"Cash", "-7"}});

    const auto under = [&](CostCenterRule rule, int group1, const char* id1, int group2, const char* id2) {
        return column({.ColType = "PR",
                       .CC_ = int(rule),
                       .CC_NO1 = group1,
                       .CC_NO2 = group2,
                       .CC_ID1 = id1,
                       .CC_ID2 = id2},
                      "01.5000 01.5999", {Debits, DebitEnding});
    };
    using enum CostCenterRule;
    // Here 40% of 1000 plus the 7 of travel make 407, and the ending adds 40 from period 2.
    EXPECT_EQ(under(Range, 1, "OPS", 1, "OPS"), "407 447");
    // The range runs through both groups, yet the salary counts once, giving 1007 and not 2007.
    EXPECT_EQ(under(Range, 1, "ADM", 2, "P2"), "1007 1107");
    // Nothing in group 1 lies at or after "SLS", so the salary counts through group 2 instead, at
    // 25%.
    EXPECT_EQ(under(Range, 1, "SLS", 2, "P1"), "250 275");
    EXPECT_EQ(under(Range, 2, "P1", 1, "ADM"), "0 0");
    // `Both` across two groups multiplies the parts: 40% of 75% of 1000 is 300. When both ends
    // name the same center the part is taken once, giving 407, and two different centers of one
    // group share nothing.
    EXPECT_EQ(under(Both, 1, "OPS", 2, "P2"), "300 330");
    EXPECT_EQ(under(Both, 1, "OPS", 1, "OPS"), "407 447");
    EXPECT_EQ(under(Both, 1, "OPS", 1, "ADM"), "0 0");
}

TEST_P(Statements, ComputedColumnsWorkOnTheCellsOfTheirRow)
{
    // The three base cells are 1000000, -400 and 50. Their mixed signs show where a sign is kept
    // and where it is dropped: -350 as a percentage of -400 is -87.5, while 50 / -400 stays
    // -0.125.
    for (const auto& [period, amount] : {std::pair(1, -1'000'000), {2, 400}, {3, -50}})
        posted(forCash("Sales", amount), {.period = period});

    // With `CONSTANT_`, `TOCOL` is the operand itself and not a column number. With `RANGE_`,
    // every column from first to last takes part, so a reversed range gives 0. A column that does
    // not exist counts as zero: subtracting from it gives -50, and dividing by it leaves the cell
    // empty.
    const std::pair<GLRptCols, const char*> cases[] = {
        {{.ColType = "CT", .FROMCOL = 3, .TOCOL = 2}, "-350"},
        {{.ColType = "CT", .FROMCOL = 3, .TOCOL = 3}, "100"},
        {{.ColType = "CT", .FROMCOL = 3, .TOCOL = 2, .IN_PCT = true}, "-87.5"},
        {{.ColType = "CT", .FROMCOL = 1, .TOCOL = 3, .RANGE_ = true}, "999650"},
        {{.ColType = "CT", .FROMCOL = 3, .TOCOL = 1, .RANGE_ = true}, "0"},
        {{.ColType = "CS", .FROMCOL = 1, .TOCOL = 3, .RANGE_ = true}, "1000350"},
        {{.ColType = "CS", .FROMCOL = 3, .TOCOL = 0.25, .CONSTANT_ = true}, "49.75"},
        {{.ColType = "CS", .FROMCOL = 99, .TOCOL = 3}, "-50"},
        {{.ColType = "CM", .FROMCOL = 3, .TOCOL = 2}, "-20000"},
        {{.ColType = "CM", .FROMCOL = 3, .TOCOL = 2, .IN_PCT = true}, "-200"},
        {{.ColType = "CM", .FROMCOL = 1, .TOCOL = 0.000067, .CONSTANT_ = true}, "67"},
        {{.ColType = "CD", .FROMCOL = 3, .TOCOL = 2}, "-0.125"},
        {{.ColType = "CD", .FROMCOL = 3, .TOCOL = 2, .IN_PCT = true}, "-12.5"},
        {{.ColType = "CD", .FROMCOL = 3, .TOCOL = 0, .CONSTANT_ = true}, "_"},
        {{.ColType = "CD", .FROMCOL = 3, .TOCOL = 99}, "_"},
        // The column after it.
        {{.ColType = "CT", .FROMCOL = 20, .TOCOL = 3}, "1050"},
        {{.ColType = "CD", .FROMCOL = 1, .TOCOL = 1000, .CONSTANT_ = true}, "1000"},
    };
    Statement statement(db, {"S"});
    statement.accounts(1, IncomeStatement, {"01.4000"});
    for (const int period : {1, 2, 3})
        statement.columns({{.ColType = "PA", .PeriodNo1 = period}});
    QString expected = "1000000 -400 50";
    for (const auto& [definition, cell] : cases) {
        // The cases become columns 4 to 20 in order, so the case that reads column 20 sits in
        // column 19 and depends on the one after it: 1000 + 50 = 1050. Inserting or moving a case
        // shifts these numbers.
        statement.columns({definition});
        expected += QString(" ") + cell;
    }
    EXPECT_THAT(figures(3), ElementsAre(expected));
}

TEST_P(Statements, ACycleIsNamedAndLeavesTheOldFigures)
{
    posted(forCash("Sales", -5));
    Statement statement(db, {"S"});
    statement.columns({{.ColType = "PR"}}).accounts(10, IncomeStatement, {"01.4000"});
    figures(3);
    // The second sale would turn the stored 5 into 10, so a 5 at the end proves that the failed
    // printings wrote nothing.
    posted(forCash("Sales", -5));
    const auto error = [&] { return errorOf([&] { Create_GLRptFig(db, "S", "SUPER", 3); }); };

    statement.columns({{.ColType = "CT", .FROMCOL = 1, .TOCOL = 2}});
    EXPECT_EQ(error(), "Column 2 is computed from itself.");
    // Row 15 reads from the cycle without being part of it, so the message must not name it. Row
    // 30 spans row 15 too, but passes over it because it is not marked for use in totals. The
    // column cycle is still there, and the rows are reported first.
    statement.total(15, {{20, 20}})
        .total(20, {{30, 30}}, {.USEINCALC_ = true})
        .total(30, {{10, 20}}, {.USEINCALC_ = true});
    EXPECT_EQ(error(), "Rows 20, 30 are computed from each other.");
    EXPECT_THAT(stored(), ElementsAre("5 _"));
}

TEST_P(Statements, StoredFiguresFollowTheirRowsAndColumns)
{
    posted(forCash("Sales", -5));
    Statement statement(db, {"S"});
    statement.columns({{.ColType = "PR"}}).accounts(1, Credits, {"01.4000"}).accounts(2, Debits, {"01.4000"});
    figures(3);

    // Stored figures move along with a changed key. The credit of 5 goes from row 1 to row 3 and
    // is therefore listed after the 0 of row 2, without printing again.
    changeStatementPart(db, GLRptRows{"S", 1}, GLRptRows{"S", 3});
    changeStatementPart(db, GLRptCols{"S", 1}, GLRptCols{"S", 9});
    EXPECT_THAT(stored(), ElementsAre("0", "5"));
    removeStatementPart(db, GLRptRows{"S", 3});
    // A new row under the number of a removed one must start without figures, otherwise the old 5
    // would appear under a different definition.
    statement.accounts(3, Debits, {"01.1000"});
    EXPECT_THAT(stored(), ElementsAre("0"));
}

TEST_P(Statements, AgreeWithTheSummaryBalanceOnRandomBooks)
{
    const QStringList names{"Cash", "Bank USD", "Payable", "Capital", "Sales", "Rent", "Travel", "Rent 02"};
    // A fixed seed gives the same books on every run, since the sequence of `std::mt19937` is set
    // by the standard. Taking remainders keeps it so, as the standard's distributions may differ
    // between libraries.
    std::mt19937 random(7);
    for (int period = 10; period <= 14; ++period) {
        for (int journal = 0; journal < 10; ++journal) {
            const QString amount = QString("%1.%2").arg(1 + random() % 9000).arg(random() % 100);
            const QString debited = names[random() % names.size()];
            // The credited account is drawn from the first seven names only, so "Rent 02" is never
            // credited.
            posted({{debited, amount, "IDR"}, {names[random() % 7], "-" + amount, "IDR"}},
                   {.period = period});
        }
        period == 12 ? GL_YearEndClosing(db, period) : GLCreate_TransferBalance(db, period);
    }

    Statement statement(db, {"S"});
    for (int period = 10; period <= 14; ++period)
        statement.columns(
            {{.ColType = "PA", .PeriodNo1 = period}, {.ColType = "PA", .PeriodNo1 = period, .CCY_ = 2}});
    QStringList expected;
    for (const GLCOA& account : db.all<GLCOA>("EntityID <> '03'")) {
        using Summary = vGLBalanceSummary;
        for (const auto& [type, first, second] : {std::tuple(Debits, &Summary::Debit1, &Summary::Debit2),
                                                  {Credits, &Summary::Credit1, &Summary::Credit2},
                                                  {DebitEnding, &Summary::Ending1, &Summary::Ending2}}) {
            // Rows are numbered from 0 by the number of lines expected so far, which keeps the
            // printed rows and `expected` in the same order. Each account gives three rows of ten
            // cells, two currencies for each of five periods.
            statement.accounts(int(expected.size()), type, {account.Code});
            QStringList cells;
            for (int period = 10; period <= 14; ++period) {
                // An account without a summary for a period is expected to print zeros, not empty
                // cells.
                const auto summary = db.find<Summary>(account.COAID, period).value_or(Summary{});
                cells << (summary.*first).toString() << (summary.*second).toString();
            }
            expected << cells.join(' ');
        }
    }
    EXPECT_EQ(figures(14), expected);
}

TEST_P(Statements, PrintReadsTheLinesAndQuickPrintTheBalances)
{
    posted(forCash("Sales", -5));
    Statement(db, {"S"}).columns({{.ColType = "PR"}}).accounts(1, Credits, {"01.4000"});
    // The balance is made to disagree with its journal line on purpose, 6 against 5, so the result
    // shows which of the two was read. `figures()` cannot be used here, because it requires both
    // printings to agree.
    company.change(balance("Sales"), [](GLBalance& damaged) { damaged.Cr1 = 6; });
    Create_GLRptFig(db, "S", "SUPER", 3);
    EXPECT_THAT(stored(), ElementsAre("5"));
    Create_Bal_GLRptFig(db, "S", "SUPER", 3);
    EXPECT_THAT(stored(), ElementsAre("6"));
    // The balance goes back to the posted 5, so the books agree again when the test ends.
    company.change(balance("Sales"), [](GLBalance& mended) { mended.Cr1 = 5; });
}

// S and T differ in their columns, rows, ranges and header, so any part that a copy takes over or
// leaves behind can be seen in T.
class StatementCopies : public Statements {
protected:
    StatementCopies()
    {
        posted(forCash("Sales", -5));
        Statement(db, {.ReportID = "S", .Description = "Source", .HEADER_ = "Audited"})
            .columns({{.ColType = "PR"}, {.ColType = "CT", .FROMCOL = 1, .TOCOL = 1}})
            .accounts(1, Credits, {"01.4000"})
            .total(2, {{1, 1}});
        Statement(db, {.ReportID = "T", .Description = "Target"})
            .columns({{.ColType = "PA", .PeriodNo1 = 1}})
            .accounts(7, Debits, {"01.1000", "01.1100"});
        // Figures are stored for T up front so that the tests can tell whether a copy discards
        // them. They are "0", because T prints period 1 and the sale is in period 3.
        figures(3, "T");
    }
};
ON_BOTH_ENGINES(StatementCopies);

TEST_P(StatementCopies, ADefinitionKeepsItsNamesAndGainsTheUsers)
{
    db.insert(GLRptListUsers{"S", "ANI"});
    db.insert(GLRptListUsers{"T", "BUDI"});
    // With `true` only the users are copied: ANI joins those T already had, and T still prints its
    // own "0".
    GLCopyRpt(db, "S", "T", true, "SUPER");
    EXPECT_EQ(db.count<GLRptListUsers>("ReportID = 'T'"), 3);
    EXPECT_THAT(figures(3, "T"), ElementsAre("0"));

    // ANI may do this only because the copy above gave her T. The definition is replaced and T's
    // stored figures go with it, while T keeps its own ID and description.
    GLCopyRpt(db, "S", "T", false, "ANI");
    EXPECT_FALSE(db.any<GLRptFig>());
    EXPECT_EQ(db.get<GLRptList>("T"),
              (GLRptList{.ReportID = "T", .Description = "Target", .HEADER_ = "Audited"}));
    EXPECT_THAT(figures(3, "T"), ElementsAre("5 10", "5 10"));

    // Removing the list entry must empty T's part of every statement table, and S must still print
    // as before.
    db.remove(GLRptList{"T"});
    for (const db::Table* table : statementTables())
        EXPECT_FALSE(db.any(*table, "ReportID = 'T'")) << table->name.toStdString();
    EXPECT_THAT(figures(3), ElementsAre("5 10", "5 10"));
}

TEST_P(StatementCopies, AColumnOrARowKeepsOnlyItsKey)
{
    // The copied column makes T print period 3 instead of period 1, so its row over cash now shows
    // the debit of 5. The figures stored earlier no longer fit and are dropped.
    GLCopyCol(db, "S", 1, "T", 1, "SUPER");
    EXPECT_THAT(stored("T"), IsEmpty());
    EXPECT_THAT(figures(3, "T"), ElementsAre("5"));

    // The ranges of the target row are replaced, not added to: its two cash ranges give way to the
    // single one copied, now keyed to T and row 7.
    GLCopyRow(db, "S", 1, "T", 7, "SUPER");
    EXPECT_THAT(stored("T"), IsEmpty());
    EXPECT_EQ(db.get<GLRptRows>("T", 7).AmtType, int(Credits));
    EXPECT_THAT(readDefinition(db, "T").accountRanges, ElementsAre(GLRptRowDtl{"T", 7, 1, "01.4000"}));

    // Copying a total over an account row also clears the account ranges. The row range is taken
    // over unchanged and still says rows 1 to 1, although T has no row 1.
    GLCopyRow(db, "S", 2, "T", 7, "SUPER");
    EXPECT_THAT(readDefinition(db, "T").accountRanges, IsEmpty());
    EXPECT_THAT(readDefinition(db, "T").rowRanges, ElementsAre(GLRptRowTotalDtl{"T", 7, 1, 1, 1}));
}

TEST_P(StatementCopies, WhatIsEmptyUnknownUnseenOrTheSameIsLeftAlone)
{
    // ANI may see S but not T. Being refused T, as source or as target, reads the same as asking
    // for a report that does not exist.
    db.insert(GLRptListUsers{"S", "ANI"});
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { GLCopyRpt(db, "S", "", false, "SUPER"); }, "No report was chosen"},
        {[&] { GLCopyRpt(db, "X", "T", false, "SUPER"); }, "no report X"},
        {[&] { GLCopyRpt(db, "S", "T", true, "ANI"); }, "no report T"},
        {[&] { GLCopyRpt(db, "T", "S", false, "ANI"); }, "no report T"},
        {[&] { GLCopyCol(db, "S", 1, "T", 1, "ANI"); }, "no report T"},
        {[&] { GLCopyRow(db, "T", 7, "S", 1, "ANI"); }, "no report T"},
        {[&] { GLCopyCol(db, "S", 1, "T", 0, "SUPER"); }, "T has no column 0"},
        {[&] { GLCopyRow(db, "S", 9, "T", 7, "SUPER"); }, "S has no row 9"},
        {[&] { GLCopyRpt(db, "T", "T", false, "SUPER"); }, "(no error)"},
        {[&] { GLCopyRow(db, "T", 7, "T", 7, "SUPER"); }, "(no error)"},
    };
    for (const auto& [copy, words] : cases)
        EXPECT_THAT(errorOf(copy), Says(words));
    // After all these calls T still has its stored figures and both its ranges. Copying something
    // onto itself is accepted without an error, but must not clear anything either.
    EXPECT_THAT(stored("T"), ElementsAre("0"));
    EXPECT_EQ(readDefinition(db, "T").accountRanges.size(), 2);
    EXPECT_FALSE(mayPrintStatement(db, "T", "ANI"));
}

} // namespace
} // namespace books
