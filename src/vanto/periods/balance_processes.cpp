/*
 * Runs four processes on a general ledger period: balance transfer, reopening, balance reset and
 * year-end closing. Each function sets up a window for its period and registers an OK step, which
 * may first give up with a message and then hands the database work to `lastStep`. That work holds
 * its own copy of the period, while the window's callbacks refer to locals and so depend on `run`
 * ending before the function does.
 */
#include "vanto/periods/balance_processes.h"

#include "books/periods/close.h"
#include "books/periods/transfer.h"
#include "ui/translator.h"
#include "vanto/periods/process.h"

namespace vanto {

Response transferBalances(Context& context)
{
    PeriodProcess window(context, "Create_TransferBalance", "GL Transfer Balance");
    const int period = window.periodId();
    window.setBody(Stack{window.explanation({"Transfer Balance is a process to transfer",
                                             "ending balances from current period to the next period."}),
                         window.periodLine()});
    window.onOk([&] {
        if (!window.storedPeriod().GLTransfer_)
            window.giveUp(warning("Balance Transfer for General Ledger isn't allowed for this period."));
        // The next period is found by adding one to the ID, so IDs are expected to run without
        // gaps: from period 41 the balances go to 42, whose record must already exist.
        if (!window.db().find<KXPeriod>(period + 1))
            window.giveUp(warning("Next Accounting Period has not been set."));
        // The text is translated before the numbers go in, so the translator sees one fixed
        // sentence whatever the period.
        window.lastStep("Transferring balances...",
                        [=](db::Database& db) { GLCreate_TransferBalance(db, period); },
                        {ui::translated("Success : Balance Transfer from Period %1 to Period %2")
                             .arg(period)
                             .arg(period + 1),
                         "Transfer Balance", Icon::Information});
    });
    return window.run();
}

Response reopenPeriod(Context& context)
{
    PeriodProcess window(context, "Create_ReopenPeriod", "GL Reopen Accounting Period");
    const int period = window.periodId();
    window.setBody(
        Stack{window.explanation({"This process will set the status of current period to OPENED.",
                                  "This is possible only if this period is not permanently closed."}),
              window.periodLine()});
    // OK is also enabled when no period was read at opening. Otherwise the period must be Closed,
    // and any other status disables the button.
    window.okButton().enabledWhen([&] {
        return !window.periodAtOpening() || window.periodAtOpening()->GLStatus == PeriodStatus::Closed;
    });
    window.onOk([&] {
        // A next period that does not exist is no obstacle, but one in any status other than Open
        // is. Periods are therefore reopened from the latest backwards: with 41 and 42 both
        // closed, 42 has to come first.
        const auto next = window.db().find<KXPeriod>(period + 1);
        if (next && next->GLStatus != PeriodStatus::Open)
            window.giveUp({"Next period has to be reopened first.", "Failed", Icon::Exclamation});
        window.lastStep("Reopening the period...",
                        [=](db::Database& db) { GLCreate_ReopenPeriod(db, period); },
                        {ui::translated("Success : Re-opening Accounting Period %1").arg(period),
                         "Reopen Period", Icon::Information});
    });
    return window.run();
}

Response resetBalances(Context& context)
{
    PeriodProcess window(context, "TResetGLBalance", "Reset GL Summary Balance");
    const int period = window.periodId();
    window.setBody(Stack{window.explanation({"This process will unpost all journals in this period",
                                             "and reset GL Balance Summary."}),
                         window.periodLine()});
    window.onOk([&] {
        // The success message is put together before the work starts, so it can only name what is
        // known by then, such as the period.
        window.lastStep("Resetting the balances...", [=](db::Database& db) { GL_ResetBalance(db, period); },
                        {ui::translated("GL Balance period %1 has been reset successfully").arg(period),
                         "Reset GL Balance", Icon::Information});
    });
    return window.run();
}

Response closeYear(Context& context)
{
    PeriodProcess window(context, "GL_YearEndClosing", "Year-End Closing");
    const int period = window.periodId();
    window.setBody(
        Stack{window.paragraph(
                  "This process will transfer this year's earnings balance into last-year's balance and "
                  "resets income statement accounts annual balances when applicable"),
              window.periodLine()});
    window.cancelButton().text("Close");
    // Limits closing to a period marked as year end, though OK is enabled too when no period was
    // read at opening.
    window.okButton().enabledWhen(
        [&] { return !window.periodAtOpening() || window.periodAtOpening()->YearEnd_; });
    window.onOk([&] {
        const QString caption = "Year End Closing";
        // Only this process passes a second message, worded for failure; the other three give just
        // the one for success.
        window.lastStep(
            "Backend process. Please wait.", [=](db::Database& db) { GL_YearEndClosing(db, period); },
            {ui::translated("Success : Year-End Closing Period %1").arg(period), caption, Icon::Information},
            {ui::translated("Year-End Closing fail to process|"), caption, Icon::Exclamation});
    });
    return window.run();
}

} // namespace vanto
