/*
 * Drives a series of list windows through the simulated user and compares their column heads, and
 * for most of them one formatted row, with fixed texts. Each entry of a table pairs a function
 * that stores the records and opens the window with the lists to be read from it. A single loop
 * then opens, reads and closes each window in turn. The entries share one database and one user
 * session, so records stored for an earlier entry are still there for the later ones, and the loop
 * has to close everything before it goes on.
 */
#include "books/logs/logs.h"
#include "books/records/accounts.h"
#include "books/records/cash_masters.h"
#include "books/records/cost_centers.h"
#include "books/records/logs.h"
#include "books/records/statements.h"
#include "books/records/templates.h"
#include "suite/calling.h"
#include "vanto/accounts/exports.h"
#include "vanto/cashforms/voucher_window_test.h"
#include "vanto/costcenters/allocation/exports.h"
#include "vanto/inquiry/exports.h"
#include "vanto/journals/lines/exports.h"
#include "vanto/journals/templates/exports.h"
#include "vanto/periods/exports.h"
#include "vanto/reports/exports.h"

namespace {

using namespace driver;
using namespace books;

/// Lists as their windows show them: the heads in order, and a row whose values need the pictures that the
/// windows give their columns, such as grouped digits, decimals, dates and times.
class ListColumns : public VoucherWindowTest {
protected:
    // Hands a record to a window procedure that takes its subject from the shared buffer of that
    // record type and not from an argument. The request is reset as well, so that the procedure
    // does not start with one left behind by an earlier window.
    template <class R>
    void openWith(const R& record, const std::function<void()>& procedure)
    {
        // The capture copies the record and the procedure, so the lambda holds no reference to the
        // caller's locals. The buffer is filled inside it, right before the procedure that reads
        // it.
        user.open([=] {
            suite::buffer<R>() = record;
            suite::GLOBALREQUEST = ui::Request::None;
            procedure();
        });
    }

    // Read once when the fixture is built. The expected rows below know this account by its code
    // 01.5200.
    const GLCOA salaries = company.account("Salaries");
};

TEST_F(ListColumns, ShowTheirHeadsAndValuesAsTheirWindowsAskFor)
{
    // The functions capture by reference and run in the loop further down, within the same test
    // body, so the fixture's members are still alive when they are called.
    const struct {
        const char* window;
        std::function<void()> open;
        // A list is found by its name, which stays empty for a window whose entry has one unnamed
        // list. An empty row means that the heads alone are compared.
        struct Shown {
            QString list;
            QStringList heads;
            QString row;
        };
        std::vector<Shown> shown;
    } windows[] = {
        {"template lines",
         [&] {
             // The values are chosen so that each picture leaves a trace: 1234 gains a comma,
             // 1234567.891 is grouped and cut to two decimals, and 1.5 is filled up to 1.500000.
             // The line number left unset comes out as 0.
             const GLTplHdr header{.TemplateID = "T1", .CurrencyID = "IDR"};
             db().insert(header);
             db().insert(GLTplDtl{.TemplateID = "T1",
                                  .LineNo = 1234,
                                  .COAID = salaries.COAID,
                                  .DC = "D",
                                  .Amount = Decimal::of("1234567.891"),
                                  .CurrencyID = "IDR",
                                  .FType = "FX",
                                  .FFactor = Decimal::of("1.5")});
             openWith(header, vanto::BROWSEGLTPLDTL);
         },
         {{{},
           {"Line No", "Code", "Long Description", "DC", "Curr", "Amount", "FType", "FFactor", "FLine No"},
           "1,234|01.5200|Salaries|D|IDR|1,234,567.89|FX|1.500000|0"}}},
        {"consolidation",
         [&] {
             // Every group adds up, so that the window may close.
             const GLTplHdr header{.TemplateID = "T2", .Option_ = 2, .COAID1 = salaries.COAID};
             db().insert(header);
             // Adds one cost center to a group of template T2. The percentage comes as text so
             // that its four decimals reach the record exactly; 12.3456 is then shown as 12.35,
             // while the amount 1234.5 is shown with four decimals.
             const auto share = [&](int group, const char* center, const char* percent) {
                 db().insert(GLTplCCHdr{.TemplateID = "T2",
                                        .CC_No = group,
                                        .CC_ID = center,
                                        .PCT_ = true,
                                        .Pct = Decimal::of(percent),
                                        .Amount = Decimal::of("1234.5")});
             };
             // Group 1 comes to 12.3456 + 87.6544 = 100, and group 2 reaches 100 with its single
             // share.
             share(1, "ADM", "12.3456");
             share(1, "OPS", "87.6544");
             share(2, "P1", "100");
             openWith(header, [account = salaries.COAID] { vanto::TGLTPLCCHDR(account); });
         },
         {{"Groups", {"CC No", "Description"}, "1|Department"},
          {"Shares",
           {"CC ID", "CC Description", "Percentage", "Amount"},
           "ADM|Administration|12.35|1,234.5000"}}},
        {"allocation of a journal line",
         [&] {
             // Sixty percent of the 100000 on Travel is the 60,000.0000 expected for ADM. The
             // Payable line balances the journal.
             company.journal(
                 {{.account = "Travel", .amount = "100000", .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}}},
                  {"Payable", "-100000"}});
             // The window needs the stored line with its keys, so it is read back through the
             // account and not built by hand.
             const GLTRDtl line =
                 db().all<GLTRDtl>(db::is(&GLTRDtl::COAID, company.account("Travel").COAID)).at(0);
             openWith(line, [] { vanto::BROWSEGLTRCCDTL(0, 0); });
         },
         {{"Groups", {"CC No", "Description"}, "1|Department"},
          {"Shares", {"CC ID", "CC Description", "Pct", "IDR"}, "ADM|Administration|60.000|60,000.0000"}}},
        {"copy of an allocation to templates",
         [&] {
             // Here the share is not stored beforehand but typed into the window itself, so the
             // list is read while it holds an entry just made.
             user.open(vanto::TGLCOPYCC)
                 .press("Insert")
                 .lookUp("CC_ID:")
                 .doubleClick("ADM")
                 .type("Pct:", "70")
                 .press("OK");
         },
         {{"Groups", {"CC_No", "Description"}, "1|Department"},
          {"Shares", {"CC_ID", "Description", "Percentage"}, "ADM|Administration|70.00"}}},
        {"exception log",
         [&] {
             KXInsert_KXExceptionLog(db(), 0, "User SUPER unapprove journalno: 1703", "GL", "Transactions",
                                     "Approve", "SUPER");
             // Replaces the time at which the entry was logged with a fixed one, as the expected
             // row needs a known date and time. The seconds are there to show that the Time column
             // drops them: 09:05:30 becomes 09:05.
             db().execute(db::Sql("UPDATE KXExceptionLog SET EventDate = ?",
                                  QDateTime(QDate(2017, 3, 15), QTime(9, 5, 30))));
             const QDate day(2017, 3, 15);
             // Copies the entries of that one day into work rows and returns the session that
             // marks them. The window is given this number to find its rows.
             const int session = KX_InsertTempExceptionLog(db(), day, day, "SUPER", "GL");
             user.open([session] { vanto::BROWSEGL_KXEXCEPTIONLOG(session); });
             // A menu's column is long enough to be searched through, and not only from its start.
             user.choose("Sort By:", "Menu").type("Search:", "actions");
         },
         {{{},
           {"User ID", "Date", "Time", "Menu", "Submenu", "Status", "Event"},
           "SUPER|15-03-2017|09:05|Transactions|Approve|0|User SUPER unapprove journalno: 1703"}}},
        {"checks of a voucher line",
         [&] {
             // The check is entered with the voucher, and its remark is added before the voucher
             // is opened, so that the list already finds it. The amount 1234.5 gains its second
             // decimal as 1,234.50.
             const CATRHdr voucher = cash.voucher("RC", {{"SALES", "0", {{"C1", "1234.5"}}}});
             company.change(cash.check("C1"),
                            [](CACheckDtl& check) { check.Remarks = "Paid at the counter"; });
             open(voucher).press("Checks");
         },
         {{{},
           {"ID", "Check No", "Date Effective", "Amount", "Description", "Remarks"},
           "1|C1|10-03-2017|1,234.50|Central Bank|Paid at the counter"}}},
        {"account code history",
         [&] {
             // The fields are given by position: account, number, login, old code, new code and
             // reason.
             db().insert(GLCOAHist{salaries.COAID, 1234, "SUPER", "01.5200", "01.5201", "Split"});
             user.open([account = salaries.COAID] { vanto::BROWSECOAHISTORY(account); });
         },
         {{{}, {"Nom", "LoginID", "OldCode", "NewCode", "Reason"}, "1,234|SUPER|01.5200|01.5201|Split"}}},
        {"cost-center templates",
         [&] {
             // The template and its line are joined by the template's name and the account, so
             // both records must carry the same two values.
             db().insert(KXCCTpl{"HEADS", "By head count", salaries.COAID});
             db().insert(KXCCTplDtl{"HEADS", salaries.COAID, 1, 1, "ADM", true, 100});
             openWith(salaries, vanto::BROWSEKXCCTPL);
         },
         {{"Templates", {"Template ID", "Description"}, "HEADS|By head count"},
          {"Lines", {"CC_No", "CC_Description", "Percentage"}, "Department|Administration|100.00"}}},
        {"report rows",
         [&] {
             // Unlike the line number of a template, the row number 1234 is expected without a
             // comma.
             const GLRptList report{.ReportID = "R", .Description = "Results"};
             db().insert(report);
             db().insert(GLRptRows{
                 .ReportID = "R", .RowID = 1234, .Description = "Sales", .RowType = "AC", .AmtType = 2});
             openWith(report, vanto::TGLRPTROWS);
         },
         {{{}, {"Row ID", "Description", "Row Type", "Amount Type"}, "1234|Sales|AC|2"}}},
        {"cost-center summary",
         [&] { user.open(vanto::TCCSUMMARY); },
         {{"Cost Centers", {"ID", "Description"}, "ADM|Administration"},
          {"Accounts", {"Code", "Long Description", "Begin", "Debit", "Credit", "Ending"}, {}}}},
        {"summary balance",
         [&] { user.open(vanto::TBALANCESUM); },
         {{{}, {"Code", "Description", "Beginning", "Debit", "Credit", "Ending"}, {}}}},
    };
    // The trace names the window in each failure message, since the checks are the same lines for
    // all entries.
    for (const auto& window : windows) {
        SCOPED_TRACE(window.window);
        window.open();
        for (const auto& [list, heads, row] : window.shown) {
            EXPECT_EQ(user.headers(list), heads) << list.toStdString();
            // The row may stand anywhere in the list, so rows that the fixture or an earlier entry
            // brought along do no harm.
            if (!row.isEmpty()) {
                EXPECT_THAT(user.rows(list), Contains(row)) << list.toStdString();
            }
        }
        // An entry can leave several windows open, such as the checks above their voucher. Closing
        // until no title is left lets the next entry start without any.
        while (!user.title().isEmpty())
            user.closeWindow();
    }
}

} // namespace
