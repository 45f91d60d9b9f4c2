// The trial balance and the subsidiary ledger on paper.

#include "books/records/journals.h"
#include "suite/reports/report.h"
#include "vanto/inquiry/controls.h"

namespace vanto {
namespace {

using suite::boundParameter;
using suite::systemParameter;
using suite::Total;

// Prints the list once for each currency, First and then Second. balanceMembers() picks the four
// amount columns, while the accounts, their order and the filter stay the same.
void printTrialBalance(suite::Report& report)
{
    const auto entity = report.parameter<QString>("CurrentEntity");
    const int period = report.parameter<int>("CurrentPeriod");
    report.subtitle("Entity " + entity + ", " + periodTitle(report.db, period));

    const Picture amount = report.amountPicture();
    for (const AmountKind currency : {AmountKind::First, AmountKind::Second}) {
        const BalanceMembers members = balanceMembers(currency);
        report.heading(currencyCode(report.login, currency));
        report.list<AccountBalance>({.columns = {{"Code", &AccountBalance::Code},
                                                 {"Description", &AccountBalance::LongDesc},
                                                 {"Beginning", members.beginning, amount, Total::Sum},
                                                 {"Debit", members.debit, amount, Total::Sum},
                                                 {"Credit", members.credit, amount, Total::Sum},
                                                 {"Ending", members.ending, amount, Total::Sum}},
                                     .where = AccountBalance::of(entity, period),
                                     .order = "Code"});
        // When both currencies of the login have the same code, the report ends after the First
        // list.
        if (report.login.Ccy2 == report.login.Ccy1)
            break;
    }
}

// The id is also the one that the account summary window gives to its print button, so the two
// must change together.
const suite::BuiltInReport
    trialBalance({.id = "5510057",
                  .title = "Account Summary Balance",
                  .parameters = {systemParameter("CurrentEntity"), systemParameter("CurrentPeriod")},
                  .fill = printTrialBalance});

/// The lines by date, each with the balance after it, and their totals.
void addLines(suite::Report& report, const Sql& lines, AmountKind currency, const QString& title,
              Decimal beginning)
{
    const Picture amount = report.amountPicture();
    // The debit and credit members of the chosen currency, applied to each line below.
    const auto [debit, credit] = lineMembers(currency);
    // Leaves the cell empty for a zero debit or credit. The balance column does not use it, so a
    // balance of zero is still printed.
    const auto unlessZero = [](Decimal value) { return value.isZero() ? Value() : Value(value); };
    report.heading(title);
    suite::ReportTable table = report.table({{"Date", "@d6-"},
                                             {"Journal No"},
                                             {"Type"},
                                             {"Description"},
                                             {"Debit", amount},
                                             {"Credit", amount},
                                             {"Balance", amount}});
    table.row({{}, {}, {}, "Beginning", {}, {}, beginning}, {.bold = true});
    // Starts from the beginning balance and takes in each line as it is printed. Its ending()
    // after a line is therefore the balance on that line, and after the last one the closing
    // balance.
    Figures running{beginning};
    // The pages are keyed by TRDate and then JournalNo. That order is part of the result, because
    // each balance builds on the lines before it.
    const db::Table& view = vGLSubsidiary::table();
    vGLSubsidiary line;
    // An account can have any number of lines in a period, so they are read a page at a time.
    for (db::Pages rows(report.db, view, lines,
                        {&db::col(&vGLSubsidiary::TRDate), &db::col(&vGLSubsidiary::JournalNo)});
         rows.next();) {
        rows.read(view, &line);
        // Must come before the row is written, or the line would show the balance that preceded
        // it.
        running.add(line.*debit, line.*credit);
        // A line without a description of its own shows its remarks instead.
        table.row({line.TRDate, line.JournalNo, line.JournalType,
                   line.Description.isEmpty() ? line.Remarks : line.Description, unlessZero(line.*debit),
                   unlessZero(line.*credit), running.ending()});
    }
    // The debit and credit totals cover the printed lines only; the beginning balance enters just
    // the last figure. Without lines the table still has its beginning and ending rows.
    table.total({{}, {}, {}, "Ending", running.debit, running.credit, running.ending()});
}

/// The account is that of the line which the window had highlighted.
void printSubsidiaryLedger(suite::Report& report)
{
    db::Database& db = report.db;
    // The three parameters together are the key of one journal line, from which only the account
    // is taken.
    const auto line = db.get<GLTRDtl>(report.parameter<QString>("SiteID"), report.parameter<int>("GLTRSys"),
                                      report.parameter<int>("GLDetSys"));
    // Journal type "B" asks for the budget ledger; any other type gives the one split into posted
    // and unposted lines.
    const AccountLedger ledger{db.get<GLCOA>(line.COAID), report.parameter<int>("Period"),
                               report.parameter<QString>("JournalType") == "B"};
    // Here 2 means the second currency, and any other number the first.
    const auto currency = report.parameter<int>("Currency") == 2 ? AmountKind::Second : AmountKind::First;
    // The company follows the account's entity, which need not be the one the login is working in.
    report.setCompanyOf(ledger.account.EntityID);
    report.subtitle(ledger.account.Code + " " + ledger.account.LongDesc);
    report.subtitle(periodTitle(db, ledger.period) + ", " + currencyCode(report.login, currency));

    // One call gives the beginning balances of both sections.
    const LedgerFigures figures = ledger.figures(db, currency);
    const Sql unposted = ledger.lines() && Sql("posted = 0");
    // The posted section is printed even when it has no lines, so its balances are always shown,
    // but a budget ledger leaves it out.
    if (!ledger.budget)
        addLines(report, ledger.lines() && Sql("posted = 1"), currency, "Posted", figures.posted.beginning);
    // This section appears only if it has a line. For a budget ledger it is the whole report,
    // under the heading "Budget".
    if (db.any<vGLSubsidiary>(unposted))
        addLines(report, unposted, currency, ledger.budget ? "Budget" : "UnPosted",
                 figures.unposted.beginning);
}

// The names must match those that printSubsidiaryLedger() asks for, and the parameters marked
// "Number" are the ones it reads as int.
const suite::BuiltInReport
    subsidiaryLedger({.id = "5510040",
                      .title = "Subsidiary Ledger",
                      .parameters = {boundParameter("SiteID", "vSub:SiteID"),
                                     boundParameter("GLTRSys", "vSub:GLTRSys", "Number"),
                                     boundParameter("GLDetSys", "vSub:GLDetSys", "Number"),
                                     boundParameter("Period", "PerID", "Number"),
                                     boundParameter("JournalType", "Loc:JournalType"),
                                     boundParameter("Currency", "Loc:Currency", "Number")},
                      .fill = printSubsidiaryLedger});

} // namespace
} // namespace vanto
