/*
 * Lists the accounting periods and edits them. Change and Delete open PeriodForm, which writes
 * through books::changePeriod and books::removePeriod. Insert never reaches the form: after a
 * question it adds a whole year of periods at once. For this reason the form's store handles
 * changes alone, without asking isNew.
 */
#include "books/company/calendar.h"
#include "suite/masters/masters.h"
#include "suite/windows.h"
#include "ui/translator.h"

namespace suite {
namespace {

using books::KXPeriod;
using books::PeriodStatus;
using namespace vocabulary;

class PeriodForm : public Form<KXPeriod> {
public:
    PeriodForm(Context& context, Request request, KXPeriod row)
        : Form(context, "fKXPeriod", request, std::move(row))
    {
        KXPeriod& period = record();
        // Closed and ClosedPermanently both count as closed here. Only the ledger's status
        // matters; those of the other applications do not lock the dates, year and month. The
        // lambda refers to the form's own record, so it reads the status as it is when called.
        const auto isClosed = [&period] { return period.GLStatus != PeriodStatus::Open; };
        setBody(Stack{
            Fields{
                {"Period ID:", display(period.PeriodID, "@n_4")},
                {"Description:", entry(period.Description).required()},
                {"Start Date:", entry(period.StartDate).required().readOnly(isClosed)},
                {"End Date:", entry(period.EndDate).required().readOnly(isClosed)},
                {"Year:", entry(period.PeriodYear, "@n_4").readOnly(isClosed)},
                {"Month:", entry(period.PeriodMonth, "@n_2").readOnly(isClosed)},
                {"Status:",
                 display([&period] { return ui::translated(books::statusName(period.GLStatus)); }, "@s20")}},
            checkBox("Balances may be &transferred to the next period", period.GLTransfer_),
            checkBox("Last period of the &year", period.YearEnd_),
            checkBox("May get a closing &rate although the period before has none", period.ClosingRateStart_),
            group("Other Applications", Fields{{"Cash and Bank:", status(period.CAStatus)},
                                               {"Fixed Assets:", status(period.FAStatus)},
                                               {"Application 1:", status(period.OtherStatus1)},
                                               {"Application 2:", status(period.OtherStatus2)},
                                               {"Application 3:", status(period.OtherStatus3)}})});
    }

private:
    // Binds one application's status to a list of the three states. The variable must be a field
    // of the record, since the field writes into it and store passes the record on.
    Field& status(PeriodStatus& variable)
    {
        Choices choices;
        for (const auto each : {PeriodStatus::Open, PeriodStatus::Closed, PeriodStatus::ClosedPermanently})
            choices.push_back({each, books::statusName(each)});
        return dropList(variable, choices);
    }

    // Gets the row as it was read and as it was edited, so that the two can be compared.
    void store() override { books::changePeriod(db(), stored(), record()); }
    void erase() override { books::removePeriod(db(), stored()); }
};

} // namespace

void browsePeriods(Context& context)
{
    Browse<KXPeriod> window(context, "TKXPeriod", "Accounting Periods");
    window.setRights("Access|Insert|Change|Delete");
    auto& periods = window.rows();
    periods.column("Period ID", &KXPeriod::PeriodID, "@n_4");
    periods.column("Description", &KXPeriod::Description);
    periods.column("Start Date", &KXPeriod::StartDate);
    periods.column("End Date", &KXPeriod::EndDate);
    periods.column(
        "Status", [](const KXPeriod& period) { return ui::translated(books::statusName(period.GLStatus)); },
        "@s18");
    periods.column(
        "Cash and Bank",
        [](const KXPeriod& period) { return ui::translated(books::statusName(period.CAStatus)); }, "@s18");
    periods.markColumn("Transfer", &KXPeriod::GLTransfer_);
    periods.markColumn("Year End", &KXPeriod::YearEnd_);
    // A row with nothing but its first field filled is enough to point at the current period.
    periods.highlight(KXPeriod{context.login().CurrentPeriod});

    const Edits edits =
        window.editedBy([&](Request request, const KXPeriod& period) -> std::optional<KXPeriod> {
            // Change and Delete work on the highlighted period and return what the form returns.
            if (request != Request::Insert)
                return PeriodForm(context, request, period).run();
            // Any answer other than Yes leaves the calendar as it is, and the empty optional tells
            // the window that no row came of it.
            if (!ask({"Add the twelve monthly periods that follow the last one?", "Accounting Periods",
                      Icon::Question},
                     Answer::Yes))
                return std::nullopt;
            // Twelve rows are added but the editor can return one, so the last of the new periods
            // stands for them.
            return books::addYearOfPeriods(context.db()).back();
        });
    // The command is renamed because it adds twelve periods and not one.
    edits.insert.text("&Add a Year");
    window.setBody(periods);
    window.setCommands(edits.needRights(WhenMissing::Disable));
    window.run();
}

} // namespace suite
