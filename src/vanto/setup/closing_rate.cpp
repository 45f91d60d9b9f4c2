#include "vanto/setup/closing_rate.h"

#include "books/periods/closing_rate.h"
#include "vanto/setup/rate_lookups.h"

namespace vanto {
namespace {

class ClosingRateDialog : public ProcessDialog {
public:
    explicit ClosingRateDialog(Context& context)
        : ProcessDialog(context, "SetClosingRate", "Set Closing Rate")
    {
        const Rule isUnset = [this] { return period_.ClosingRateID == 0; };
        Field& id = entry(rateId_).required().putsBack().enabledWhen(isUnset);
        id.lookup([this] { return selectClosingRate(this->context(), period_.EndDate); },
                  &KXXRPeriod::XRPeriod);
        id.check([this] {
            if (!findClosingRate(db(), period_, rateId_))
                refuse(rateId_);
        });
        setBody(Stack{
            Fields{
                {"Closing Date :", display(period_.EndDate)},
                {"Rate ID :", id},
                {"", Row{display(rates_.Date1), label("to"), display(rates_.Date2),
                         display(rates_.XRType, "@s5")}},
                {"Standard Rate :", display(standardRate_, "@s20")},
            },
            heading("Closing rate already set.").visibleWhen(std::not_fn(isUnset)),
        });
        setButtons({}, Row{okButton().text("&OK").enabledWhen(isUnset), cancelButton().text("&Cancel")});
    }

private:
    void readState() override
    {
        period_ = db().get<KXPeriod>(login().CurrentPeriod);
        if (period_.ClosingRateID != 0)
            rateId_ = period_.ClosingRateID;
        rates_ = db().find<KXXRPeriod>(rateId_).value_or(KXXRPeriod{});
        const auto standard = db().find<KXXRate>(rateId_, login().Ccy1, login().Ccy2);
        // Shown grouped, as every other rate on screen is, so that a rate of thousands reads as one; but with
        // every decimal that the rate has, since it is only shown here and nothing of it may be hidden.
        standardRate_ = standard ? Picture("@n-20.2").formatForTyping(Value(standard->Rate)) : QString();
    }

    void complete() override
    {
        if (waitsForPreviousClosingRate(db(), period_)) {
            tell(warning("There is no Closing Rate in Previous Period.", Icon::Stop));
            close(Response::Cancelled);
            return;
        }
        if (!ask({"Are you sure you want to set closing rate now?|Closing rate can be set one time only.",
                  "Set Closing Rate", Icon::Question}))
            return;
        // When someone else was quicker, the window stays open and shows their rate.
        if (setClosingRate(db(), period_.PeriodID, rateId_))
            close(Response::Completed);
    }

    KXPeriod period_;
    int rateId_ = 0;
    KXXRPeriod rates_;
    QString standardRate_;
};

} // namespace

Response chooseClosingRate(Context& context)
{
    return ClosingRateDialog(context).run();
}

} // namespace vanto
