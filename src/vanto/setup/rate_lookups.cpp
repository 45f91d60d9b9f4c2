#include "vanto/setup/rate_lookups.h"

namespace vanto {
namespace {

Sql holding(QDate date)
{
    return Sql("Date1 <= ? AND Date2 >= ?", date, date);
}

void addRateColumns(List<KXXRate>& list, const QString& from, const QString& to)
{
    list.column(from, &KXXRate::Ccy1);
    list.column(to, &KXXRate::Ccy2);
    list.column("Rate", &KXXRate::Rate, "@n-20.2");
}

} // namespace

std::optional<KXXRate> selectRate(Context& context, int ratePeriod)
{
    Browse<KXXRate> window(context, "SelectKXXRate", "Exchange Rate Type", Request::Select);
    List<KXXRate>& list = window.rows();
    addRateColumns(list, "Ccy 1", "Ccy 2");
    list.height(10).where(db::is(&KXXRate::XRPeriod, ratePeriod));
    window.setBody(Stack{Fields{{"XRate ID:", window.display([ratePeriod] { return ratePeriod; })}}, list});
    window.exitButton().text("Exit");
    return window.run();
}

std::optional<KXXRPeriod> selectRatePeriod(Context& context, QDate date, const QString& windowName)
{
    Browse<KXXRPeriod> window(context, windowName, "Exchange Rate ID", Request::Select);
    List<KXXRPeriod>& list = window.rows();
    list.column("XRate ID", &KXXRPeriod::XRPeriod);
    list.column("Start Date", &KXXRPeriod::Date1);
    list.column("End Date", &KXXRPeriod::Date2);
    list.column("XR Type", &KXXRPeriod::XRType);
    list.height(10).where(holding(date));
    window.setBody(list);
    return window.run();
}

std::optional<KXXRPeriod> selectClosingRate(Context& context, QDate date)
{
    Browse<KXXRPeriod> window(context, "SelectViewClosingXRRate", "Exchange Rate", Request::Select);
    List<KXXRPeriod>& periods = window.rows();
    periods.column("XR ID", &KXXRPeriod::XRPeriod);
    periods.column("XR Type", &KXXRPeriod::XRType);
    periods.column("From Date", &KXXRPeriod::Date1);
    periods.column("To Date", &KXXRPeriod::Date2);
    periods.height(10).where(holding(date));

    List<KXXRate>& rates = window.list<KXXRate>();
    addRateColumns(rates, "From Currency", "To Currency");
    rates.height(10).where([&periods] {
        return periods.isEmpty() ? db::never() : db::is(&KXXRate::XRPeriod, periods.current()->XRPeriod);
    });
    window.setBody(Row{periods, rates});
    return window.run();
}

} // namespace vanto
