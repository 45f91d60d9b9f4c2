/*
 * Runs the window that closes the login's current period, either reopenably or permanently. Both
 * buttons lead to the same sequence, which differs only in the PeriodStatus it is given. The
 * sequence reads the period anew, puts its checks to the database one after another, books the
 * forex again when that is out of date, and closes as its last step. A failed check ends the
 * sequence, so nothing after it runs. The forex steps are shared with the forex window, and the
 * handling of steps and closing comes from PeriodProcess.
 */
#include "vanto/periods/closing.h"

#include "books/forex/forex.h"
#include "books/periods/close.h"
#include "ui/translator.h"
#include "vanto/periods/forex.h"

namespace vanto {
namespace {

const QString checking = "Checking the period...";

class ClosingWindow : public PeriodProcess {
public:
    explicit ClosingWindow(Context& context)
        : PeriodProcess(context, "Create_ClosePeriod", "GL Closing Accounting Period")
    {
        setRights("Access|Close|Close Permanent");
        setBody(Stack{
            explanation(
                {"This process will set the status of the current period to CLOSED or PERMANENTLY CLOSED.",
                 "All transactions in a CLOSED or PERMANENTLY CLOSED period cannot be updated."}),
            explanation({"Choose CLOSED status if you want to reopen again or",
                         "choose PERMANENTLY CLOSED to prevent it to be reopened again."}),
            periodLine(),
            checkBox("Include recalculate UFX and GL transfer balance to next PeriodID", includesForex_)});
        setButtons({}, Row{button("Close", "Close", PeriodStatus::Closed),
                           button("Close Permanently", "Close Permanent", PeriodStatus::ClosedPermanently),
                           cancelButton()});
    }

private:
    // Builds a button for one target status. GLStatus is compared by order, so the PeriodStatus
    // values must rise with firmness: a period that is Closed disables the Closed button but
    // leaves the ClosedPermanently one usable, provided it has a closing rate.
    Action& button(const char* text, const QString& right, PeriodStatus status)
    {
        return action(text)
            .needs(right, WhenMissing::Hide)
            .enabledWhen([this, status] {
                return !periodAtOpening() || (periodAtOpening()->GLStatus < status && !lacksClosingRate());
            })
            .does([this, status] { closeAs(status); });
    }

    // A ClosingRateID of 0 means that no rate is set. A period that was not found does not count
    // as lacking one.
    bool lacksClosingRate() const { return periodAtOpening() && periodAtOpening()->ClosingRateID == 0; }

    void opening() override
    {
        // This only tells, so the window still opens, but the same condition keeps both buttons
        // disabled.
        if (lacksClosingRate()) {
            tell(
                warning(ui::translated("Cannot reprocess GL unrealized forex gain/loss calculation in period "
                                       "%1|because closing rate is not available")
                            .arg(periodNumber())));
        }
    }

    void closeAs(PeriodStatus status)
    {
        // Reads the record again because it may have changed since the window opened; the checks
        // below must not rely on the copy that enabled the button.
        const KXPeriod period = storedPeriod();
        require(period.GLTransfer_, "Closing Accounting Period is failed.||"
                                    "Balance Transfer for General Ledger isn't allowed for this period.");
        require(!asked(hasUnpostedJournals), "There are some journals that have not been posted.|"
                                             "They should be posted before closing period");
        checkStatuses(period, status);
        checkBalances();
        require(!asked(hasUnpostedSystemJournals, FailureStyle::fileError()),
                "There are some transactions in system generated journal that have not been posted.|"
                "They should be posted before closing period");
        // The forex is booked after the checks have passed and before the status changes, because
        // it adds journals to the period that is about to be closed.
        if (asked(forexIsOutOfDate, FailureStyle::fileError()))
            recalculateForex();
        lastStep("Closing the period...", [&](db::Database& db) { closeInTurn(db, period.PeriodID, status); },
                 {ui::translated("Success : Closing Accounting Period %1").arg(periodNumber()),
                  "Transfer Balance", Icon::Information});
    }

    /// The other applications and the period before must be closed at least as firmly.
    void checkStatuses(const KXPeriod& period, PeriodStatus status)
    {
        const QString closed = status == PeriodStatus::Closed ? "closed." : "closed permanently.";
        // The least firmly closed application decides. If one is Closed and three are
        // ClosedPermanently, the minimum is Closed, which allows a plain close but refuses a
        // permanent one.
        const PeriodStatus others =
            std::min({period.CAStatus, period.OtherStatus1, period.OtherStatus2, period.OtherStatus3});
        require(others >= status, "Other applications have not been " + closed);
        // FAStatus counts only where the setting is 1; elsewhere its value is ignored.
        require(suite::configNumber(db(), "JW_UseFAModule") != 1 || period.FAStatus >= status,
                "Fixed Assets application have not been " + closed);
        // Neighbouring periods are found by PeriodID plus or minus one. The next one must exist,
        // whereas a missing previous one is accepted, so the earliest period can be closed.
        require(db().find<KXPeriod>(period.PeriodID + 1).has_value(),
                "Next Accounting Period has not been set.");
        const auto previous = db().find<KXPeriod>(period.PeriodID - 1);
        require(!previous || previous->GLStatus >= status, "Previous period has not been " + closed);
    }

    void checkBalances()
    {
        // The three answers are read differently: here an empty text passes, GLCheckSumBal passes
        // on anything but 0, and GL_CheckCCBal passes only on 0.
        const QString entities = asked(GL_CheckEndBalAllEntity);
        require(entities.isEmpty(), ui::translated("There are some entity not balance.|%1").arg(entities));
        require(asked(GLCheckSumBal) != 0, "There are some account not balance|Please reset GL Balance !");
        require(
            asked(GL_CheckCCBal, FailureStyle::plain(),
                  "Checking GL Cost Center Balance is on-progress...") == 0,
            "Some GL Journals are not posted properly to GL Cost Center Balance.|Please reset GL Balance!");
    }

    void recalculateForex()
    {
        // An empty answer means that every currency has its rate. Otherwise refuse() ends the
        // action before anything is booked and, unlike require(), does not close the window first.
        const QString missing = currenciesWithoutRate(*this, FailureStyle::prefixed("fUFX_CurrencyList : "));
        if (!missing.isEmpty()) {
            refuse(warning(
                ui::translated("Failed creating GL Unrealized Forex Gain/Loss Journal with closing rate %1.|"
                               "Rate is not available for the following currency: %2")
                    .arg(QString::number(periodAtOpening().value_or(KXPeriod{}).ClosingRateID), missing)));
        }
        bookForex(*this);
    }

    /// The answer to a question about the period.
    template <class Result>
    Result asked(Result (*question)(db::Database&, int), const FailureStyle& style = FailureStyle::plain(),
                 const QString& text = checking)
    {
        // The function pointer and the period's number are captured by value, so the work itself
        // reads nothing from the window.
        return step(
            text, [question, period = periodId()](db::Database& db) { return question(db, period); }, style);
    }

    void require(bool condition, const QString& otherwise)
    {
        // Goes through giveUp(), so a failed requirement also closes the window, and the user must
        // open it again to retry.
        if (!condition)
            giveUp({otherwise, "Failed", Icon::Exclamation});
    }

    /// Only shown: a close always transfers, and recalculates whenever that is due.
    bool includesForex_ = true;
};

} // namespace

Response closePeriod(Context& context)
{
    return ClosingWindow(context).run();
}

} // namespace vanto
