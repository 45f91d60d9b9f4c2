/*
 * Shows rate periods beside the rates of the highlighted one, once as a master that edits both and
 * once as a lookup that returns a rate period. Both windows get their lists from addRatesTo, whose
 * filter ties the rates to the highlighted period. The two forms write through functions of books
 * instead of updating rows themselves. A new rate gets its period and first currency from the
 * window before its form opens, because RateForm shows these two but has no entry for them.
 */
#include "books/company/exchange_rates.h"

#include "suite/masters/masters.h"
#include "suite/windows.h"
#include "ui/translator.h"

namespace suite {
namespace {

using books::KXCurrency;
using books::KXXRate;
using books::KXXRPeriod;
using books::KXXRType;
using namespace vocabulary;

const Picture ratePicture = "@n18.4";

class RatePeriodForm : public Form<KXXRPeriod> {
public:
    RatePeriodForm(Context& context, Request request, KXXRPeriod period)
        : Form(context, "fKXXRPeriod", request, std::move(period))
    {
        const Choices types = choicesOf(db().all<KXXRType>(), &KXXRType::XRType, &KXXRType::Description);
        setBody(Fields{{"Rate Type:", dropList(record().XRType, types).required()},
                       {"Start Date:", entry(record().Date1).required()},
                       {"End Date:", entry(record().Date2).required()}});
    }

private:
    /// Proposes the month after the latest rate period.
    void prime() override
    {
        // The latest is the period that ends last; of several with the same end, the one with the
        // lowest number. Without any period the record stays as it came.
        const auto latest = db().first<KXXRPeriod>({}, "Date2 DESC, XRPeriod");
        // After a period that runs to the last day of 9999 no month follows.
        if (latest && latest->Date2 < QDate(9999, 12, 31)) {
            const QDate start = latest->Date2.addDays(1);
            // Adding the month before taking off the day follows the length of the month: after 31
            // January 2024 comes 1 February, then 1 March less a day, 29 February. A start in
            // mid-month works too: 16 January gives 15 February.
            const QDate end = start.addMonths(1).addDays(-1);
            // The number is 0 until the period is stored. The end is capped for a late start: 31
            // December 9999 would otherwise end in January 10000.
            record() = {0, start, end.year() > 9999 ? QDate(9999, 12, 31) : end, latest->XRType};
        } else if (latest) {
            record().XRType = latest->XRType;
        }
    }

    void store() override
    {
        if (isNew())
            record() = books::addRatePeriod(db(), record());
        else
            books::changeRatePeriod(db(), stored(), record());
    }
};

class RateForm : public Form<KXXRate> {
public:
    RateForm(Context& context, Request request, KXXRate rate)
        : Form(context, "fKXXRate", request, std::move(rate))
    {
        // The record's own first currency is left out, so a currency cannot be given a rate
        // against itself.
        const Choices currencies = choicesOf(
            db().all<KXCurrency>(!db::is(&KXCurrency::CurrencyID, record().Ccy1)), &KXCurrency::CurrencyID,
            [](const KXCurrency& each) { return each.CurrencyID + " - " + each.Description; });
        // Worked out from the record when called, so it can follow the choice of currency: "EUR"
        // while Ccy2 is empty, "EUR / USD" once USD is chosen.
        const auto unit = [this] {
            return record().Ccy2.isEmpty() ? record().Ccy1 : record().Ccy1 + " / " + record().Ccy2;
        };
        setBody(Fields{{"Rate ID:", display(record().XRPeriod, "@n_6")},
                       {"Currency:", dropList(record().Ccy2, currencies).required().enabledWhen([this] {
                            return isNew();
                        })},
                       {"Rate:", Row{entry(record().Rate, ratePicture), note(unit)}}});
    }

private:
    void store() override
    {
        if (isNew())
            books::addRate(db(), record());
        else
            books::changeRate(db(), stored(), record());
    }

    void erase() override { books::removeRate(db(), stored()); }
};

/// Gives the window's list of rate periods its columns, and returns a list of the highlighted period's rates.
List<KXXRate>& addRatesTo(Browse<KXXRPeriod>& window, int startOn)
{
    auto& periods = window.rows();
    periods.named("Rate Periods");
    periods.column("Rate ID", &KXXRPeriod::XRPeriod, "@n_6");
    periods.column("XR Type", &KXXRPeriod::XRType);
    periods.column("Start Date", &KXXRPeriod::Date1);
    periods.column("End Date", &KXXRPeriod::Date2);
    periods.highlight(KXXRPeriod{startOn});

    auto& rates = window.list<KXXRate>();
    rates.named("Rates").height(10);
    rates.column("Currency", &KXXRate::Ccy2);
    rates.column("Rate (" + window.login().Ccy1 + ')', &KXXRate::Rate, ratePicture);
    // The filter is a function because the highlighted period changes. It holds a reference to the
    // window's own list, and an empty list has no current row to read, hence never().
    rates.where([&periods] {
        return periods.isEmpty() ? db::never() : db::is(&KXXRate::XRPeriod, periods.current()->XRPeriod);
    });
    return rates;
}

} // namespace

void browseExchangeRates(Context& context)
{
    Browse<KXXRPeriod> window(context, "TKXXRPeriod", "Exchange Rates");
    window.setRights("Access|Insert|Change|Delete");
    const Edits periodEdits = window.editedIn<RatePeriodForm>().needRights(WhenMissing::Disable);
    // Finds the rate period that contains the first day of the current accounting period, both
    // ends included. If several overlap on that day, min takes the lowest number.
    const int current = context.db().value<int>(db::Sql(
        "SELECT min(r.XRPeriod) FROM KXXRPeriod r JOIN KXPeriod p ON p.StartDate BETWEEN r.Date1 AND r.Date2 WHERE p.PeriodID = ?",
        context.login().CurrentPeriod));
    auto& rates = addRatesTo(window, current);
    const Edits rateEdits = rates.editedBy([&](Request request, KXXRate rate) {
        // Replaces the whole incoming row: the first two fields tie the rate to the highlighted
        // period and the login's currency, and the rest start at their defaults.
        if (request == Request::Insert)
            rate = {window.rows().highlighted().XRPeriod, context.login().Ccy1};
        return RateForm(context, request, rate).run();
    });
    // Depends on the list of periods, not on that of rates: a rate cannot be added without a
    // period to put it in.
    rateEdits.needRights(WhenMissing::Disable).enabledWhen(window.rows().hasRow());
    rateEdits.insert.text("Insert &Rate");
    rateEdits.change.text("Ch&ange Rate");
    rateEdits.remove.text("De&lete Rate");

    window.setBody(Row{Stack{window.heading("Rate Periods"), window.rows(), periodEdits},
                       Stack{window.heading("Rates"), rates, rateEdits}});
    window.run();
}

std::optional<KXXRPeriod> SELECTVIEWXRRATE(Context& context, int ratePeriod)
{
    Browse<KXXRPeriod> window(context, "SelectViewXRRate", "Exchange Rate", Request::Select);
    // The rates are here to be looked at; no edit commands are attached to either list.
    window.setBody(Row{window.rows(), addRatesTo(window, ratePeriod)});
    return window.run();
}

} // namespace suite
