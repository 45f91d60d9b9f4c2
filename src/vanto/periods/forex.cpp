/*
 * Calculates the unrealized forex gain or loss of the current period and books it as journals. The
 * window first looks for currencies without a rate, then, if the closing rate has changed since it
 * opened, for posted transactions in other periods that stand in the way, and only then books.
 * Those transactions are written to a list that the user can open from the window. Finding the
 * currencies and booking are free functions over a PeriodProcess, so that a close can run them
 * from its own window.
 */
#include "vanto/periods/forex.h"

#include "books/forex/forex.h"
#include "ui/translator.h"

namespace vanto {
namespace {

const QString calculating = "Calculating unrealized forex gain/loss...";

int closingRateAtOpening(const PeriodProcess& window)
{
    // Without a period this reads the rate of an empty record, so callers need no check of their
    // own.
    return window.periodAtOpening().value_or(KXPeriod{}).ClosingRateID;
}

class ForexWindow : public PeriodProcess {
public:
    explicit ForexWindow(Context& context)
        : PeriodProcess(context, "fUFX", "GL Unrealized Forex Gain/Loss Calculation")
    {
        setBody(Stack{explanation({"This process will calculate unrealized forex for periodID",
                                   periodNumber(), "with posted system generated journals."}),
                      periodLine()});
        // Stays hidden until checkLaterPeriods() has filled the list that it opens.
        Action& list = action("Need to &Unpost").visibleWhen([this] { return hasListedTransactions_; });
        list.does([this] { listTransactionsToUnpost(this->context(), Request::None); });
        setButtons(list, Row{okButton(), cancelButton()});
    }

private:
    void opening() override
    {
        // Without a closing rate there is nothing to calculate with, so the window is refused on
        // opening instead of after the user presses OK.
        if (periodAtOpening() && closingRateAtOpening(*this) == 0) {
            refuse(
                warning(ui::translated("Cannot process GL unrealized forex gain/loss calculation in period "
                                       "%1|because closing rate is not available")
                            .arg(periodNumber())));
        }
    }

    void complete() override
    {
        // The rate read at opening is used for the search and the comparison below, so both refer
        // to the same one.
        const int closingRate = closingRateAtOpening(*this);
        if (const QString missing = currenciesWithoutRate(*this, FailureStyle::plain()); !missing.isEmpty()) {
            refuse(warning(
                ui::translated("Fail Creating GL Unrealized Forex Gain/Loss Journal with closing rate %1! |"
                               "Rate is not available to following currency: %2")
                    .arg(QString::number(closingRate), missing)));
        }
        // With rate 3 at opening and 5 stored now, the other periods are checked; with 3 in both
        // places the check is skipped.
        if (storedPeriod().ClosingRateID != closingRate)
            checkLaterPeriods();
        // bookForex() runs while the message is being built, so if it fails, neither the message
        // nor the close below is reached.
        tell({bookForex(*this) != 0 ? "UFX system generated journal is generated and posted."
                                    : "There is no Gain/Loss Calculation.",
              "UFX Result", Icon::Information});
        close(Response::Completed);
    }

    void checkLaterPeriods()
    {
        // A zero answer means that nothing was listed and the calculation may go on.
        if (!step(calculating,
                  [period = periodId()](db::Database& db) { return GLUFX_InsertPostList(db, period); }))
            return;
        // Must come before refuse(), which does not return; otherwise the button that the message
        // names would stay hidden. The flag is not cleared again while the window is open.
        hasListedTransactions_ = true;
        refuse(
            warning("GL Unrealized Forex process cannot be completed because there are posted transactions "
                    "(in other periods) |related to this period's transactions. |Please review and unpost "
                    "those transactions listed in button \"Need to Unpost\" before restarting the process."));
    }

    bool hasListedTransactions_ = false;
};

} // namespace

QString currenciesWithoutRate(PeriodProcess& window, const FailureStyle& style)
{
    // Period and rate are copied into the lambda, so the work does not reach back into the window.
    const auto list = [period = window.periodId(), rate = closingRateAtOpening(window)](db::Database& db) {
        return fUFX_CurrencyList(db, period, rate);
    };
    return window.step(calculating, list, style);
}

int bookForex(PeriodProcess& window)
{
    // Checked before anything is created. refuse() ends the action here, so the booking below is
    // not reached with blank settings.
    if (window.step(calculating, anEntityLacksForexSettings)) {
        window.refuse(
            warning("Failed creating GL Unrealized Forex Gain/Loss Journal with blank Journal Type or "
                    "Batch ID in entity setting."));
    }
    // Books for the login's site and current period. The returned count may be 0, which is not a
    // failure: the forex window then reports that there was no gain or loss.
    return window.step(calculating, [login = window.login()](db::Database& db) {
        return Create_UFXAllEntity(db, login.CurrentSiteID, login.CurrentPeriod, login.CurrentLogin);
    });
}

Response calculateForex(Context& context)
{
    return ForexWindow(context).run();
}

std::optional<GLUFXPostList> listTransactionsToUnpost(Context& context, Request request)
{
    using R = GLUFXPostList;
    Browse<R> window(context, "GLUFXList", "Transaction to Unpost", request);
    auto& list = window.rows();
    // Shows only rows listed under the login's current period; TransPeriod is the period of the
    // transaction to unpost and may be another.
    list.where(db::is(&R::PeriodID, context.login().CurrentPeriod)).savesLayout("GLUFXList").height(10);
    const char* toUnpost = "Transaction to Unpost";
    list.column("Period ID", &R::TransPeriod).under(toUnpost);
    list.column("Transaction", &R::Transaction).under(toUnpost);
    list.column("Transaction No", &R::TRNo).under(toUnpost);
    list.column("Currency", &R::CurrencyID).under(toUnpost);
    list.column("Period ID", &R::RelatedPeriod).under("Related to");
    list.column("Transaction No", &R::RelatedTRNo).under("Related to");
    window.setBody(Stack{list.searchBox(), list});

    // Only the calculation writes these rows.
    window.setCommands(window.editedBy([](Request, const R&) {}).enabledWhen([] { return false; }));
    return window.run();
}

} // namespace vanto
