/*
 * Keeps the figures of one split in step and runs the two bulk ways of allocating a line. In
 * SplitFigures a typed percentage or amount is turned into a complete Share, which take() writes
 * to the record only if it fits. BulkAllocation leaves the work to the store or to the Show All
 * dialog, framed by the owner's before and after hooks. Both classes keep references to the
 * owner's window and line, so these must outlive them.
 */
#include "vanto/costcenters/allocation/split_controls.h"

#include "books/allocation/cost_centers.h"
#include "core/text.h"
#include "vanto/costcenters/allocation/cost_center_templates.h"
#include "vanto/costcenters/allocation/line_allocation.h"
#include "vanto/costcenters/allocation/share_form.h"

namespace vanto {

Message splitsDifferFromLine()
{
    return warning("Cost Center total must be same with detail amount");
}

QString currencyOn(const Login& login, const QString& lineCurrency, Side side)
{
    return side == Side::Both ? lineCurrency : side == Side::First ? login.Ccy1 : login.Ccy2;
}

bool isShown(const Login& login, Side side)
{
    return side != Side::Second || login.Ccy1 != login.Ccy2;
}

CostCenterRules splitRules(const LookupLook& lookup)
{
    return {.lookup = lookupLike(lookup),
            .emptiesRefused = true,
            .closedOnOk = CostCenterRules::ClosedOnOk::Refused};
}

SplitFigures::SplitFigures(Context& context, ui::Window& window, const SplitLine& line, StoredSplit& split,
                           const QString& replacing, Derivation derivation, const QString& boxText)
    : login_(context.login()), window_(window), line_(line), split_(split), replacing_(replacing),
      derivation_(derivation), box_(window.checkBox(boxText, split.PCT_)),
      percent_(window.entry(split.Pct, splitPercent))
{
    // The handler reads the percentage from the record, builds the matching amounts from the
    // line's whole, and lets take() write them all together.
    percent_.visibleWhen([this] { return split_.PCT_; }).putsBack().onAccept([this] {
        take(withPercent(split_.share(), split_.Pct, line_.allocation.whole, derivation_));
    });
    // Only a voucher's line can be negative.
    const Picture picture = line.allocation.whole.entered().isNegative() ? "@n-25.4" : "@n25.4";
    // A field is made for each side, but an amount can be typed only in the line's own side and
    // only while the split is not by percentage. The other amounts just follow.
    for (const Side side : allSides) {
        Field& amount = window.entry(amountOn(split, side), picture).putsBack();
        amount.enabledWhen([this, side] { return !split_.PCT_ && line_.side() == side; });
        amount.onAccept([this, side] {
            take(withAmount(split_.share(), amountOn(split_, side), line_.allocation.whole));
        });
        // The fields are looked up by int(side) elsewhere, so allSides must list the sides in the
        // order of their enum values.
        amounts_.push_back(&amount);
    }
}

void SplitFigures::addTo(Fields& fields) const
{
    fields.add("", Row{box_, Fields{{"Pct:", percent_}}});
    for (const Side side : allSides) {
        if (!isShown(login_, side))
            continue;
        const auto currency = [this, side] { return currencyOn(login_, line_.currency, side); };
        fields.add(side == Side::Both ? "Amount:" : "", Row{*amounts_[int(side)], window_.note(currency)});
    }
    amounts_[int(Side::First)]->named("Share 1");
    amounts_[int(Side::Second)]->named("Share 2");
}

void SplitFigures::onEnter(const ui::Handler& handler) const
{
    percent_.onEnter(handler);
    for (Field* amount : amounts_)
        amount->onEnter(handler);
}

void SplitFigures::takeTheRest()
{
    if (!split_.PCT_)
        return;
    // With 40 percent left in the group, Pct becomes 40, and accepting the field then derives the
    // amounts as if 40 had been typed.
    split_.Pct = line_.allocation.room(split_.CC_No, replacing_).percent;
    percent_.accept();
}

void SplitFigures::check()
{
    // The line's amount may have changed under the percentage. A group that adds up keeps its rounding.
    if (split_.PCT_ && !line_.allocation.isComplete(split_.CC_No))
        percent_.accept();
    if ((split_.PCT_ ? split_.Pct : amountOn(split_, line_.side())).isZero())
        refuse();
    // An amount split is not derived again above, so this test is what catches a line that has
    // become too small for an amount accepted earlier.
    if (!line_.allocation.fits(split_.share(), replacing_))
        refuse(shareTooLarge());
}

void SplitFigures::take(const Share& share)
{
    // refuse() does not return, so a share that does not fit never reaches the assignments below.
    if (!line_.allocation.fits(share, replacing_))
        refuse(shareTooLarge());
    split_.Pct = share.percent;
    setAmounts(split_, share.amounts);
}

void SplitFigures::refuse(std::optional<Message> message)
{
    // The refusal is placed on the figure the user can edit: the percentage, or the amount of the
    // line's side.
    window_.refuse(split_.PCT_ ? percent_ : *amounts_[int(line_.side())], std::move(message));
}

BulkAllocation::BulkAllocation(Context& context, ui::Window& window, const SplitStore& store,
                               const SplitLine& line, Hooks hooks)
    : context_(context), window_(window), store_(store), line_(line), hooks_(std::move(hooks)),
      box_(window.checkBox("Use &Template", usesTemplate_)), id_(window.entry(templateId_, "@s10")),
      showAll_(window.action("&Show All"))
{
    const Rule editable = [this] { return !line_.readOnly; };
    box_.enabledWhen(editable);
    id_.upperCase().enabledWhen(editable).visibleWhen([this] { return usesTemplate_; });
    id_.lookup([this] { return pickTemplate(); }).onAccept([this] { applyTemplate(); });

    // The setting is read once, when the window is built. With any value but 1 the button stays
    // hidden.
    const bool isOffered = suite::configNumber(window.db(), "CCShowAll") == 1;
    showAll_.visibleWhen([isOffered] { return isOffered; }).enabledWhen(editable);
    showAll_.enabledWhen([this] { return hooks_.group() != 0; }).does([this] {
        // If the hook refuses, neither the dialog nor the after hook runs. Once the dialog has
        // been opened, the after hook runs whether it was confirmed or cancelled, because its
        // response is not looked at.
        hooks_.before();
        showAllCostCenters(context_, store_, hooks_.group());
        hooks_.after();
    });
}

Item BulkAllocation::templateFields() const
{
    return Row{box_, Fields{{"Template ID:", id_}}};
}

void BulkAllocation::checkTemplateOnOk()
{
    id_.check([this] {
        // The order of the conditions matters: the selection opens only in the OK pass and only
        // for an id that is filled in but unknown. The field is refused only if nothing is picked
        // there.
        if (window_.inOkPass() && !templateId_.isEmpty() && !templateExists() && !pickTemplate())
            window_.refuse(id_);
    });
}

void BulkAllocation::forgetTemplate()
{
    usesTemplate_ = false;
    templateId_.clear();
}

bool BulkAllocation::pickTemplate()
{
    // Leaving the selection without a pick keeps the id that was in the field.
    const auto picked = selectCostCenterTemplate(context_, line_.account);
    if (picked)
        templateId_ = picked->TemplateID;
    return picked.has_value();
}

bool BulkAllocation::templateExists() const
{
    return costCenterTemplate(window_.db(), templateId_, line_.account).has_value();
}

void BulkAllocation::applyTemplate()
{
    hooks_.before();
    templateId_ = core::clipped(templateId_).toUpper();
    // The exchange empties the field while its text goes into the message, because nothing after
    // refuse() would run.
    if (!templateExists())
        window_.refuse(warning("Cannot find TemplateID = " + std::exchange(templateId_, {})));
    // The question is asked only when there are shares to lose. Declining it clears the id, keeps
    // the shares and skips the after hook.
    if (!store_.read().allocation.shares.empty() && !ask(warning("Change the template ?", Icon::Question))) {
        templateId_.clear();
        return;
    }
    failingAs(FailureStyle::fileError(Icon::Exclamation),
              [this] { store_.applyTemplate(templateId_).orThrow(); });
    hooks_.after();
}

} // namespace vanto
